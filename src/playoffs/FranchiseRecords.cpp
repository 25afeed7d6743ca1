/*
 * Compares new figures with the club's record table and rewrites a row when its record is equalled
 * or beaten. The single-game checks read GameBoxScore and GameRecordTeam, which must be filled
 * first, while the season checks read the club's own rows in the league file. MergeAllTimeRecords
 * then carries the current set into the program database. Records are found by position, so the
 * row order, the check lists and the lower-is-better list must agree. The open sets live in
 * Run.MainRecordset and Run.SecondRecordset, so opening another query on one of them in mid-walk
 * replaces the set being walked.
 */
#include "playoffs/FranchiseRecords.h"
#include "platform/FileLayer.h"
#include "platform/LaunchValues.h"

#include "data/LeagueQuery.h"
#include "data/LeagueChangeLost.h"
#include "data/RunState.h"
#include "platform/Formats.h"
#include "platform/LeagueDb.h"
#include "platform/EngineOrder.h"
#include "platform/LeagueSettings.h"
#include "platform/QueryRows.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <map>
#include <optional>

std::array<GameBoxSlot, 22> GameBoxScore;
QString GameRecordTeam;

namespace {
// Lines and club are cleared as a pair, so a figure left from one game is not credited to a club
// set for another.
const LaunchReset gameBoxScoreAtLaunch([] {
    GameBoxScore = {};
    GameRecordTeam.clear();
});

// The program database's connection, kept between calls (see ProgramDatabase).
struct ProgramDatabaseCache {
    std::shared_ptr<LeagueDb> db;
    // Kept in canonical form, so that two spellings of the same path count as one file.
    QString path;
    // Compared as well as the path: the same file asked for with another key is opened again.
    QString key;
};
ProgramDatabaseCache programDatabaseCache;
// Assigning an empty cache drops the shared connection along with its path and key, so they cannot
// describe a connection that is gone.
const LaunchReset programDatabaseAtLaunch([] { programDatabaseCache = {}; });

// The Player value of a row nobody holds. The merge needs it because such a row's Number cannot be
// told from a real figure.
const QString kRecordsNone = QStringLiteral("None");

// The key is whatever follows ";Pwd=" at the start of the connect suffix, in any letter case. All
// the remaining text is taken, so nothing else may follow the password there. Without that prefix
// the key comes from the application folder.
QString recordsKeyFromSuffix()
{
    static const QString prefix = QStringLiteral(";Pwd=");
    if (Run.ConnectSuffix.startsWith(prefix, Qt::CaseInsensitive))
        return Run.ConnectSuffix.mid(prefix.size());
    return LeagueKey(Run.AppFolder);
}

QString recordsCanonical(const QString& path)
{
    return CanonicalOrAbsolutePath(path);
}

// Writes a record row in the order of its columns; the cursor stays on the row.
void recordsTake(Recordset& rs, const QString& player, double number, const QString& details, int year,
                 const QString& team, int week, const QString& nick)
{
    // Type and NoAuto are left untouched, so the row keeps its set and its place in the NoAuto
    // order that the walks depend on.
    rs.Edit();
    rs.Set(QStringLiteral("Player"), player);
    rs.Set(QStringLiteral("Number"), number);
    rs.Set(QStringLiteral("Details"), details);
    rs.Set(QStringLiteral("Year"), year);
    rs.Set(QStringLiteral("Team"), team);
    rs.Set(QStringLiteral("Week"), week);
    rs.Set(QStringLiteral("NickName"), nick);
    rs.Update();
}

// Puts the cursor on the k-th row of a records set (1-based); false past its end.
bool recordsSeek(Recordset& rs, int k)
{
    // The position is counted from the start of the set, wherever the cursor stood: k = 3 goes to
    // the first row and then two further. Row 0 and rows past the end leave the cursor where it
    // was.
    if (k < 1 || k > rs.RecordCount())
        return false;
    rs.MoveFirst();
    if (k > 1)
        rs.Move(k - 1);
    return rs.HasCurrent();
}

// ---- season player records

enum class RecordsGroup { Forward, Defence, Rookie, Goalie, GoalieRegular, GoalieStats };

// One check stands for one record row. The ascending flag chooses which end of the club's ranking
// supplies the candidate, and sense says how that candidate is compared with the stored number.
struct SeasonPlayerCheck {
    const char* stat;
    RecordsGroup group;
    bool ascending;
    int sense;  // 1 higher-is-better, -1 lower with a stored 0 kept, -2 lower with a stored 0 read as 1000
    const char* details;
    // When set, the check counts only once the club has played 82 games, since an average or a
    // plus-minus taken part-way could still move.
    bool fullSeason;
};

// The order of this list is the row numbering: 11 skater figures for 3 groups fill rows 17 to 49,
// and the 12 goalie checks fill rows 50 to 61. Adding, removing or moving an entry shifts every
// later record onto another row.
std::vector<SeasonPlayerCheck> seasonPlayerChecks()
{
    struct Line { const char* stat; bool ascending; int sense; const char* details; bool full; };
    static const Line skaters[] = {
        {"CurButs", false, 1, " buts", false},
        {"CurPasses", false, 1, " passes", false},
        {"CurPoints", false, 1, " PTS", false},
        {"CurPlusMinus", false, 1, "+", true},
        {"CurPlusMinus", true, -1, "-", true},
        {"CurPIM", false, 1, " mins de pénalité", false},
        {"CurShots", false, 1, " tirs", false},
        {"CurBAN", false, 1, " buts en AN", false},
        {"CurBDN", false, 1, " buts en DN", false},
        {"CurBE", false, 1, " buts égalisateurs", false},
        {"CurBG", false, 1, " buts gagnants", false},
    };
    std::vector<SeasonPlayerCheck> checks;
    // Each figure takes three neighbouring rows: forward, defence, rookie. The ascending
    // CurPlusMinus is the fifth figure, so it lands on 17 + 4 * 3 = 29 to 31, the same rows
    // RecordRowLowerIsBetter lists.
    for (const Line& l : skaters)
        for (RecordsGroup g : {RecordsGroup::Forward, RecordsGroup::Defence, RecordsGroup::Rookie})
            checks.push_back({l.stat, g, l.ascending, l.sense, l.details, l.full});
    // The two lower-is-better checks here fall on rows 52 and 59, which must also stay in step
    // with RecordRowLowerIsBetter.
    const SeasonPlayerCheck goalies[] = {
        {"CurMatch", RecordsGroup::Goalie, false, 1, " matchs", false},
        {"CurMinutes", RecordsGroup::Goalie, false, 1, " minutes", false},
        {"CurMBA", RecordsGroup::GoalieRegular, true, -2, ".", true},
        {"CurMBA", RecordsGroup::GoalieRegular, false, 1, ".", true},
        {"CurBC", RecordsGroup::Goalie, false, 1, " buts alloués", false},
        {"CurV", RecordsGroup::Goalie, false, 1, " victoires", false},
        {"CurD", RecordsGroup::Goalie, false, 1, " défaites", false},
        {"CurN", RecordsGroup::Goalie, false, 1, " nulles", false},
        {"CurPCT", RecordsGroup::GoalieStats, false, 1, ".", true},
        {"CurPCT", RecordsGroup::GoalieRegular, true, -2, ".", true},
        {"CurBL", RecordsGroup::Goalie, false, 1, " blanchissages", false},
        {"CurTirs", RecordsGroup::Goalie, false, 1, " tirs", false},
    };
    checks.insert(checks.end(), std::begin(goalies), std::end(goalies));
    return checks;
}

// The name returned is used both in the SQL text and as the key under which
// CheckSeasonPlayerRecords keeps the rows it has read.
QString seasonPlayerTable(RecordsGroup group)
{
    switch (group) {
    case RecordsGroup::Forward:
    case RecordsGroup::Defence:
    case RecordsGroup::Rookie: return QStringLiteral("tblJoueurs");
    case RecordsGroup::Goalie:
    case RecordsGroup::GoalieRegular: return QStringLiteral("tblGardiens");
    case RecordsGroup::GoalieStats: break;
    }
    return QStringLiteral("tblGoalieStats");
}

// The club's rows of one table with the columns its checks read, each check then ranking them in
// memory as `Where Equipe = ? ... Order By <stat>` ranked them: one read of a few columns instead
// of a sorted copy of every column for every check.
class SeasonClubRows {
public:
    SeasonClubRows(const QString& table, const std::vector<SeasonPlayerCheck>& checks, const QString& club)
    {
        // rowid must stay the first column: the tie-break in first() reads it as row[0].
        QStringList columns{QStringLiteral("rowid"), QStringLiteral("Nom")};
        if (table == QLatin1String("tblJoueurs"))
            columns << QStringLiteral("Position") << QStringLiteral("Experience");
        else
            columns << QStringLiteral("CurMatch");
        // A figure ranked from both ends, such as CurMBA, is selected once, and CurMatch is
        // already in the list for the goalie tables.
        for (const SeasonPlayerCheck& c : checks)
            if (seasonPlayerTable(c.group) == table && !columns.contains(QLatin1String(c.stat)))
                columns << QString::fromLatin1(c.stat);
        for (int i = 0; i < columns.size(); ++i)
            m_column.insert(columns[i], i);
        // Table and column names cannot be bound as parameters, so they are put into the text from
        // the fixed lists above; the club name is bound.
        m_rows = QueryRows(*LeagueConnection(), QStringLiteral("SELECT %1 FROM %2 WHERE Equipe = ?").arg(columns.join(QStringLiteral(", ")), table),
                           {club});
    }

