/*
 * Builds a league in a temporary folder and makes it the run's league by filling Run and handing
 * over the open connection. The row builders end in Insert or Update, which check the column names
 * and then write through LeagueConnection(), so they follow whichever league the run has open.
 * Other helpers put the demo league in its place, or prepare a run state for it without opening
 * it. The pollers at the end wait on the event loop under one common parent, through which they
 * can all be stopped.
 */
#include "TestLeague.h"
#include "art/DeskArt.h"
#include "demo/DemoLeague.h"

#include "data/LeagueFile.h"
#include "platform/LeagueSettings.h"


#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace {
const char* const kFolders[] = {"Database", "Sauvegarde", "ActionsFile", "Musique", "Aide", "Matchs",
                                "Images/Joueurs", "Images/CustomJoueurs", "Images/Logos", "Images/Coaches",
                                "Images/CustomGM", "Images/Events", "Images/Animations", "Images/Autres",
                                "Images/Barres", "Images/Mood"};

QString quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }
}  // namespace

TestLeague::TestLeague()
{
    // The old run is cleared before the Run fields are set below, so that the reset cannot undo
    // them.
    CloseDatabases();
    ResetRunState();
    QDir root(m_dir.path());
    // Done before the league file is created, since that file goes into Sauvegarde. mkpath makes
    // the parents, so Images needs no entry of its own.
    for (const char* f : kFolders)
        root.mkpath(QString::fromLatin1(f));
    m_leaguePath = root.filePath(QStringLiteral("Sauvegarde/Test.mdb"));
    m_db = CreateLeagueFile(m_leaguePath, QString::fromLatin1(Key));
    Run.AppFolder = m_dir.path();
    Run.DatabasePath = m_leaguePath;
    Run.ConnectSuffix = QStringLiteral(";Pwd=") + QString::fromLatin1(Key);
    // The run shares this connection rather than keying the file a second time.
    AdoptLeagueConnection(m_db);
    Run.MainDatabase = m_db;
}

// This body runs before the members are destroyed, so the run lets go of the league before m_dir
// removes the folder.
TestLeague::~TestLeague()
{
    CloseDatabases();
    ResetRunState();
}

QString TestLeague::path(const QString& relative) const
{
    QString r = relative;
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // QDir::filePath returns an absolute path unchanged, so a leading slash would lead out of the
    // folder: "\Images\Logos\a.png" becomes "Images/Logos/a.png".
    while (r.startsWith(QLatin1Char('/')))
        r.remove(0, 1);
    return QDir(m_dir.path()).filePath(r);
}

// An empty column list is taken to mean that the table does not exist. Names are compared without
// regard to case, as SQLite does.
void TestLeague::checkColumns(const QString& table, const Fields& fields)
{
    const QStringList cols = LeagueConnection()->Columns(table);
    if (cols.isEmpty())
        throw DbError(QStringLiteral("Table inconnue dans le test : %1").arg(table));
    for (const auto& f : fields) {
        if (!cols.contains(f.first, Qt::CaseInsensitive))
            throw DbError(QStringLiteral("Champ inconnu dans le test : %1.%2").arg(table, f.first));
    }
}

qint64 TestLeague::Insert(const QString& table, const Fields& fields)
{
    checkColumns(table, fields);
    auto db = LeagueConnection();
    // SQLite accepts no empty column list, so a row of defaults needs its own statement.
    if (fields.empty()) {
        db->Exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(table)));
    } else {
        QStringList cols, marks;
        Params values;
        for (const auto& f : fields) {
            cols << quoted(f.first);
            marks << QStringLiteral("?");
            values.push_back(f.second);
        }
        db->Exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(quoted(table), cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                 values);
    }
    // The rowid is kept per connection, so it must be asked of the same `db` that ran the insert.
    return db->Scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
}

