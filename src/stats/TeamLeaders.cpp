/*
 * Turns the league's tables into the French text of the team leaders screen. TeamLeaderQuery
 * builds a statement from a group and a sort, TeamLeaderLines runs it and makes one tab-joined
 * line per club, and TeamLeaderLineClub takes the club back out of a line so that ReadTeamPanel
 * can look it up. Results travel through the shared Run state: OpenLeagueQuery is read back from
 * MainRecordset and OpenLeagueQuery2 from SecondRecordset. A new query on a slot replaces the rows
 * before it, so values must be copied out first.
 */
#include "stats/TeamLeaders.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/EngineOrder.h"
#include "platform/Formats.h"
#include "platform/Recordset.h"

namespace {

// Indexed by group number, side by side with kGroupKeys. Entry 0 is the whole league and has no
// condition, so it must not be turned into text.
const char* const kWhere[] = {
    nullptr,
    "Conference = ?", "Conference = ?",
    "Division = ?", "Division = ?", "Division = ?", "Division = ?", "Division = ?", "Division = ?",
};
// The order must follow the captions of TeamLeaderGroups: group 4 is "Division Atlantique" there
// and "Atlantic" here. A caption moved without its key would list another division's clubs.
const char* const kGroupKeys[] = {nullptr, "East", "West", "NorthEast", "Atlantic", "SouthEast",
                                  "NorthWest", "Central", "Pacific"};

// Gives the Order By text as fixed column names, since a bound parameter cannot stand for a
// column. Goals against and shots against sort upwards because fewer is better. Clubs with equal
// figures have no second sort key.
QString orderText(TeamLeaderSort sort)
{
    switch (sort) {
    case TeamLeaderSort::Team: return QStringLiteral("Equipe");
    case TeamLeaderSort::GoalsFor: return QStringLiteral("BP Desc");
    case TeamLeaderSort::GoalsAgainst: return QStringLiteral("BC");
    case TeamLeaderSort::PowerPlay: return QStringLiteral("PPPCT Desc");
    case TeamLeaderSort::PenaltyKill: return QStringLiteral("SHPCT Desc");
    case TeamLeaderSort::ShotsFor: return QStringLiteral("ShotsForGame Desc");
    case TeamLeaderSort::ShotsAgainst: return QStringLiteral("ShotsAgainstGame");
    case TeamLeaderSort::Payroll: return QStringLiteral("SalaryMass Desc");
    }
    // Reached for a value outside the enumeration, which then sorts by club name.
    return QStringLiteral("Equipe");
}

QString payrollText(double amount) { return FormatNumber(amount, QStringLiteral("###,000,000")) + QStringLiteral(" $ "); }

// Matches the key exactly, case included. The null string for an unknown key is what makes
// ReadTeamPanel leave out the division rank.
QString divisionWord(const QString& key)
{
    static const struct {
        const char* key;
        const char* name;
    } names[] = {{"NorthEast", "Nord-Est"}, {"NorthWest", "Nord-Ouest"}, {"SouthEast", "Sud-Est"},
                 {"Atlantic", "Atlantique"}, {"Pacific", "Pacifique"}, {"Central", "Centrale"}};
    for (const auto& n : names)
        if (key == QLatin1String(n.key))
            return QString::fromLatin1(n.name);
    return {};
}

}  // namespace

// A caption's position is the group number given to TeamLeaderQuery, so the screen can pass its
// combo index unchanged. The list is built once and the reference stays valid.
const QStringList& TeamLeaderGroups()
{
    static const QStringList groups{
        QStringLiteral("Toutes les équipes"), QStringLiteral("Conférence de l'Est"), QStringLiteral("Conférence de l'Ouest"),
        QStringLiteral("Division Nord-Est"),  QStringLiteral("Division Atlantique"), QStringLiteral("Division Sud-Est"),
        QStringLiteral("Division Nord-Ouest"), QStringLiteral("Division Centrale"),  QStringLiteral("Division Pacifique"),
    };
    return groups;
}

StatsQuery TeamLeaderQuery(int group, TeamLeaderSort sort)
{
    // Group 0 and numbers outside the table, such as the -1 of a combo box without a selection,
    // give the whole league and no parameter.
    if (group <= 0 || group >= static_cast<int>(std::size(kWhere)))
        return {QStringLiteral("Select * From tblTeam Order By ") + orderText(sort), {}};
    // Group 2 with GoalsFor gives "Select * From tblTeam Where Conference = ? Order By BP Desc"
    // with "West" bound to the mark.
    return {QStringLiteral("Select * From tblTeam Where ") + QLatin1String(kWhere[group]) + QStringLiteral(" Order By ")
                + orderText(sort),
            {QString::fromLatin1(kGroupKeys[group])}};
}

