#pragma once
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/LeagueDb.h"

#include <QString>
#include <functional>
#include <QTemporaryDir>
#include <memory>
#include <utility>
#include <vector>

struct DemoLeagueOptions;

using Fields = std::vector<std::pair<QString, Value>>;

// A temporary program folder with its sub-folders and a league file built from the schema,
// opened as the run's league. Builders add the few rows a test needs; every column named is
// checked against the table, so a misspelt field fails the test instead of passing silently.
class TestLeague {
public:
    static constexpr const char* Key = "cle-des-tests";

    TestLeague();
    ~TestLeague();
    TestLeague(const TestLeague&) = delete;
    TestLeague& operator=(const TestLeague&) = delete;

    QString folder() const { return m_dir.path(); }
    QString path(const QString& relative) const;  // "/"- or "\"-separated, under the folder
    QString leaguePath() const { return m_leaguePath; }
    LeagueDb& db() { return *m_db; }

    // Rows
    qint64 Insert(const QString& table, const Fields& fields);
    int Update(const QString& table, const Fields& fields, const QString& where, const Params& params = {});
    Value Get(const QString& table, const QString& field, const QString& where, const Params& params = {});
    int Count(const QString& table, const QString& where = QString(), const Params& params = {});

    // League builders
    void AddTeam(const QString& equipe, const Fields& fields = {});
    void AddTeams(const Fields& fields = {});  // the 30 clubs of a new league
    void AddSkater(const QString& nom, const QString& equipe, const QString& position, const Fields& fields = {});
    void AddGoalie(const QString& nom, const QString& equipe, const Fields& fields = {});
    void AddGame(int noAuto, int round, const QString& home, const QString& away, bool done, const Fields& fields = {});
    void SetSettings(const Fields& fields);      // the single tblSettings row
    void SetLeagueInfos(const Fields& fields);   // the single tblMultiLeagueInfos row
    void SetExtraInfos(const Fields& fields);    // the single tblMultiExtraInfos row

    // The demo league of week 20 made in the folder (Montreal the user's club) and opened as the
    // run's league in place of the test's own, with the desk's pictures installed: what a
    // screen shows the manager. Returns the maker's or the opening's message, empty on success.
    QString UseDemoLeague(const QString& key);

    // Writes a file under the folder (parents created), bytes as given.
    void WriteFile(const QString& relative, const QByteArray& bytes);

private:
    void checkColumns(const QString& table, const Fields& fields);
    void upsertSingle(const QString& table, const Fields& fields);

    QTemporaryDir m_dir;
    QString m_leaguePath;
    std::shared_ptr<LeagueDb> m_db;
};

// The bytes of a file as they lie on disk; empty when it cannot be read.
QByteArray FileBytes(const QString& path);

// Makes the demo league of `options` and points a fresh run state at it as the desk opens a league:
// the program folder, the league file and its key, the manager's club. Empty when done, else the
// maker's message.
QString OpenDemoLeagueRun(const DemoLeagueOptions& options);

// Polls until `ready` holds, then runs `act` once, from the event loop. A poller whose moment never
// came ends with its test (the test main stops them all when a test ends): left running, it would
// act on the next test's windows with references to a finished test's variables.
void WhenReady(std::function<bool()> ready, std::function<void()> act);
// Stops and destroys every poller still waiting; returns how many there were.
int StopPollers();