    const Value& at(const std::vector<Value>& row, const char* column) const
    {
        // A column that was not selected gives index 0, so the caller would get the rowid without
        // any error. Ask only for columns the constructor put in the list for this table.
        return row[size_t(m_column.value(QLatin1String(column)))];
    }

    // The first row of the check's order, ties in the table's order; none when no row passes.
    const std::vector<Value>* first(const SeasonPlayerCheck& c) const
    {
        // The pointer returned points into m_rows, so it is good only as long as this object
        // lives.
        const int stat = m_column.value(QLatin1String(c.stat));
        const std::vector<Value>* best = nullptr;
        for (const std::vector<Value>& row : m_rows) {
            if (!passes(row, c.group))
                continue;
            if (!best) {
                best = &row;
                continue;
            }
            // The comparison is negative when this row sorts before the best one. For a descending
            // check the sign is turned: 30 against a best of 25 compares positive, becomes
            // negative and takes the lead. On equal figures the lower rowid wins, whatever order
            // the rows were read in.
            int order = EngineCompare(row[size_t(stat)], (*best)[size_t(stat)], false);
            if (!c.ascending)
                order = -order;
            if (order < 0 || (order == 0 && row[0].toLongLong() < (*best)[0].toLongLong()))
                best = &row;
        }
        return best;
    }

private:
    // The checks' conditions as the engine reads them: a null passes none.
    bool passes(const std::vector<Value>& row, RecordsGroup group) const
    {
        // Groups may overlap: a defenceman with no experience is a candidate for both the defence
        // and the rookie row. A skater with a null position is in neither the forward nor the
        // defence group.
        switch (group) {
        case RecordsGroup::Forward: {
            const Value& position = at(row, "Position");
            return !position.isNull() && !EngineTextEquals(position, QStringLiteral("D"), true);
        }
        case RecordsGroup::Defence: return EngineTextEquals(at(row, "Position"), QStringLiteral("D"), true);
        case RecordsGroup::Rookie: return EngineCompareNumber(at(row, "Experience"), 0) == 0;
        case RecordsGroup::Goalie: return true;
        case RecordsGroup::GoalieRegular:
        // More than 19 means at least 20 games, which keeps a goalie with a few good nights out of
        // the average and percentage rows.
        case RecordsGroup::GoalieStats: return EngineCompareNumber(at(row, "CurMatch"), 19) > 0;
        }
        return false;
    }