double DisplayedPayroll(double salaryMass, bool usersClub, double minCap, double maxCap, bool payrollSort)
{
    // With a cap of 50,000,000, another club at 53,000,000 shows 49,900,000 in the payroll order
    // and 49,998,000 in the other orders. A payroll equal to the cap or the floor is left as it
    // is, since both comparisons are strict.
    const double margin = payrollSort ? 100000.0 : 2000.0;
    if (salaryMass > maxCap)
        return usersClub ? salaryMass : maxCap - margin;
    if (salaryMass < minCap && !usersClub)
        return minCap + margin;
    return salaryMass;
}

// The payroll comes from the caller because it may differ from the row's SalaryMass. Equipe must
// stay the first field, as TeamLeaderLineClub relies on it, and the field order must match the
// screen's headings and tab stops.
QString TeamLeaderLine(const Recordset& team, double payroll)
{
    const QString tab(QLatin1Char('\t'));
    return PlainFigure(team["Equipe"]) + tab + PlainFigure(team["BP"]) + tab + PlainFigure(team["BC"]) + tab
           + FormatNumber(team["PPPCT"].toDouble(), QStringLiteral("0.0")) + QStringLiteral(" %") + tab
           + FormatNumber(team["SHPCT"].toDouble(), QStringLiteral("0.0")) + QStringLiteral(" %") + tab
           + FormatNumber(team["ShotsForGame"].toDouble(), QStringLiteral("0.0")) + tab
           + FormatNumber(team["ShotsAgainstGame"].toDouble(), QStringLiteral("0.0")) + tab + payrollText(payroll);
}

QStringList TeamLeaderLines(const StatsQuery& query, bool payrollSort)
{
    OpenLeagueQuery2(QStringLiteral("Select * From tblSettings"));
    Recordset& settings = Run.SecondRecordset;
    // Without the settings row there is no floor or cap to compare with, so no list is built.
    if (settings.RecordCount() == 0)
        throw DbError(QStringLiteral("Les réglages de la ligue (tblSettings) sont introuvables."));
    const double minCap = settings["MinPlafond"].toDouble();
    // The cap passes through a float, and maxCap takes that rounded value: 50,000,001 becomes
    // 50,000,000. The floor keeps its double precision.
    Run.SalaryCeiling = settings["MaxPlafond"].toFloat();
    const double maxCap = Run.SalaryCeiling;

    Run.QueryText = query.text;
    OpenLeagueQuery(query.text, query.params);
    // A failed query is reported in LastQueryError, which is turned into an exception here so that
    // the caller does not get a list from unusable rows.
    if (!Run.LastQueryError.isEmpty())
        throw DbError(Run.LastQueryError);
    Recordset& rows = Run.MainRecordset;

    auto isUser = [](const Recordset& rs) {
        return EngineSameKey(rs["Equipe"].toString(), Run.UserTeam);
    };
    auto lineOf = [&](const Recordset& rs) {
        return TeamLeaderLine(rs, DisplayedPayroll(rs["SalaryMass"].toDouble(), isUser(rs), minCap, maxCap, payrollSort));
    };

    enum class UserPlace { InOrder, First, Last } place = UserPlace::InOrder;
    QString userLine;
    // The query sorts by stored SalaryMass, while other clubs show figures pulled inside the
    // limits. The user's club shows its real figure, so outside the limits it is taken out of the
    // sorted rows and put at the end where that figure belongs.
    if (payrollSort) {
        // This reuses the slot that held the settings, which is why the floor and cap were copied
        // into locals above. Asking by name finds the club even when the chosen group leaves it
        // out.
        OpenLeagueQuery2(QStringLiteral("Select * From tblTeam Where Equipe = ?"), {Run.UserTeam});
        const Recordset& user = Run.SecondRecordset;
        if (user.RecordCount() > 0) {
            const double u = user["SalaryMass"].toDouble();
            if (u > maxCap)
                place = UserPlace::First;
            else if (u < minCap)
                place = UserPlace::Last;
            if (place != UserPlace::InOrder)
                userLine = TeamLeaderLine(user, u);
        }
    }

    QStringList lines;
    if (place == UserPlace::First)
        lines << userLine;
    if (rows.RecordCount() > 0) {
        for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
            // The user's club already has its own line at the top or bottom; without this skip it
            // would appear twice.
            if (place != UserPlace::InOrder && isUser(rows))
                continue;
            lines << lineOf(rows);
        }
        // The loop leaves the rows past their end, so they are put back on the first club for
        // later readers of the main slot.
        rows.MoveFirst();
    }
    if (place == UserPlace::Last)
        lines << userLine;
    return lines;
}

// A division of five clubs gives 70 pixels, and an empty list gives 0.
int TeamLeaderListHeight(int lines) { return lines < 20 ? 14 * lines : 264; }

QString TeamLeaderLineClub(const QString& line)
{
    // A line without a tab is returned whole.
    const qsizetype tab = line.indexOf(QLatin1Char('\t'));
    return tab < 0 ? line : line.left(tab);
}

