/*
 * Splits a club's healthy players between the club side and the farm by their BuildTeam flag,
 * checks the split and turns it into line slots and goalie depths. ResetBuildTeam starts everybody
 * on the club side, FinalRosterLists yields the text lines and counts, and SetBuildTeam or
 * CorrectMissBuild writes the choice back. EditTeam does no checking of its own, so
 * RosterValidationMessage should have come back empty first: slots 1 to 22 and goalie depths 1 and
 * 2 presume a full club side. Nothing is kept between calls; the state is in tblJoueurs and
 * tblGardiens.
 */
#include "team/FinalRoster.h"

#include "data/LeagueQuery.h"
#include "platform/Formats.h"
#include "platform/Random.h"

#include <QLocale>

namespace {

std::shared_ptr<LeagueDb> db() { return LeagueConnection(); }

// The text is also the way back to the player: NameFromRosterLine takes what stands between the
// first blank and the next comma. A position with a blank in it, or another order of the parts,
// would break that.
QString rosterLine(const QString& position, Recordset& rs)
{
    return QStringLiteral("(") + position + QStringLiteral(") ") + rs["Nom"].toString() + QStringLiteral(", ")
           + rs["Age"].toString() + QStringLiteral(" ans");
}

// One line role: the rank-th best club skater of a position by Overall gets these places.
struct LineRole {
    const char* position;
    // EditTeam pairs the sorted skaters with the entries of kRoles in the order they stand there,
    // so the entries of one position must stay in ascending rank.
    int rank;
    // 0 means no place. Over the whole table normal gives 18 slots, pp 1 to 10, sh 1 to 8 and f 1
    // to 5, each number once; a changed entry must not hand out a number twice.
    int normal, pp, sh, f;
};

// The four forward lines are slots (1, 2, 3), (6, 7, 8), (11, 12, 13), (16, 17, 18) and the
// defence pairs (4, 5), (9, 10), (14, 15).
const LineRole kRoles[] = {
    {"C", 1, 1, 1, 0, 2},    {"C", 2, 6, 6, 5, 0},    {"C", 3, 11, 0, 1, 0},  {"C", 4, 16, 0, 0, 0},
    {"LW", 1, 2, 2, 2, 1},   {"LW", 2, 7, 0, 0, 5},   {"LW", 3, 12, 7, 0, 0}, {"LW", 4, 17, 0, 6, 0},
    {"RW", 1, 3, 3, 0, 3},   {"RW", 2, 8, 0, 0, 4},   {"RW", 3, 13, 8, 0, 0}, {"RW", 4, 18, 0, 0, 0},
    {"D", 1, 4, 4, 3, 0},    {"D", 2, 5, 5, 0, 0},    {"D", 3, 9, 9, 7, 0},   {"D", 4, 10, 10, 8, 0},
    {"D", 5, 14, 0, 4, 0},   {"D", 6, 15, 0, 0, 0},
};

// All four fields are written together, so a skater who gets a new slot keeps no special-unit
// place from an earlier build.
void setSlots(Recordset& rs, int normal, int pp, int sh, int f)
{
    rs.Edit();
    rs.Set(QStringLiteral("LineNormal"), normal);
    rs.Set(QStringLiteral("LinePP"), pp);
    rs.Set(QStringLiteral("LineSH"), sh);
    rs.Set(QStringLiteral("LineF"), f);
    rs.Update();
}

void setBenchPos(Recordset& rs, int pos)
{
    rs.Edit();
    rs.Set(QStringLiteral("BenchPos"), pos);
    rs.Update();
}

}  // namespace

void ResetBuildTeam(const QString& team)
{
    // Only the rows still marked are written: a roster already reset writes nothing.
    LeagueTransaction transaction;
    // IS NOT 0 also matches a NULL flag, which <> 0 would pass over. Such a row would otherwise
    // stay out of both lists, since they ask for BuildTeam = 0 or 1.
    const QString marked = QStringLiteral("WHERE Equipe = ? AND Injury = 0 AND BuildTeam IS NOT 0");
    for (const char* table : {"tblJoueurs", "tblGardiens"}) {
        const QString name = QLatin1String(table);
        if (db()->Scalar(QStringLiteral("SELECT count(*) FROM %1 %2").arg(name, marked), {team}).toInt() > 0)
            db()->Exec(QStringLiteral("UPDATE %1 SET BuildTeam = 0 %2").arg(name, marked), {team});
    }
}