    QHash<QString, int> m_column;
    std::vector<std::vector<Value>> m_rows;
};

// ---- single-game records

struct GameStat {
    // The forward's row; the defence row is the next one and the rookie row the one after, which
    // is why the entries step by three.
    int firstRow;
    const char* details;
};
const GameStat kGameStats[] = {{1, " buts"}, {4, " passes"}, {7, " PTS"}, {10, " mins de pénalité"}, {13, " tirs"}};

int gameStatValue(const GameBoxLine& line, int index)
{
    // The index is the position in kGameStats, so both must be kept in the same order. Points are
    // not stored in the box line but added up here.
    switch (index) {
    case 0: return line.goals;
    case 1: return line.assists;
    case 2: return qint16(line.goals + line.assists);
    case 3: return line.pim;
    default: return line.shots;
    }
}

void gameRecordsRun(bool secondSide)
{
    // A game's records are taken together: a kill part-way would keep some and lose others.
    LeagueTransaction transaction;
    OpenLeagueQuery(QStringLiteral("tblSettings"));
    if (Run.MainRecordset.RecordCount() > 0) {
        Run.MainRecordset.MoveFirst();
        // The settings hold the year counted from 2006, so a stored 3 gives 2009. This also
        // refreshes the year CheckSeasonPlayerRecords writes when it runs next; with no settings
        // row the earlier value stands.
        Run.SeasonYear = qint16(Run.MainRecordset["Year"].toInt() + 2006);
    }
    Run.QueryText = QStringLiteral("Select * From tblDGRecords Where Type = 'Current' Order By NoAuto");
    OpenLeagueQuery(Run.QueryText);
    // This is a reference to the shared set, not a copy. Until the last take() nothing may open
    // another main query, which is why the player lookup below uses the second one.
    Recordset& records = Run.MainRecordset;
    if (!records.Error().isEmpty())
        throw DbError(records.Error());

    auto take = [&](int row, const QString& name, int value, const char* details) {
        if (!recordsSeek(records, row))
            return;
        // An equal figure takes the row as well, so the newest holder is the one kept.
        if (value >= records["Number"].toDouble())
            recordsTake(records, name, value, QString::fromUtf8(details), Run.SeasonYear, GameRecordTeam,
                        Run.CurrentRound, Run.MainUserNickName);
    };

    // Slots are numbered from 1, so element 0 of the array is not read.
    for (int slot = 1; slot <= 18; ++slot) {
        const GameBoxLine& line = secondSide ? GameBoxScore[size_t(slot)].second : GameBoxScore[size_t(slot)].first;
        // An empty slot, or a name no skater holds, is passed over rather than ending the check.
        if (line.name.isEmpty())
            continue;
        OpenLeagueQuery2(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {line.name});
        Recordset& player = Run.SecondRecordset;
        if (player.RecordCount() == 0)
            continue;
        player.MoveFirst();
        const bool defence = player["Position"].toString() == QLatin1String("D");
        const bool rookie = player["Experience"].toInt() == 0;
        for (int s = 0; s < 5; ++s) {
            const int value = gameStatValue(line, s);
            // A rookie defenceman with 2 goals is tried on row 2 for defence and then on row 3 for
            // rookies; a forward starts from row 1.
            take(kGameStats[s].firstRow + (defence ? 1 : 0), line.name, value, kGameStats[s].details);
            if (rookie)
                take(kGameStats[s].firstRow + 2, line.name, value, kGameStats[s].details);
        }
    }
    // Slot 21 is the goalie, whose goals against sit on the slot itself and not in his line. Row
    // 16 keeps the highest number allowed, so the usual higher-or-equal test applies.
    const GameBoxSlot& goalie = GameBoxScore[21];
    const GameBoxLine& g = secondSide ? goalie.second : goalie.first;
    if (!g.name.isEmpty())
        take(16, g.name, secondSide ? goalie.goalsAgainstSecond : goalie.goalsAgainstFirst, " buts accordés");
}

}  // namespace

