#include "data/LeagueQuery.h"
#include "data/LeagueChangeLost.h"
#include "platform/FileLayer.h"
#include "platform/LaunchValues.h"
#include "data/RunState.h"
#include "data/LeagueJournal.h"
#include "data/LeagueReplacement.h"
#include "platform/LeagueSettings.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <cstdlib>
#include <map>

namespace {

std::map<QString, std::shared_ptr<LeagueDb>>& openFiles()
{
    static std::map<QString, std::shared_ptr<LeagueDb>> files;
    return files;
}

// The connection of the path last asked for: every query asks for it, and resolving the path
// on disk each time would cost more than the query itself.
struct LeagueQueryLast {
    QString path;
    std::shared_ptr<LeagueDb> db;
};

LeagueQueryLast& leagueQueryLast()
{
    static LeagueQueryLast last;
    return last;
}

// The connections a test opened close with it, as CloseDatabases closes them.
const LaunchReset leagueQueryFilesAtLaunch([] {
    openFiles().clear();
    leagueQueryLast() = {};
});

// A program may end with a league still open here: it is closed by the first exit handler to run,
// before anything the closing needs is let go (the cipher's own handler, registered as the first
// league was keyed; the objects of static duration made before this).
void leagueQueryCloseAtExit() { CloseDatabases(); }
void leagueQueryClosedAtExit()
{
    static const bool registered = std::atexit(&leagueQueryCloseAtExit) == 0;
    (void)registered;
}

QString keyFromSuffix(const QString& suffix)
{
    static const QString prefix = QStringLiteral(";Pwd=");
    if (suffix.startsWith(prefix, Qt::CaseInsensitive))
        return suffix.mid(prefix.size());
    // Settings that give no readable key throw: no league is opened under another key.
    return LeagueKey(Run.AppFolder);
}

Recordset runQuery(const QString& source, const Params& params, std::shared_ptr<LeagueDb>& slotDb)
{
    std::shared_ptr<LeagueDb> db = LeagueConnection();
    slotDb = db;
    return db->Query(LeagueQuerySql(source), params);
}

}  // namespace

QString LeagueQuerySql(const QString& source)
{
    // An SQL text has a blank between its words: only a single word can be a bare table name.
    const QString trimmed = source.trimmed();
    for (QChar c : trimmed) {
        if (c.isSpace())
            return source;
    }
    static const QRegularExpression bareTable(QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*$"));
    const auto m = bareTable.match(source);
    if (m.hasMatch())
        return QStringLiteral("SELECT * FROM \"%1\"").arg(m.captured(1));
    return source;
}

std::shared_ptr<LeagueDb> LeagueConnection()
{
    if (Run.DatabasePath.isEmpty())
        throw DbError(QStringLiteral("Aucun fichier ligue n'est ouvert."));
    LeagueQueryLast& last = leagueQueryLast();
    if (last.db && last.path == Run.DatabasePath)
        return last.db;
    const QString canonical = CanonicalOrAbsolutePath(Run.DatabasePath);
    auto& files = openFiles();
    auto it = files.find(canonical);
    if (it != files.end()) {
        last = {Run.DatabasePath, it->second};
        return it->second;
    }
    const QString key = keyFromSuffix(Run.ConnectSuffix);
    // Held first: a desk refused here has touched nothing beside the league, not even a journal
    // that is the holder's own. The maker's record is read under the hold, so no maker can start
    // a replacement between the check and the opening.
    // A league that is a link: held, checked, recorded and opened as the file it leads to, where
    // the engine keeps its journal, resolved this once.
    const QString file = LeagueFileRealPath(Run.DatabasePath);
    auto hold = std::make_unique<LeagueFileHold>(file);
    RefuseCutShortReplacement(Run.DatabasePath);
    SetAsideForeignJournal(file, key);
    auto db = LeagueDb::Open(file, key, std::move(hold));
    GuardLeagueFileWrites(db);
    leagueQueryClosedAtExit();
    files.emplace(canonical, db);
    last = {Run.DatabasePath, db};
    return db;
}

std::shared_ptr<LeagueDb> OpenedLeagueConnection()
{
    if (Run.DatabasePath.isEmpty())
        return nullptr;
    const LeagueQueryLast& last = leagueQueryLast();
    if (last.db && last.path == Run.DatabasePath)
        return last.db;
    const auto& files = openFiles();
    const auto it = files.find(CanonicalOrAbsolutePath(Run.DatabasePath));
    return it == files.end() ? nullptr : it->second;
}

void AdoptLeagueConnection(const std::shared_ptr<LeagueDb>& db)
{
    leagueQueryClosedAtExit();
    openFiles()[CanonicalOrAbsolutePath(db->Path())] = db;
    leagueQueryLast() = {};
}

namespace {

void openMainQuery(const QString& source, const Params& params, bool diskFailureThrown)
{
    try {
        Run.MainRecordset = runQuery(source, params, Run.MainDatabase);
        Run.LastQueryError.clear();
    } catch (const DbError& e) {
        // A transaction the engine lost ends its caller's change: nothing of it goes on. Asked of
        // the connection the query ran on.
        if (LeagueChangeLost(Run.MainDatabase))
            throw;
        if (diskFailureThrown && e.diskFailed())
            throw;
        // Never leave a previous result on which a caller could write by mistake.
        Run.LastQueryError = e.message();
        Run.MainRecordset = Recordset::failed(e.message());
    }
}

}  // namespace

void OpenLeagueQuery(const QString& source, const Params& params) { openMainQuery(source, params, false); }

void OpenLeagueQueryOrDiskFailure(const QString& source, const Params& params)
{
    openMainQuery(source, params, true);
}

std::optional<bool> LeagueHoldsAfterFailedCommit(const std::function<bool()>& holds)
{
    try {
        return holds();
    } catch (const DbError&) {
        return std::nullopt;
    }
}

void OpenLeagueQuery2(const QString& source, const Params& params)
{
    Run.SecondRecordset = runQuery(source, params, Run.SecondDatabase);
}

void OpenLeagueQuery3(const QString& source, const Params& params)
{
    Run.ThirdRecordset = runQuery(source, params, Run.ThirdDatabase);
}

void OpenLeagueQuery4(const QString& source, const Params& params)
{
    Run.FourthRecordset = runQuery(source, params, Run.FourthDatabase);
}

void CloseDatabases()
{
    Run.MainRecordset = Recordset();
    Run.SecondRecordset = Recordset();
    Run.ThirdRecordset = Recordset();
    Run.FourthRecordset = Recordset();
    Run.MainDatabase.reset();
    Run.SecondDatabase.reset();
    Run.ThirdDatabase.reset();
    Run.FourthDatabase.reset();
    openFiles().clear();
    leagueQueryLast() = {};
}

QStringList LeagueQueryLines(const QString& source, const Params& params,
                             const std::function<QString(Recordset& row)>& line)
{
    QStringList lines;
    OpenLeagueQuery(source, params);
    Recordset& rs = Run.MainRecordset;
    const int count = rs.RecordCount();
    if (count > 0)
        rs.MoveFirst();
    for (int i = 0; i < count; ++i, rs.MoveNext())
        lines << line(rs);
    return lines;
}

QStringList LeagueClubKeys()
{
    QStringList keys;
    for (Recordset rs = LeagueConnection()->Query(QStringLiteral("SELECT Equipe FROM tblTeam ORDER BY Equipe")); rs.HasCurrent();
         rs.MoveNext())
        keys << rs["Equipe"].toString();
    return keys;
}
