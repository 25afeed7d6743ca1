// A club plays as well picked as not: through the weeks the maker plays, it runs the picked club
// as its manager would, with the desk's own line builder, so that the club dresses the line-up a
// computer manager would have given it.
#include "DemoFarmFigures.h"
#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/LeagueDb.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <map>

namespace {

const QString kPickedClubKey = QStringLiteral("cle-club-choisi");

// What a club dresses for its games: the mean Overall of its skaters at places 1 to 18, and the
// Overall of its first goalie.
struct PickedClubLineUp {
    double skaters = 0;
    int goalie = 0;
};

// The league of `week` made with `picked` as the manager's club, and the line-up of each club asked.
std::map<QString, PickedClubLineUp> PickedClubLineUps(const QString& picked, int week, const QStringList& clubs)
{
    QTemporaryDir folder;
    DemoLeagueOptions o;
    o.folder = folder.path();
    o.week = week;
    o.team = picked;
    o.key = kPickedClubKey;
    QString error;
    EXPECT_TRUE(MakeDemoLeague(o, &error)) << error.toStdString();
    std::map<QString, PickedClubLineUp> out;
    auto db = LeagueDb::Open(DemoLeagueFilePath(o), kPickedClubKey);
    for (const QString& club : clubs)
        out[club] = {db->Scalar(QStringLiteral("SELECT avg(Overall) FROM tblJoueurs WHERE Equipe = ? AND LineNormal BETWEEN 1 AND 18"),
                                {club})
                         .toDouble(),
                     db->Scalar(QStringLiteral("SELECT Overall FROM tblGardiens WHERE Equipe = ? ORDER BY BenchPos, Nom LIMIT 1"), {club})
                         .toInt()};
    return out;
}

TEST(DemoPickedClub, SixClubsDressAsStrongALineUpPickedAsWhenAComputerManagerRunsThem)
{
    // Week 9: the camp is over and the computer managers have set their line-ups for the season,
    // by Overall; the camp's line-up favoured potential (young men, a young goalie).
    const int week = 9;
    const QStringList clubs{QStringLiteral("Boston"),     QStringLiteral("Toronto"),    QStringLiteral("Nashville"),
                            QStringLiteral("Buffalo"),    QStringLiteral("Washington"), QStringLiteral("Chicago")};
    const auto unpicked = PickedClubLineUps(QStringLiteral("Montreal"), week, clubs);
    for (const QString& club : clubs) {
        SCOPED_TRACE(club.toStdString());
        const PickedClubLineUp picked = PickedClubLineUps(club, week, {club}).at(club);
        const PickedClubLineUp& computer = unpicked.at(club);
        // The two builders order equal ratings their own way.
        EXPECT_GE(picked.skaters, computer.skaters - 0.5);
        EXPECT_GE(picked.goalie, computer.goalie);
    }
}

}  // namespace

#include "demo/DemoManagerScreens.h"
#include "engine/InjuryRecovery.h"
#include "support/TestLeague.h"
#include "team/LineBuilder.h"