bool RecordRowLowerIsBetter(int row)
{
    // The merge judges every row by this list, while the season checks carry their own direction
    // flags. A row whose direction changes must be changed in both places, or the merge would keep
    // the worse figure.
    static const int lower[] = {29,  30,  31,  52,  59,  108, 110, 112, 114, 116, 118,
                                120, 122, 124, 126, 128, 130, 132, 134, 135, 138};
    return std::find(std::begin(lower), std::end(lower), row) != std::end(lower);
}

std::shared_ptr<LeagueDb> ProgramDatabase()
{
    std::shared_ptr<LeagueDb>& cached = programDatabaseCache.db;
    QString& cachedPath = programDatabaseCache.path;
    QString& cachedKey = programDatabaseCache.key;
    const QString path = QDir(Run.AppFolder).filePath(QStringLiteral("Database/Vespra.mdb"));
    const QString canonical = recordsCanonical(path);
    // At start-up the program database is the run's league file: one connection serves both.
    if (!Run.DatabasePath.isEmpty() && recordsCanonical(Run.DatabasePath) == canonical)
        return LeagueConnection();
    const QString key = recordsKeyFromSuffix();
    // The file must still be there for the cached connection to be reused; if it has gone, the
    // call goes on to open it again and fails there.
    if (cached && cachedPath == canonical && cachedKey == key && LookAtName(canonical, FileLink::Followed).found())
        return cached;
    // The file admits one connection: the previous one goes before another is opened.
    cached.reset();
    // If opening throws, the pointer stays empty, so the next call tries again whatever the old
    // path and key say. They are updated only after success.
    cached = LeagueDb::Open(path, key);
    cachedPath = canonical;
    cachedKey = key;
    return cached;
}