// Needs at least one field, or nothing would follow SET; an empty `where` changes every row. Only
// the names in `fields` are checked, not those written in `where`.
int TestLeague::Update(const QString& table, const Fields& fields, const QString& where, const Params& params)
{
    checkColumns(table, fields);
    QStringList sets;
    Params values;
    for (const auto& f : fields) {
        sets << quoted(f.first) + QStringLiteral(" = ?");
        values.push_back(f.second);
    }
    // Placeholders bind from left to right, so the SET values come before those of WHERE: Overall
    // 70 with where "Nom = ?" and A.Alpha binds 70, then A.Alpha.
    values.insert(values.end(), params.begin(), params.end());
    QString sql = QStringLiteral("UPDATE %1 SET %2").arg(quoted(table), sets.join(QStringLiteral(", ")));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return LeagueConnection()->Exec(sql, values);
}

Value TestLeague::Get(const QString& table, const QString& field, const QString& where, const Params& params)
{
    // The check matters for reads as well: SQLite can take an unknown double-quoted name for a
    // string, and would then return the field's name as its value.
    checkColumns(table, {{field, Value()}});
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(quoted(field), quoted(table));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return LeagueConnection()->Scalar(sql, params);
}

int TestLeague::Count(const QString& table, const QString& where, const Params& params)
{
    QString sql = QStringLiteral("SELECT count(*) FROM %1").arg(quoted(table));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return LeagueConnection()->Scalar(sql, params).toInt();
}

// Conference and Division come from the default alignment when the club is in it; for another name
// they are left out, and the caller gives them in `fields` if the test needs them.
void TestLeague::AddTeam(const QString& equipe, const Fields& fields)
{
    Fields all{{QStringLiteral("Equipe"), equipe}};
    for (const ClubAlignment& c : DefaultAlignment()) {
        if (c.Equipe == equipe) {
            all.push_back({QStringLiteral("Conference"), c.Conference});
            all.push_back({QStringLiteral("Division"), c.Division});
        }
    }
    all.insert(all.end(), fields.begin(), fields.end());
    Insert(QStringLiteral("tblTeam"), all);
}

void TestLeague::AddTeams(const Fields& fields)
{
    for (const ClubAlignment& c : DefaultAlignment())
        AddTeam(c.Equipe, fields);
}

void TestLeague::AddSkater(const QString& nom, const QString& equipe, const QString& position, const Fields& fields)
{
    Fields all{{QStringLiteral("Nom"), nom}, {QStringLiteral("Equipe"), equipe}, {QStringLiteral("Position"), position},
               {QStringLiteral("InjuryType"), QStringLiteral("NA")}};
    all.insert(all.end(), fields.begin(), fields.end());
    Insert(QStringLiteral("tblJoueurs"), all);
}

void TestLeague::AddGoalie(const QString& nom, const QString& equipe, const Fields& fields)
{
    Fields all{{QStringLiteral("Nom"), nom}, {QStringLiteral("Equipe"), equipe}, {QStringLiteral("Position"), QStringLiteral("G")},
               {QStringLiteral("InjuryType"), QStringLiteral("NA")}};
    all.insert(all.end(), fields.begin(), fields.end());
    Insert(QStringLiteral("tblGardiens"), all);
}

void TestLeague::AddGame(int noAuto, int round, const QString& home, const QString& away, bool done, const Fields& fields)
{
    Fields all{{QStringLiteral("NoAuto"), noAuto}, {QStringLiteral("Round"), round}, {QStringLiteral("Home"), home},
               {QStringLiteral("Away"), away}, {QStringLiteral("Done"), done},
               {QStringLiteral("GoalieHome"), QStringLiteral("NA")}, {QStringLiteral("GoalieAway"), QStringLiteral("NA")}};
    all.insert(all.end(), fields.begin(), fields.end());
    Insert(QStringLiteral("tblSchedule"), all);
}

// The update has no WHERE, which suits a table of one row. Later calls change only the fields they
// name, and a call without fields on an existing row does nothing, as Update cannot take an empty
// list.
void TestLeague::upsertSingle(const QString& table, const Fields& fields)
{
    if (Count(table) == 0)
        Insert(table, fields);
    else if (!fields.empty())
        Update(table, fields, QString());
}