// Runs three queries in turn on the main slot: the club, its division, then its skaters.
// Everything needed from the club's row is copied into the panel before the division query
// replaces it. The rows left by TeamLeaderLines are lost too.
std::optional<TeamPanel> ReadTeamPanel(const QString& equipe)
{
    Run.PlayerName = equipe;
    OpenLeagueQuery(QStringLiteral("Select * From tblTeam Where Equipe = ?"), {equipe});
    Recordset& team = Run.MainRecordset;
    if (team.RecordCount() == 0)
        return std::nullopt;

    TeamPanel panel;
    panel.equipe = team["Equipe"].toString();
    panel.logo = LeaguePicture(QStringLiteral("Logos"), panel.equipe, QStringLiteral(".gif"));
    const int games = team["Match"].toInt();
    const int wins = team["V"].toInt();
    const QString conference = team["Conference"].toString() == QLatin1String("East") ? QStringLiteral("Est")
                                                                                       : QStringLiteral("Ouest");
    // Before its first game a club has no meaningful rank, so RankConf is not shown.
    if (games == 0)
        panel.conferenceRank = QStringLiteral("Non classé");
    else if (team["RankConf"].toInt() == 1)
        panel.conferenceRank = QStringLiteral("1er dans la Conférence ") + conference;
    else
        panel.conferenceRank = PlainFigure(team["RankConf"]) + QStringLiteral("ème dans la Conférence ") + conference;
    // Every game that is not a win counts as a defeat: 40 games with 22 wins give "18 défaites".
    panel.record = PlainFigure(team["Points"]) + QStringLiteral(" points, ") + QString::number(wins)
                   + QStringLiteral(" victoires, ") + QString::number(games - wins) + QStringLiteral(" défaites.");

    Run.SelectedDivision = team["Division"].toString();
    OpenLeagueQuery(QStringLiteral("Select * From tblTeam Where Division = ? Order By Points Desc"), {Run.SelectedDivision});
    Recordset& division = Run.MainRecordset;
    int rank = 0;
    // The rank is the club's position in the points order, counted from 1, so clubs level on
    // points still get different ranks. It stays 0 when the club is not among the rows.
    for (int i = 1; division.HasCurrent(); ++i, division.MoveNext())
        if (EngineSameKey(division["Equipe"].toString(), panel.equipe)) {
            rank = i;
            break;
        }
    const QString word = divisionWord(Run.SelectedDivision);
    if (!word.isEmpty() && rank > 0)
        panel.divisionRank = rank == 1 ? QStringLiteral("1er dans la Division ") + word
                                       : QString::number(rank) + QStringLiteral("ème dans la Division ") + word;

    // The rows come in falling order of points, so the current row after opening is the best
    // scorer and no loop is needed.
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Equipe = ? Order By CurPoints Desc"), {equipe});
    const Recordset& scorer = Run.MainRecordset;
    if (scorer.RecordCount() > 0)
        panel.bestScorer = QStringLiteral("Meilleur pointeur : ") + scorer["Nom"].toString() + QStringLiteral(" (")
                           + PlainFigure(scorer["CurButs"]) + QStringLiteral(" buts, ") + PlainFigure(scorer["CurPasses"])
                           + QStringLiteral(" passes pour ") + PlainFigure(scorer["CurPoints"]) + QStringLiteral(" points).");
    return panel;
}

// Adds the salaries of up to 18 skaters and 2 goalies through five queries, which leave the
// goalies on the main slot.
float EstimatedUserPayroll()
{
    float total = 0.0f;
    auto add = [&](const QString& sql, const Params& params, int count) {
        OpenLeagueQuery(sql, params);
        if (!Run.LastQueryError.isEmpty())
            throw DbError(Run.LastQueryError);
        Recordset& rs = Run.MainRecordset;
        // A position with fewer players than asked for adds those it has; three centres count as
        // three, with nothing added for the fourth.
        for (int i = 0; i < count && rs.HasCurrent(); ++i, rs.MoveNext())
            total += rs["Salaire"].toFloat();
    };
    const QString skaters = QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Position = ? Order By Overall Desc");
    add(skaters, {Run.UserTeam, QStringLiteral("C")}, 4);
    add(skaters, {Run.UserTeam, QStringLiteral("LW")}, 4);
    add(skaters, {Run.UserTeam, QStringLiteral("RW")}, 4);
    add(skaters, {Run.UserTeam, QStringLiteral("D")}, 6);
    add(QStringLiteral("Select * From tblGardiens Where Equipe = ? Order By Overall Desc"), {Run.UserTeam}, 2);
    return total;
}

QString PayrollWarningText(float estimate)
{
    // The pieces are joined without a separator, so each one ends with its own space.
    return QStringLiteral("En pré-saison, la masse salariale indiquée ici n'est pas représentative de la réalité. "
                          "Cependant, en calculant les salaires de vos meilleurs joueurs à chaque position, on estime "
                          "que la masse salariale du grand club se situera aux alentours de ")
           + FormatNumber(estimate, QStringLiteral("###,000,000")) + QStringLiteral(" $. ");
}