void MergeAllTimeRecords()
{
    Run.QueryText = QStringLiteral("Select * From tblDGRecords Where Type = 'Current' Order By NoAuto");
    Run.MainDatabase = LeagueConnection();
    Run.MainRecordset = Run.MainDatabase->Query(Run.QueryText);
    Run.QueryText = QStringLiteral("Select * From tblDGRecords Where Type = 'AllTime' Order By NoAuto");
    // The error is rethrown with a message naming the program database, as the user could
    // otherwise take it for a fault in the league file.
    try {
        Run.SecondDatabase = ProgramDatabase();
    } catch (const DbError& e) {
        throw DbError(QStringLiteral("Base de données du programme inaccessible : %1").arg(e.message()));
    }
    Run.SecondRecordset = Run.SecondDatabase->Query(Run.QueryText);
    Recordset& current = Run.MainRecordset;
    Recordset& allTime = Run.SecondRecordset;
    // Walked in step, the two sets must match row for row: a short set would leave a half merge.
    if (current.RecordCount() != kFranchiseRecordRows || allTime.RecordCount() != kFranchiseRecordRows)
        throw DbError(QStringLiteral("Records incomplets : %1 et %2 de tous les temps au lieu de %3.")
                          .arg(CountText(current.RecordCount(), QStringLiteral("ligne courante"),
                                         QStringLiteral("lignes courantes")),
                               CountText(allTime.RecordCount(), QStringLiteral("ligne"), QStringLiteral("lignes")))
                          .arg(kFranchiseRecordRows));

    // Only the all-time side is written, so the transaction is opened on that database. The counts
    // are checked before it, so an incomplete set ends the merge with nothing begun.
    Transaction transaction(Run.SecondDatabase);
    current.MoveFirst();
    allTime.MoveFirst();
    for (int k = 1; k <= kFranchiseRecordRows; ++k) {
        const double c = current["Number"].toDouble();
        double a = allTime["Number"].toDouble();
        bool copy = false;
        if (RecordRowLowerIsBetter(k)) {
            // An unset lower-is-better record holds 0, which no real figure could beat. Read as
            // 1000 it gives way: a current 2.15 on row 52 is copied.
            if (a == 0)
                a = 1000;
            copy = c <= a;
        } else {
            copy = c >= a;
        }
        // An unheld current row with Number 0 would win a lower-is-better row, as 0 <= 31 does on
        // row 108. This keeps it from replacing a real holder.
        if (current["Player"].toString() == kRecordsNone && allTime["Player"].toString() != kRecordsNone)
            copy = false;
        if (copy)
            recordsTake(allTime, current["Player"].toString(), c, current["Details"].toString(), current["Year"].toInt(),
                        current["Team"].toString(), current["Week"].toInt(), current["NickName"].toString());
        current.MoveNext();
        allTime.MoveNext();
    }
    // Reached only when all 138 pairs have been compared; an exception on the way skips it.
    transaction.Commit();
}