void TestLeague::SetSettings(const Fields& fields) { upsertSingle(QStringLiteral("tblSettings"), fields); }
void TestLeague::SetLeagueInfos(const Fields& fields) { upsertSingle(QStringLiteral("tblMultiLeagueInfos"), fields); }
void TestLeague::SetExtraInfos(const Fields& fields) { upsertSingle(QStringLiteral("tblMultiExtraInfos"), fields); }

void TestLeague::WriteFile(const QString& relative, const QByteArray& bytes)
{
    const QString p = path(relative);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw DbError(QStringLiteral("Écriture impossible : %1").arg(p));
    f.write(bytes);
}

// m_db and m_leaguePath are not changed, so db() and leaguePath() still give the test's own league
// afterwards, while the row methods go through LeagueConnection().
QString TestLeague::UseDemoLeague(const QString& key)
{
    DemoLeagueOptions o;
    o.folder = folder();
    o.key = key;
    o.force = true;
    // The program's settings, giving the key, mark the folder as the program's to the maker: a
    // league of another name under Sauvegarde does not.
    WriteFile(kLeagueSettingsName, "LeagueKey=" + key.toUtf8() + "\n");
    QString error;
    if (!MakeDemoLeague(o, &error))
        return error;
    auto db = LeagueDb::Open(DemoLeagueFilePath(o), o.key);
    if (!db)
        return QStringLiteral("la ligue de démonstration ne s'ouvre pas");
    ::Run.DatabasePath = DemoLeagueFilePath(o);
    ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + o.key;
    AdoptLeagueConnection(db);
    ::Run.MainDatabase = db;
    ::Run.UserTeam = o.team;
    InstallDeskPictures(folder());
    return QString();
}

// A file that cannot be opened and an empty one give the same result, so a test that must tell
// them apart has to check existence itself.
QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The league is made before the current run is closed, so a failure leaves that run as it was.
// Only the path and key are set here; no connection is opened or adopted.
QString OpenDemoLeagueRun(const DemoLeagueOptions& options)
{
    QString error;
    // An empty string means success to the caller, so a failure without a message is given one.
    if (!MakeDemoLeague(options, &error))
        return error.isEmpty() ? QStringLiteral("la ligue de démonstration n'a pas été faite") : error;
    CloseDatabases();
    ResetRunState();
    ::Run.AppFolder = options.folder;
    ::Run.DatabasePath = DemoLeagueFilePath(options);
    ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + options.key;
    ::Run.UserTeam = options.team;
    return QString();
}

namespace {
// The parent of every poller still waiting, itself owned by the application.
QObject* testLeaguePollers()
{
    // QPointer turns null when the application deletes the owner, so the next call makes a new one
    // instead of using a dangling pointer.
    static QPointer<QObject> owner;
    if (!owner)
        owner = new QObject(qApp);
    return owner;
}
}  // namespace

int StopPollers()
{
    // A poller that has acted is stopped and only waits for its deletion.
    int waiting = 0;
    // findChildren returns a separate list, so deleting the timers, which removes them from their
    // parent, does not disturb the loop.
    for (QTimer* timer : testLeaguePollers()->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
        waiting += timer->isActive() ? 1 : 0;
        delete timer;
    }
    return waiting;
}

// The first check comes one interval after the call, even if `ready` already holds, and needs a
// running event loop. Whatever the two functions refer to must live until the poller has acted or
// been stopped.
void WhenReady(std::function<bool()> ready, std::function<void()> act)
{
    auto* timer = new QTimer(testLeaguePollers());
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, ready, act] {
        if (!ready())
            return;
        // Stopped before acting because `act` may run an event loop of its own, where another tick
        // would run it again. Deletion is deferred because this code is still running from the
        // timer's own signal.
        timer->stop();
        timer->deleteLater();
        act();
    });
    timer->start();
}