// Only the club side is counted; the farm queries fill their list and leave the counts alone.
RosterLists FinalRosterLists(const QString& team)
{
    RosterLists lists;
    Recordset skaters = db()->Query(
        QStringLiteral("SELECT * FROM tblJoueurs WHERE Equipe = ? AND BuildTeam = 0 AND Injury = 0 ORDER BY Position"),
        {team});
    for (; !skaters.IsEOF(); skaters.MoveNext()) {
        const QString position = skaters["Position"].toString();
        ++lists.counts.total;
        // Any position other than D counts as a forward, so total is the sum of goalies, forwards
        // and defence.
        if (position.compare(QLatin1String("D"), Qt::CaseInsensitive) == 0)
            ++lists.counts.defence;
        else
            ++lists.counts.forwards;
        lists.club << rosterLine(position, skaters);
    }
    Recordset goalies = db()->Query(
        QStringLiteral("SELECT * FROM tblGardiens WHERE Equipe = ? AND BuildTeam = 0 AND Injury = 0 ORDER BY Nom"), {team});
    for (; !goalies.IsEOF(); goalies.MoveNext()) {
        ++lists.counts.total;
        ++lists.counts.goalies;
        lists.club << rosterLine(QStringLiteral("G"), goalies);
    }
    Recordset farmSkaters = db()->Query(
        QStringLiteral("SELECT * FROM tblJoueurs WHERE Equipe = ? AND BuildTeam = 1 AND Injury = 0 ORDER BY Nom"), {team});
    for (; !farmSkaters.IsEOF(); farmSkaters.MoveNext())
        lists.farm << rosterLine(farmSkaters["Position"].toString(), farmSkaters);
    Recordset farmGoalies = db()->Query(
        QStringLiteral("SELECT * FROM tblGardiens WHERE Equipe = ? AND BuildTeam = 1 AND Injury = 0 ORDER BY Nom"), {team});
    for (; !farmGoalies.IsEOF(); farmGoalies.MoveNext())
        lists.farm << rosterLine(QStringLiteral("G"), farmGoalies);
    return lists;
}

QString CapBoundsText()
{
    Recordset rs = db()->Query(QStringLiteral("SELECT MinPlafond, MaxPlafond FROM tblSettings"));
    // Without a settings row there are no bounds to show, and the text is empty.
    if (rs.RecordCount() == 0)
        return QString();
    rs.MoveFirst();
    // A half million goes to the even neighbour: 40,500,000 gives 40 and 41,500,000 gives 42.
    auto millions = [](const Value& v) { return QString::number(CIntRound(v.toDouble() / 1000000.0)); };
    return millions(rs["MinPlafond"]) + QStringLiteral("/") + millions(rs["MaxPlafond"]);
}

QString MillionsText(double dollars)
{
    // Scaling by ten before rounding keeps one decimal: 45,250,000 becomes 452.5, then 452, then
    // 45.2.
    const double millions = RoundHalfEven(dollars / 1000000.0 * 10.0) / 10.0;
    QLocale locale = DeskLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The shortest form drops a zero decimal, so 45.0 is written as 45.
    return locale.toString(millions, 'f', QLocale::FloatingPointShortest) + QStringLiteral(" millions");
}

QString ClubPayrollText(const QString& team)
{
    double sum = 0.0;
    // TOTAL yields 0.0 for a table without matching rows, where SUM would yield NULL.
    for (const char* table : {"tblJoueurs", "tblGardiens"})
        sum += db()->Scalar(QStringLiteral("SELECT TOTAL(Salaire) FROM %1 WHERE Equipe = ? AND Injury = 0 AND BuildTeam = 0")
                                .arg(QLatin1String(table)),
                            {team})
                   .toDouble();
    return MillionsText(sum);
}

// Only the first blank counts, so a name with blanks survives: "(C) A B, 24 ans" gives "A B". With
// no blank, indexOf returns -1 and mid(0) keeps the text from its start; with no comma the rest is
// returned whole.
QString NameFromRosterLine(const QString& line)
{
    const int blank = line.indexOf(QLatin1Char(' '));
    const QString rest = line.mid(blank + 1);
    const int comma = rest.indexOf(QLatin1Char(','));
    return comma < 0 ? rest : rest.left(comma);
}

void SetBuildTeam(const QString& nom, bool farm)
{
    LeagueTransaction transaction;
    // The goalies are tried only when no skater row matched. The match is on Nom alone, without
    // the club.
    if (db()->Exec(QStringLiteral("UPDATE tblJoueurs SET BuildTeam = ? WHERE Nom = ?"), {farm, nom}) == 0)
        db()->Exec(QStringLiteral("UPDATE tblGardiens SET BuildTeam = ? WHERE Nom = ?"), {farm, nom});
}