void CheckSeasonPlayerRecords()
{
    LeagueTransaction transaction;
    // The set starts at row 17, the first season row, and runs on into the team rows; the walk
    // stops after the last check, at row 61.
    Run.QueryText = QStringLiteral("Select * From tblDGRecords Where Type = 'Current' And NoAuto > 16 Order By NoAuto");
    OpenLeagueQuery(Run.QueryText);
    Recordset& records = Run.MainRecordset;
    if (records.RecordCount() == 0)
        return;
    records.MoveFirst();

    int games = -1;  // unknown: the full-season checks are skipped
    try {
        OpenLeagueQuery2(QStringLiteral("Select * From tblTeam Where Equipe = ?"), {Run.UserTeam});
        if (Run.SecondRecordset.RecordCount() > 0) {
            Run.SecondRecordset.MoveFirst();
            games = Run.SecondRecordset["Match"].toInt();
        }
    } catch (const DbError&) {
        // Goes on without the club's games only while the change it is part of stands.
        if (LeagueChangeLost())
            throw;
    }

    const std::vector<SeasonPlayerCheck> checks = seasonPlayerChecks();
    // Each table stands alone: one that cannot be read leaves its rows and the other checks go on.
    std::map<QString, std::optional<SeasonClubRows>> clubRows;
    for (const SeasonPlayerCheck& c : checks) {
        const QString table = seasonPlayerTable(c.group);
        if (clubRows.count(table))
            continue;
        try {
            // If the read throws, the entry already exists in the map but holds nothing, so the
            // same table is not tried again for the checks that share it.
            clubRows[table].emplace(table, checks, Run.UserTeam);
        } catch (const DbError&) {
            if (LeagueChangeLost())
                throw;
            clubRows[table].reset();
        }
    }
    for (const SeasonPlayerCheck& c : checks) {
        if (records.IsEOF())
            break;
        const std::optional<SeasonClubRows>& rows = clubRows[seasonPlayerTable(c.group)];
        // A table that could not be read, or an unfinished season for a full-season check, skips
        // the comparison but still reaches the MoveNext below.
        if (rows && (!c.fullSeason || games == 82)) {
            if (const std::vector<Value>* cand = rows->first(c)) {
                const double v = rows->at(*cand, c.stat).toDouble();
                double s = records["Number"].toDouble();
                // Only sense -2 reads 0 as unset. For the lowest plus-minus, sense -1, 0 is a real
                // level: against a stored 0 a -14 is taken and a +3 is not.
                if (c.sense == -2 && s == 0)
                    s = 1000;
                const bool taken = c.sense > 0 ? v >= s : v <= s;
                if (taken)
                    recordsTake(records, rows->at(*cand, "Nom").toString(), v, QString::fromUtf8(c.details), Run.SeasonYear,
                                Run.UserTeam, 0, Run.MainUserNickName);
            }
        }
        // The cursor must advance for every check, taken or not, because row and check are matched
        // by position alone. One missed step would write all later figures to the wrong records.
        records.MoveNext();
    }
}