namespace {

// The manager's club on places of their own: how many healthy skaters are dressed (places 1 to
// 22), and the places two or more of them hold.
struct PickedClubDressed {
    int healthy = 0;
    QList<int> shared;
};

PickedClubDressed PickedClubDressedOf(LeagueDb& db, const QString& club)
{
    PickedClubDressed out;
    out.healthy = db.Scalar(QStringLiteral("SELECT count(*) FROM tblJoueurs WHERE Equipe = ? AND Injury = 0 AND LineNormal BETWEEN 1 AND 22"),
                            {club})
                      .toInt();
    for (Recordset rs = db.Query(QStringLiteral("SELECT LineNormal FROM tblJoueurs WHERE Equipe = ? AND Injury = 0 AND LineNormal "
                                                "BETWEEN 1 AND 22 GROUP BY LineNormal HAVING count(*) > 1"),
                                 {club});
         !rs.IsEOF(); rs.MoveNext())
        out.shared << rs["LineNormal"].toInt();
    return out;
}

// A healed centre of the manager's club in week 30, back from the list the desk's injury step
// keeps: the return screen opens for him, and the maker's manager decides there. His replacement
// R.Remplacant (Overall 60) holds his place 1 (or waits on the farm at 23), D.Faible (55) is the
// weakest dressed centre, C.Centre (70) a veteran; a winger (40) and a defenceman (30) are weaker
// still; the farm ends at 24.
struct ReturnAtTheScreen {
    int overall = 0;                 // the returning centre's
    int weakestExperience = 0;       // D.Faible's: more than 3 seasons, and waivers are asked
    int replacementExperience = 0;   // R.Remplacant's
    bool replaced = true;
    int returningPlace = 0, returningPowerPlay = 0;
    const char* sentDown = "";       // who goes one past the deepest (25)
};

TEST(DemoPickedClub, AtTheReturnScreenTheBetterManTakesAPlaceOfHisPositionAndTheOtherGoesDown)
{
    const QString returning = QStringLiteral("A.Retour");
    const ReturnAtTheScreen cases[] = {
        // Better than two centres who need no waivers: the weaker goes down.
        {72, 2, 0, true, 16, 0, "D.Faible"},
        // The weakest is a veteran, kept from waivers: the other goes down, and the returning man
        // is back on his own place, power play and all.
        {72, 6, 0, true, 1, 1, "R.Remplacant"},
        // Only veterans are weaker: the manager puts none on waivers and sends the returning man
        // down, with no units.
        {72, 6, 6, true, 25, 0, "A.Retour"},
        // No better than any dressed centre, though better than the winger and the defenceman:
        // down to the farm himself.
        {50, 2, 0, true, 25, 0, "A.Retour"},
        // Hurt in the last games, nobody took his place: he plays there again.
        {50, 2, 0, false, 1, 1, ""},
    };
    for (const ReturnAtTheScreen& c : cases) {
        SCOPED_TRACE(QStringLiteral("Overall %1, experience %2 and %3, replaced %4")
                         .arg(c.overall).arg(c.weakestExperience).arg(c.replacementExperience).arg(c.replaced).toStdString());
        TestLeague league;
        league.AddTeam(QStringLiteral("Montreal"));
        league.AddSkater(returning, QStringLiteral("Montreal"), QStringLiteral("C"),
                         {{"Overall", c.overall}, {"LineNormal", 1}, {"LinePP", 1}, {"Injury", true}, {"InjuryTime", 1},
                          {"InjuryType", "Entorse"}});
        league.AddSkater(QStringLiteral("R.Remplacant"), QStringLiteral("Montreal"), QStringLiteral("C"),
                         {{"Overall", 60}, {"LineNormal", c.replaced ? 1 : 23}, {"LinePP", c.replaced ? 1 : 0},
                          {"Experience", c.replacementExperience}});
        league.AddSkater(QStringLiteral("B.Centre"), QStringLiteral("Montreal"), QStringLiteral("C"), {{"Overall", 75}, {"LineNormal", 6}});
        league.AddSkater(QStringLiteral("C.Centre"), QStringLiteral("Montreal"), QStringLiteral("C"), {{"Overall", 70}, {"LineNormal", 11}, {"Experience", 9}});
        league.AddSkater(QStringLiteral("D.Faible"), QStringLiteral("Montreal"), QStringLiteral("C"),
                         {{"Overall", 55}, {"LineNormal", 16}, {"Experience", c.weakestExperience}});
        league.AddSkater(QStringLiteral("E.Ailier"), QStringLiteral("Montreal"), QStringLiteral("LW"), {{"Overall", 40}, {"LineNormal", 2}});
        league.AddSkater(QStringLiteral("F.Defenseur"), QStringLiteral("Montreal"), QStringLiteral("D"), {{"Overall", 30}, {"LineNormal", 4}});
        league.AddSkater(QStringLiteral("G.Ferme"), QStringLiteral("Montreal"), QStringLiteral("C"), {{"Overall", 65}, {"LineNormal", 24}});
        // Hurt, he keeps his place beside the centre who took it.
        league.AddSkater(QStringLiteral("H.Blesse"), QStringLiteral("Montreal"), QStringLiteral("C"),
                         {{"Overall", 20}, {"LineNormal", 11}, {"Injury", true}, {"InjuryTime", 3}, {"InjuryType", "Entorse"}});
        ::Run.UserTeam = QStringLiteral("Montreal");
        ::Run.CurrentRound = 30;
        const int dressedBefore = PickedClubDressedOf(league.db(), QStringLiteral("Montreal")).healthy;
        {
            DemoManagerScreens manager;
            HealInjuries();
        }
        auto value = [&](const QString& nom, const char* field) { return league.Get("tblJoueurs", field, "Nom = ?", {nom}).toInt(); };
        EXPECT_EQ(value(returning, "LineNormal"), c.returningPlace);
        EXPECT_EQ(value(returning, "LinePP"), c.returningPowerPlay);
        EXPECT_EQ(league.Count("tblJoueurs", "LineNormal = 25"), *c.sentDown ? 1 : 0);
        if (*c.sentDown) {
            EXPECT_EQ(value(QString::fromLatin1(c.sentDown), "LineNormal"), 25);
            EXPECT_EQ(value(QString::fromLatin1(c.sentDown), "LinePP"), 0);
        }
        EXPECT_EQ(league.Count("tblJoueurs", "Ballot <> 0"), 0);
        const PickedClubDressed dressed = PickedClubDressedOf(league.db(), QStringLiteral("Montreal"));
        EXPECT_EQ(dressed.healthy, c.replaced ? dressedBefore : dressedBefore + 1);
        EXPECT_TRUE(dressed.shared.isEmpty()) << dressed.shared.size();
        // A decision of the screen tells the local page; a player simply back on his place is the
        // injury step's own story, which it leaves out for the manager's club.
        EXPECT_EQ(league.Count("tblHeadlinesAction", "Page = 1 AND Headline LIKE ?", {returning + QStringLiteral("%")}),
                  c.replaced ? 1 : 0);
    }
}

TEST(DemoPickedClub, ItsManagerDressesTwentyTwoSkatersOnPlacesOfTheirOwnAndItsPayrollCountsThem)
{
    // Two regulars healed at week 18 of seed 2012 came back beside the men who had replaced them.
    struct Made { quint32 seed; int week; const char* club; } leagues[] = {{2012, 20, "Montreal"}, {77, 60, "Montreal"}};
    for (const Made& m : leagues) {
        SCOPED_TRACE(QStringLiteral("seed %1, week %2, %3").arg(m.seed).arg(m.week).arg(QLatin1String(m.club)).toStdString());
        QTemporaryDir folder;
        auto db = farmfigures::FarmFiguresLeague(folder, m.seed, m.week, QString::fromLatin1(m.club));
        ASSERT_TRUE(db);
        const PickedClubDressed dressed = PickedClubDressedOf(*db, QString::fromLatin1(m.club));
        EXPECT_LE(dressed.healthy, 22);
        EXPECT_TRUE(dressed.shared.isEmpty()) << "place " << (dressed.shared.isEmpty() ? 0 : dressed.shared.front());
        // The payroll the desk's screens show is that line-up's: skaters below 23, goalies below 3.
        EXPECT_DOUBLE_EQ(db->Scalar(QStringLiteral("SELECT SalaryMass FROM tblTeam WHERE Equipe = ?"), {QString::fromLatin1(m.club)}).toDouble(),
                         db->Scalar(QStringLiteral("SELECT (SELECT sum(Salaire) FROM tblJoueurs WHERE Equipe = ? AND LineNormal < 23) + "
                                                   "(SELECT sum(Salaire) FROM tblGardiens WHERE Equipe = ? AND BenchPos < 3)"),
                                    {QString::fromLatin1(m.club), QString::fromLatin1(m.club)})
                             .toDouble());
    }
}

TEST(DemoPickedClub, TheTurnTheLeagueIsMadeForIsLeftToTheManagersLineUp)
{
    // Seed 7, week 20: a regular of Montreal was hurt in week 19's games. The maker built the
    // line-up of each turn before, not this one: his place is empty of healthy men, for the
    // manager to fill.
    QTemporaryDir folder;
    auto db = farmfigures::FarmFiguresLeague(folder, 7, 20, QStringLiteral("Montreal"));
    ASSERT_TRUE(db);
    const QString emptyPlaces = QStringLiteral(
        "SELECT count(*) FROM tblJoueurs h WHERE h.Equipe = ? AND h.Injury <> 0 AND h.LineNormal BETWEEN 1 AND 22 AND NOT EXISTS "
        "(SELECT 1 FROM tblJoueurs j WHERE j.Equipe = h.Equipe AND j.Injury = 0 AND j.LineNormal = h.LineNormal)");
    EXPECT_EQ(db->Scalar(emptyPlaces, {QStringLiteral("Montreal")}).toInt(), 1);
    EXPECT_EQ(PickedClubDressedOf(*db, QStringLiteral("Montreal")).healthy, 21);
    // His automatic builder, in his turn, fills it.
    AdoptLeagueConnection(db);
    ::Run.DatabasePath = db->Path();
    ::Run.UserTeam = QStringLiteral("Montreal");
    ::Run.CurrentRound = 20;
    BuildUserLines(LineBuild::Season);
    EXPECT_EQ(db->Scalar(emptyPlaces, {QStringLiteral("Montreal")}).toInt(), 0);
    EXPECT_EQ(PickedClubDressedOf(*db, QStringLiteral("Montreal")).healthy, 22);
    CloseDatabases();
}

}  // namespace