QString RosterValidationMessage(const QString& team)
{
    // 24 players with 2 goalies, at least 14 forwards and at least 8 defencemen leave one possible
    // split: 14 forwards and 8 defencemen.
    if (!FinalRosterLists(team).counts.allOk())
        return QStringLiteral("Votre alignement ne répond pas pas aux exigences.");
    const struct {
        const char* position;
        const char* message;
    } required[] = {
        {"C", "Vous devez compter au moins 4 centres dans votre alignement partant."},
        {"LW", "Vous devez compter au moins 4 ailiers gauche dans votre alignement partant."},
        {"RW", "Vous devez compter au moins 4 ailiers droit dans votre alignement partant."},
    };
    // The first position that falls short decides the message, in the order C, LW, RW. Four of
    // each are needed because every forward line takes one of each.
    for (const auto& r : required) {
        const int n = db()->Scalar(QStringLiteral("SELECT COUNT(*) FROM tblJoueurs WHERE Equipe = ? AND Position = ? "
                                                  "AND BuildTeam = 0 AND Injury = 0"),
                                   {team, QString::fromLatin1(r.position)})
                          .toInt();
        if (n <= 3)
            return QString::fromUtf8(r.message);
    }
    return QString();
}

// The order of the passes matters: clear, give out the roles, then number whoever is still at 0,
// then the farm. Injured skaters match none of these queries and keep their numbers.
void EditTeam(const QString& team)
{
    LeagueTransaction transaction;
    auto clubSkaters = [&](const QString& tail, const Params& extra = {}) {
        Params params{team};
        params.insert(params.end(), extra.begin(), extra.end());
        return db()->Query(QStringLiteral("SELECT * FROM tblJoueurs WHERE Equipe = ? AND BuildTeam = 0 AND Injury = 0")
                               + tail,
                           params);
    };

    // Old slots must go first, because the pass over the extras recognises a skater without a role
    // by LineNormal = 0.
    Recordset all = clubSkaters(QString());
    for (; !all.IsEOF(); all.MoveNext())
        setSlots(all, 0, 0, 0, 0);

    for (const char* position : {"C", "LW", "RW", "D"}) {
        Recordset rs = clubSkaters(QStringLiteral(" AND Position = ? ORDER BY Overall DESC"), {QString::fromLatin1(position)});
        for (const LineRole& role : kRoles) {
            if (qstrcmp(role.position, position) != 0)
                continue;
            // With too few skaters in a position, its remaining roles stay empty and the next
            // position goes on.
            if (rs.IsEOF())
                break;
            setSlots(rs, role.normal, role.pp, role.sh, role.f);
            rs.MoveNext();
        }
    }

    // Holds the surplus of the four positions and anyone whose position is none of them.
    Recordset extras = clubSkaters(QStringLiteral(" AND LineNormal = 0 ORDER BY rowid"));
    const int n = extras.RecordCount();
    int i = 0;
    // Counts so that the last extra lands on 22. A valid club has 22 skaters and 18 roles, so n is
    // 4 and the slots are 19, 20, 21 and 22.
    for (; !extras.IsEOF(); extras.MoveNext())
        setSlots(extras, 22 - n + ++i, 0, 0, 0);

    Recordset farm = db()->Query(
        QStringLiteral("SELECT * FROM tblJoueurs WHERE Equipe = ? AND BuildTeam = 1 AND Injury = 0 ORDER BY Overall DESC"),
        {team});
    i = 0;
    // Starts at 23, the first LineNormal that means the farm, with the best Overall first in the
    // call-up order.
    for (; !farm.IsEOF(); farm.MoveNext())
        setSlots(farm, 22 + ++i, 0, 0, 0);

    // The two healthy goalies the manager kept are the club's pair; every other goalie, injured
    // ones included, follows on the farm so that no two goalies share a depth.
    Recordset goalies = db()->Query(QStringLiteral("SELECT * FROM tblGardiens WHERE Equipe = ? "
                                                   "ORDER BY Injury, BuildTeam, Overall DESC"),
                                    {team});
    // BenchPos 3 and up means the farm, so this relies on exactly two healthy goalies having been
    // kept.
    int depth = 0;
    for (; !goalies.IsEOF(); goalies.MoveNext())
        setBenchPos(goalies, ++depth);
}

// The farm lines are written last, so a name present in both lists ends on the farm. Players in
// neither list keep their side.
void CorrectMissBuild(const QStringList& clubLines, const QStringList& farmLines)
{
    LeagueTransaction transaction;
    for (const QString& line : clubLines)
        SetBuildTeam(NameFromRosterLine(line), false);
    for (const QString& line : farmLines)
        SetBuildTeam(NameFromRosterLine(line), true);
}