void CheckGameRecords()
{
    // The game rows come first because that run also sets Run.SeasonYear, which the season check
    // writes into its records.
    gameRecordsRun(true);
    CheckSeasonPlayerRecords();
}

void CheckGameRecordsFirstSide() { gameRecordsRun(false); }

void CheckSeasonTeamRecords()
{
    struct Row { int row; const char* field; bool lower; const char* details; };
    // Each entry names its row, so the order here is free, but the lower flags must agree with
    // RecordRowLowerIsBetter.
    static const Row rows[] = {
        {107, "V", false, " victoires"},          {108, "V", true, " victoires"},
        {109, "D", false, " défaites"},           {110, "D", true, " défaites"},
        {112, "DP", true, " nulles"},             {113, "Points", false, " PTS"},
        {114, "Points", true, " PTS"},            {115, "BP", false, " buts marqués"},
        {116, "BP", true, " buts marqués"},       {117, "BC", false, " buts accordés"},
        {118, "BC", true, " buts accordés"},      {119, "VHome", false, " V à domicile"},
        {120, "VHome", true, " V à domicile"},    {121, "DHome", false, " D à domicile"},
        {122, "DHome", true, " D à domicile"},    {123, "NHome", false, " N à domicile"},
        {124, "NHome", true, " N à domicile"},    {125, "VAway", false, " V à l'étranger"},
        {126, "VAway", true, " V à l'étranger"},  {127, "DAway", false, " D à l'étranger"},
        {128, "DAway", true, " D à l'étranger"},  {129, "NAway", false, " N à l'étranger"},
        {130, "NAway", true, " N à l'étranger"},  {131, "PPG", false, " Buts en AN"},
        {132, "PPG", true, " buts en AN"},        {133, "PPPCT", false, " PCT AN"},
        {134, "PPPCT", true, " PCT AN"},          {135, "PPGA", true, " Buts AN accordés"},
        {136, "PPGA", false, " Buts AN accordés"}, {137, "SHPCT", false, " PCT DN"},
        {138, "SHPCT", true, " PCT DN"},
    };
    LeagueTransaction transaction;
    Run.QueryText = QStringLiteral("Select * From tblDGRecords Where Type = 'Current' And NoAuto > 106 Order By NoAuto");
    OpenLeagueQuery(Run.QueryText);
    Recordset& records = Run.MainRecordset;
    Run.QueryText = QStringLiteral("Select * From tblTeam Where Equipe = ?");
    OpenLeagueQuery2(Run.QueryText, {Run.UserTeam});
    Recordset& club = Run.SecondRecordset;
    if (club.RecordCount() == 0)
        throw DbError(QStringLiteral("Club inconnu : %1").arg(Run.UserTeam));
    club.MoveFirst();
    // The totals are compared only when the schedule is complete: after 40 games a club's low
    // number of wins would pass for a record.
    if (club["Match"].toInt() != 82)
        return;
    for (const Row& r : rows) {
        // Row k of the set stands k - 106 rows from its start; row 111 is passed over.
        if (!recordsSeek(records, r.row - 106))
            throw DbError(QStringLiteral("Records du club incomplets : la ligne %1 manque.").arg(r.row));
        const double value = club[QString::fromLatin1(r.field)].toDouble();
        double stored = records["Number"].toDouble();
        bool taken = false;
        if (r.lower) {
            // A stored 0 stands for no record yet: on row 108, 31 wins against 0 compares as 31 <=
            // 1000 and is taken.
            if (stored == 0)
                stored = 1000;
            taken = value <= stored;
        } else {
            taken = value >= stored;
        }
        // A team record has no player, so it is written under "Aucun". That differs from "None",
        // so the merge treats the row as held. Week 0 marks a figure that belongs to no single
        // week.
        if (taken)
            recordsTake(records, QStringLiteral("Aucun"), value, QString::fromUtf8(r.details), Run.SeasonYear,
                        Run.UserTeam, 0, Run.MainUserNickName);
    }
}
