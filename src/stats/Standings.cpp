/*
 * Builds the standings queries and turns their rows into grid texts. A menu word gives a stored
 * key and a title, the key and a sort give a StatsQuery, and once that query has been opened
 * StandingsRows walks the recordset and returns one list of thirteen texts per club.
 */
#include "stats/Standings.h"

#include "platform/Recordset.h"

namespace {

// Both texts are raw SQL placed straight after Order By, so they must stay fixed column lists
// written here and never carry input.
struct SortText {
    StandingsSort sort;
    const char* conference;
    const char* division;
};

// The grid's orders; the division breaks the DP and DF ties by nothing and its points order by
// the goal difference as well.
const SortText kSorts[] = {
    {StandingsSort::Default, "RankConf", "Points Desc, Match, V Desc, BP - BC Desc"},
    {StandingsSort::Team, "Equipe", "Equipe"},
    {StandingsSort::Games, "Match Desc", "Match Desc"},
    {StandingsSort::Wins, "V Desc, Match", "V Desc, Match"},
    {StandingsSort::Losses, "D, Match Desc", "D, Match Desc"},
    {StandingsSort::OvertimeLosses, "DP Desc, Match", "DP Desc"},
    {StandingsSort::ShootoutLosses, "DF Desc, Match", "DF Desc"},
    {StandingsSort::Points, "Points Desc, V Desc, Match", "Points Desc, V Desc, Match, BP - BC Desc"},
    {StandingsSort::GoalsFor, "BP Desc, Match", "BP Desc, Match"},
    {StandingsSort::GoalsAgainst, "BC, Match Desc", "BC, Match Desc"},
    {StandingsSort::Home, "VHome Desc, DHome", "VHome Desc, DHome"},
    {StandingsSort::Road, "VAway Desc, DAway", "VAway Desc, DAway"},
    {StandingsSort::LastTen, "SequenceNum Desc", "SequenceNum Desc"},
};

// An order absent from the table falls back to the first entry, so Default has to stay first.
const SortText& sortText(StandingsSort sort)
{
    for (const SortText& s : kSorts)
        if (s.sort == sort)
            return s;
    return kSorts[0];
}

// The four arguments are field names, not values: stored figures of 10, 5, 2 and 1 give
// "(10-5-2-1)".
QString record(const Recordset& rs, const char* v, const char* d, const char* dp, const char* df)
{
    return QStringLiteral("(") + PlainFigure(rs[v]) + QLatin1Char('-') + PlainFigure(rs[d]) + QLatin1Char('-')
           + PlainFigure(rs[dp]) + QLatin1Char('-') + PlainFigure(rs[df]) + QLatin1Char(')');
}

}  // namespace

// Expects the menu word, not a stored key: "Est" gives "East", but "East" passed in gives "West",
// as does an empty word.
QString ConferenceKey(const QString& selectedConference)
{
    return selectedConference == QLatin1String("Est") ? QStringLiteral("East") : QStringLiteral("West");
}

QString ConferenceTitle(const QString& selectedConference)
{
    return selectedConference == QLatin1String("Est") ? QStringLiteral("Association Est")
                                                      : QStringLiteral("Association Ouest");
}

namespace {

struct StandingsDivisionEntry {
    const char* word;
    const char* key;
    const char* title;
};

constexpr StandingsDivisionEntry kStandingsDivisions[] = {
    {"Atlantique", "Atlantic", "Division Atlantique"},  {"Centrale", "Central", "Division Centrale"},
    {"Nord Est", "NorthEast", "Division Nord-Est"},     {"Nord Ouest", "NorthWest", "Division Nord-Ouest"},
    {"Pacifique", "Pacific", "Division Pacifique"},     {"Sud Est", "SouthEast", "Division Sud-Est"},
};

}  // namespace

std::optional<DivisionName> DivisionFromWord(const QString& word)
{
    for (const auto& d : kStandingsDivisions)
        if (word == QLatin1String(d.word))
            return DivisionName{QString::fromLatin1(d.key), QString::fromLatin1(d.title)};
    return std::nullopt;
}

std::optional<DivisionName> DivisionFromKey(const QString& key)
{
    for (const auto& d : kStandingsDivisions)
        if (key == QLatin1String(d.key))
            return DivisionName{QString::fromLatin1(d.key), QString::fromLatin1(d.title)};
    return std::nullopt;
}

StatsQuery ConferenceStandingsQuery(const QString& conferenceKey, StandingsSort sort)
{
    // The key is bound to the placeholder, while the order is joined to the text because a bound
    // value cannot stand for column names.
    return {QStringLiteral("Select * from tblTeam Where Conference = ? Order By ")
                + QLatin1String(sortText(sort).conference),
            {conferenceKey}};
}

StatsQuery DivisionStandingsQuery(const QString& divisionKey, StandingsSort sort)
{
    return {QStringLiteral("Select * from tblTeam Where Division = ? Order By ") + QLatin1String(sortText(sort).division),
            {divisionKey}};
}

QStringList StandingsRow(const Recordset& rs)
{
    QStringList row;
    for (const char* f : {"Equipe", "Match", "V", "D", "DP", "DF", "Points", "BP", "BC"})
        row << PlainFigure(rs[f]);
    // Nine plain figures, two built records and two sequence fields make thirteen texts, in the
    // order of the grid's columns.
    row << record(rs, "VHome", "DHome", "DPHome", "DFHome") << record(rs, "VAway", "DAway", "DPAway", "DFAway")
        << PlainFigure(rs["SequenceStyle"]) << PlainFigure(rs["SequenceNum"]);
    return row;
}

std::vector<QStringList> StandingsRows(Recordset& rs, int rows)
{
    std::vector<QStringList> out;
    // A group short of clubs leaves the rest of the grid blank.
    for (int i = 0; i < rows && rs.HasCurrent(); ++i) {
        out.push_back(StandingsRow(rs));
        // There is no move after the last wanted row: five clubs with rows at 5 take four moves
        // and leave the recordset on the fifth. With three clubs, the third move passes the end
        // and stops the loop.
        if (i + 1 < rows)
            rs.MoveNext();
    }
    return out;
}
