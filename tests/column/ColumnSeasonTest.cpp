/*
 * Checks the stories of mid-season and late-season weeks against literal French text. Each test
 * builds a league for one week, fills the club and player tables, lets WriteColumnistPage turn
 * them into stories, then reads the slots back by row, counted from 1. The rows must be in place
 * before the page is written. Where a test needs a second case, it changes the week or some rows
 * of the same league and writes the page again, so later checks depend on the data left by earlier
 * steps.
 */
#include "ColumnFixture.h"

#include <gtest/gtest.h>

namespace {

// The regional settings group thousands with a no-break space ("_" here).
QString Amount(const char* text)
{
    // The underscore makes the no-break space visible in the source: "20_000_000 $" becomes the
    // amount with U+00A0 between its groups, while the ordinary space before the dollar sign is
    // kept. An expected text passed through here therefore cannot contain a real underscore.
    return QString::fromUtf8(text).replace(QLatin1Char('_'), QChar(0xA0));
}

// Weeks 73 and 78 put a plus sign before a positive plus-minus only.
TEST(ColumnMidSeason, PlusMinusSignOfWeeks73And78)
{
    ColumnLeague league(78);
    league.AddTeams();
    // CurStar counts down from 30, so the plus-minus values 12, -3 and 0 get stars 30, 29 and 28.
    // That order differs from the order of the values themselves, which lets the two weeks give
    // different rankings.
    int star = 30;
    for (int pm : {12, -3, 0})
        league.AddSkater(QStringLiteral("D%1").arg(star), QStringLiteral("Boston"), QStringLiteral("D"),
                         {{"CurPlusMinus", pm}, {"CurStar", star--}, {"CurPoints", 20}});
    // The order of the weeks matters. The skaters are created as defencemen for week 78 and turned
    // into centres just before week 73; the other way round, week 78 would find centres.
    for (int week : {78, 73}) {
        if (week == 73)
            league.Update(QStringLiteral("tblJoueurs"), {{"Position", "C"}}, QString());
        league.Week(week);
        WriteColumnistPage();
        // Week 78 ranks by CurStar, week 73 by the plus-minus itself.
        const char* const order78[] = {"+12", "-3", "0"};
        // Sorted by value, 0 passes -3, so rows 2 and 3 change places compared with week 78. Zero
        // carries no sign in either week.
        const char* const order73[] = {"+12", "0", "-3"};
        for (int row = 1; row <= 3; ++row) {
            // All three skaters have 20 points, so the end of the sentence is constant and only
            // the signed number depends on the row. Rows start at 1 and the arrays at 0, hence row
            // - 1.
            const QString expected = QStringLiteral("différentiel de plus et moins de ")
                + QString::fromLatin1(week == 78 ? order78[row - 1] : order73[row - 1])
                + QStringLiteral(" en plus d'ajouter 20 points.");
            EXPECT_TRUE(league.Article(row).contains(expected)) << week << " " << league.Article(row).toStdString();
        }
    }
}

// Week 58 names the 5th healthy West centre, the 7th healthy West defenceman and the 5th
// healthy East left winger; an injured player is passed over.
TEST(ColumnMidSeason, AllStarSnubsPickTheirRowAmongHealthyPlayers)
{
    // One skater injured near the top of each group shifts the expected number by one. Healthy
    // centres run CO1, CO3, CO4, CO5, CO6, so the fifth is CO6; the seventh healthy defenceman is
    // likewise DO8.
    ColumnLeague league(58);
    league.AddTeams();
    // CurStar is 100 - i, so a lower number in the name means a better rank, and number 2 is the
    // injured one in every group.
    auto add = [&league](const QString& prefix, const QString& team, const QString& position, int count) {
        for (int i = 1; i <= count; ++i)
            league.AddSkater(prefix + QString::number(i), team, position, {{"CurStar", 100 - i}, {"Injury", i == 2}});
    };
    add(QStringLiteral("CO"), QStringLiteral("Dallas"), QStringLiteral("C"), 7);
    add(QStringLiteral("DO"), QStringLiteral("Calgary"), QStringLiteral("D"), 9);
    add(QStringLiteral("LE"), QStringLiteral("Boston"), QStringLiteral("LW"), 7);
    // These centres carry the same stars as those of Dallas. If they were ranked too, the fifth
    // healthy centre would be a number 4 instead of CO6.
    add(QStringLiteral("CE"), QStringLiteral("Boston"), QStringLiteral("C"), 9);  // East centres are not ranked
    WriteColumnistPage();
    EXPECT_EQ(league.Headline(1), QStringLiteral("CO6 aurait dû recevoir une invitation"));
    EXPECT_EQ(league.Headline(2), QStringLiteral("DO8 est un autre grand oublié"));
    EXPECT_EQ(league.Headline(3), QStringLiteral("LE6, un ailier non reconnu"));

    // Too few healthy West defencemen for story 2: its slot is blank, the others are written.
    league.Update(QStringLiteral("tblJoueurs"), {{"Injury", true}}, QStringLiteral("Nom IN ('DO3', 'DO4')"));
    // With DO2 already out, injuring DO3 and DO4 leaves DO1 and DO5 to DO9, six healthy defencemen
    // where story 2 needs a seventh. The other groups are unchanged, so stories 1 and 3 keep
    // priority 4.
    WriteColumnistPage();
    EXPECT_TRUE(league.Blank(2));
    EXPECT_EQ(league.Priority(1), 4);
    EXPECT_EQ(league.Priority(3), 4);
}

// The fall is last season's points minus this season's, here 40 - 45 = -5, and it is printed with
// its minus sign even though the sentence says "de moins". The league has a single skater, so
// slots 2 and 3 have nobody to name.
TEST(ColumnMidSeason, ImprovedPlayersGiveANegativeFall)
{
    ColumnLeague league(82);
    league.AddTeams();
    league.AddSkater(QStringLiteral("Mieux"), QStringLiteral("Boston"), QStringLiteral("C"),
                     {{"LastMatch", 80}, {"CurMatch", 50}, {"LastPoints", 40}, {"CurPoints", 45}});
    WriteColumnistPage();
    EXPECT_EQ(league.Headline(1), QStringLiteral("Mieux a accumulé -5 points de moins cette saison !"));
    EXPECT_TRUE(league.Blank(2));
    EXPECT_TRUE(league.Blank(3));
}

// Week 48 with only two injured players: two stories and a blank third slot.
TEST(ColumnWinter, FewInjuredPlayersLeaveTheirSlotsBlank)
{
    ColumnLeague league(48);
    league.AddTeams();
    // The best scorer of the league, but with no injury time given; he must not appear in a story.
    league.AddSkater(QStringLiteral("Sain"), QStringLiteral("Boston"), QStringLiteral("C"), {{"CurPoints", 90}});
    // Injured and ahead of the other two injured players on points, yet left out because his team
    // is FA.
    league.AddSkater(QStringLiteral("Libre"), QStringLiteral("FA"), QStringLiteral("C"), {{"CurPoints", 80}, {"InjuryTime", 9}});
    league.AddSkater(QStringLiteral("Court"), QStringLiteral("Ottawa"), QStringLiteral("C"),
                     {{"CurPoints", 30}, {"InjuryTime", 2}, {"CurMatch", 40}});
    // Level with Court at 30 points and added after him, but out for 12 games against 2. He takes
    // place 1, so neither points nor insertion order can explain the ranking.
    league.AddSkater(QStringLiteral("Long"), QStringLiteral("Toronto"), QStringLiteral("D"),
                     {{"CurPoints", 30}, {"InjuryTime", 12}, {"CurMatch", 41}});
    // The injury names are set in a second step, matched by player name through a bound parameter.
    // They go through fromUtf8 because "Épaule" has an accented letter; the player names are plain
    // ASCII, so fromLatin1 is enough.
    for (auto [nom, injury] : {std::pair{"Libre", "Genou"}, {"Court", "Dos"}, {"Long", "Épaule"}})
        league.Update(QStringLiteral("tblJoueurs"), {{"InjuryType", QString::fromUtf8(injury)}}, QStringLiteral("Nom = ?"),
                      {QString::fromLatin1(nom)});
    WriteColumnistPage();
    EXPECT_EQ(league.Headline(1), QStringLiteral("Long manque à Toronto"));
    EXPECT_EQ(league.Article(1),
              QStringLiteral("Long, évoluant pour Toronto est présentement à l'écart du jeu (Épaule) pour encore 12 matchs. Gageons "
                             "que ses patrons ont hâte de le revoir dans l'alignement. Jusqu'à maintenant cette saison, il a accumulé "
                             "30 points en 41 parties. Souhaitons lui une bonne guérison..."));
    EXPECT_EQ(league.Headline(2), QStringLiteral("Court à l'écart du jeu."));
    EXPECT_TRUE(league.Blank(3));
}

// Week 35: salaries held in single precision, printed "##,000,000" and " $"; a goalie paid as
// much as the third skater stays out, one paid more than all takes place 1.
TEST(ColumnAutumn, BestPaidMergesGoaliesBySalary)
{
    ColumnLeague league(35);
    league.AddTeams();
    // 16777217 is 2^24 + 1, the first whole number single precision cannot hold. It rounds to
    // 16777216, which is the amount expected in the article.
    league.AddSkater(QStringLiteral("Riche"), QStringLiteral("Boston"), QStringLiteral("C"), {{"Salaire", 16777217.0}});
    league.AddSkater(QStringLiteral("Moyen"), QStringLiteral("Boston"), QStringLiteral("D"), {{"Salaire", 1000000.0}});
    league.AddSkater(QStringLiteral("Modeste"), QStringLiteral("Boston"), QStringLiteral("LW"), {{"Salaire", 95000.0}});
    // The highest salary of all, but on team FA: if free agents counted, he would take place 1
    // from Mur.
    league.AddSkater(QStringLiteral("Libre"), QStringLiteral("FA"), QStringLiteral("LW"), {{"Salaire", 99000000.0}});
    league.AddGoalie(QStringLiteral("Mur"), QStringLiteral("Ottawa"), {{"Salaire", 20000000.0}});
    league.AddGoalie(QStringLiteral("Egal"), QStringLiteral("Ottawa"), {{"Salaire", 95000.0}});
    league.AddGoalie(QStringLiteral("Pauvre"), QStringLiteral("Ottawa"), {{"Salaire", 1000.0}});
    WriteColumnistPage();
    // Mur's 20,000,000 beats Riche's 16,777,216, so the skaters move down one place: Riche is
    // second, Moyen third, and Modeste drops out.
    EXPECT_EQ(league.Headline(1), QStringLiteral("Mur, le mieux payé de la DUV !"));
    EXPECT_TRUE(league.Article(1).endsWith(Amount("Cette saison, il empochera 20_000_000 $"))) << league.Article(1).toStdString();
    EXPECT_TRUE(league.Article(2).contains(Amount("N'empêche qu'à 16_777_216 $, on se doute"))) << league.Article(2).toStdString();
    EXPECT_EQ(league.Headline(3), QStringLiteral("Moyen, un des joueurs les mieux payés..."));

    league.Week(113);
    // Cutting Mur to 1,000 puts him below the three club skaters, so Riche leads again and his
    // rounded salary moves from article 2 to article 1.
    league.Update(QStringLiteral("tblGardiens"), {{"Salaire", 1000.0}}, QStringLiteral("Nom = 'Mur'"));
    WriteColumnistPage();
    EXPECT_TRUE(league.Article(1).endsWith(Amount("Il a empoché 16_777_216 $ la saison dernière...")));
    // The pattern's zeros force at least six digits, so 95,000 is printed with a leading zero as
    // 095 000.
    EXPECT_TRUE(league.Article(3).contains(Amount("À 095_000 $ par saison"))) << league.Article(3).toStdString();
}

// Week 117 follows the stored AgeRank (not recomputed) and lists each club's three oldest
// regulars, a blank before the first parenthesis only.
TEST(ColumnSeasonEnd, OldestClubsByStoredAgeRank)
{
    ColumnLeague league(117);
    // Every club starts at rank 1 and three are then raised to 30, 29 and 28. The highest AgeRank
    // comes first, so Calgary leads, then Dallas and Boston.
    league.AddTeams({{"AgeRank", 1}});
    const std::pair<const char*, int> oldest[] = {{"Calgary", 30}, {"Dallas", 29}, {"Boston", 28}};
    for (const auto& [team, rank] : oldest) {
        league.Update(QStringLiteral("tblTeam"), {{"AgeRank", rank}}, QStringLiteral("Equipe = ?"), {QString::fromLatin1(team)});
        // The players have the same ages in all three clubs, so only the stored rank can separate
        // them. Number 3 is the oldest at 33, but his LineNormal of 25 keeps him out of the
        // regulars, which leaves 2, 1 and 0 at 32, 31 and 30.
        for (int i = 0; i < 4; ++i)
            league.AddSkater(QString::fromLatin1(team).left(3) + QString::number(i), QString::fromLatin1(team), QStringLiteral("C"),
                             {{"Age", 30 + i}, {"LineNormal", i == 3 ? 25 : i + 1}});
    }
    WriteColumnistPage();
    EXPECT_EQ(league.Headline(1), QStringLiteral("Calgary vend des cartes de l'âge d'or"));
    EXPECT_EQ(league.Article(1),
              QStringLiteral("On s'entend pour dire qu'il est important de compter sur des joueurs d'expérience mais Calgary ne "
                             "pousse-t-il pas le concept un peu trop loin ? Avec des joueurs comme Cal2 (32 ans), Cal1(31 ans) et "
                             "Cal0(30 ans), ils forment la formation la plus âgée de la DUV."));
    EXPECT_EQ(league.Headline(2), QStringLiteral("Dallas ont de vieilles jambes"));
    EXPECT_EQ(league.Headline(3), QStringLiteral("Boston mise sur l'expérience"));
    EXPECT_EQ(league.Picture(3), league.Logo(QStringLiteral("Boston")));
}

}  // namespace
