#pragma once
#include "platform/LeagueDb.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

// What a kill of the desk would leave on disk, taken after each statement the league connection
// completes: a copy of the folder that holds the league file, with its rollback journal while a
// transaction is open and the other files beside it (identity files). Copy 0 is the folder as
// it was before the first statement. Opening a copy's league rolls back what an unfinished
// transaction had written, as the next start does after a kill. Each copy is laid out as a
// program folder: <copy>/<folder's name>/..., with each of the folders `besides` (other folders the
// writer writes, such as the actions file's) as <copy>/<its name>/...
class KillPoints {
public:
    KillPoints(LeagueDb& db, const QString& folder, const QStringList& besides = {})
        : m_db(db), m_folder(folder), m_besides(besides)
    {
        take();
        sqlite3_trace_v2(m_db.handle(), SQLITE_TRACE_PROFILE, &KillPoints::onStatement, this);
    }
    ~KillPoints() { stop(); }
    KillPoints(const KillPoints&) = delete;
    KillPoints& operator=(const KillPoints&) = delete;

    // Takes the last copy (what the writer left once done) and stops watching.
    void stop()
    {
        if (m_stopped)
            return;
        m_stopped = true;
        sqlite3_trace_v2(m_db.handle(), 0, nullptr, nullptr);
        take();
    }
    int count() const { return m_count; }
    // The statement after which copy k was taken (empty for the copy before the first, and for
    // the last one taken by stop()).
    QString statement(int k) const { return k > 0 && k <= m_statements.size() ? m_statements[k - 1] : QString(); }
    QString programFolder(int k) const { return m_out.filePath(QString::number(k)); }
    QString copyOf(int k, const QString& fileName) const
    {
        return QDir(programFolder(k)).filePath(QFileInfo(m_folder).fileName() + QLatin1Char('/') + fileName);
    }

private:
    static int onStatement(unsigned, void* self, void* statement, void*)
    {
        auto* kills = static_cast<KillPoints*>(self);
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        kills->m_statements << QString::fromUtf8(sql ? sql : "");
        kills->take();
        return 0;
    }
    void take()
    {
        const QString copy = programFolder(m_count++);
        for (const QString& folder : QStringList{m_folder} + m_besides) {
            const QDir to(QDir(copy).filePath(QFileInfo(folder).fileName()));
            QDir().mkpath(to.path());
            for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
                QFile::copy(f.filePath(), to.filePath(f.fileName()));
        }
    }

    LeagueDb& m_db;
    QString m_folder;
    QStringList m_besides;
    QTemporaryDir m_out;
    int m_count = 0;
    QStringList m_statements;
    bool m_stopped = false;
};

// Every row of every table, in rowid order: two leagues with the same text hold the same rows.
inline QString LeagueRows(LeagueDb& db)
{
    QString out;
    Recordset tables = db.Query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                               "'sqlite%' ORDER BY name"));
    QStringList names;
    for (; !tables.IsEOF(); tables.MoveNext())
        names << tables[QStringLiteral("name")].toString();
    for (const QString& table : names) {
        out += QStringLiteral("[%1]\n").arg(table);
        QString quoted = table;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        Recordset rows = db.Query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(quoted));
        for (; !rows.IsEOF(); rows.MoveNext()) {
            for (int i = 0; i < rows.FieldCount(); ++i)
                out += rows.Field(rows.FieldName(i)).toString() + QLatin1Char('|');
            out += QLatin1Char('\n');
        }
    }
    return out;
}

// Runs the writer and checks that a kill after any statement it ran leaves the league file
// either as it was before or as the writer left it, never in between.
inline void ExpectWholeAtEveryKill(LeagueDb& db, const QString& key, const std::function<void()>& writer)
{
    const QString before = LeagueRows(db);
    KillPoints kills(db, QFileInfo(db.Path()).absolutePath());
    writer();
    kills.stop();
    const QString after = LeagueRows(db);
    EXPECT_NE(before, after) << "the writer changed nothing";
    for (int k = 0; k < kills.count(); ++k) {
        auto copy = LeagueDb::Open(kills.copyOf(k, QFileInfo(db.Path()).fileName()), key);
        const QString rows = LeagueRows(*copy);
        EXPECT_TRUE(rows == before || rows == after) << "killed after statement " << k << " of " << kills.count() - 1;
    }
}
