#pragma once
// Every row of every table of a league, to tell whether two leagues are the same to the byte.
#include "platform/LeagueDb.h"
#include "platform/Recordset.h"

#include <gtest/gtest.h>

#include <sqlcipher/sqlite3.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstring>
#include <map>

using LeagueTableRows = std::map<QString, QList<QByteArray>>;

// Each table's rows in rowid order, each value with its type and exact bytes (a real number by its
// bits). Every text in `marks` (a folder's path, which leagues of two folders store apart) is
// written as one mark.
inline LeagueTableRows ReadLeagueTableRows(LeagueDb& db, const QList<QByteArray>& marks = {})
{
    LeagueTableRows dump;
    QStringList tables;
    for (Recordset rs = db.Query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
         !rs.IsEOF(); rs.MoveNext())
        tables << rs["name"].toString();
    for (const QString& table : tables) {
        QList<QByteArray>& rows = dump[table];
        const QByteArray sql = "SELECT * FROM \"" + table.toUtf8() + "\" ORDER BY rowid";
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db.handle(), sql.constData(), -1, &st, nullptr), SQLITE_OK) << sql.constData();
        while (sqlite3_step(st) == SQLITE_ROW) {
            QByteArray row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const int type = sqlite3_column_type(st, i);
                row += QByteArray::number(type) + ':';
                if (type == SQLITE_FLOAT) {
                    const double v = sqlite3_column_double(st, i);
                    char bits[sizeof v];
                    std::memcpy(bits, &v, sizeof v);
                    row += QByteArray(bits, sizeof v).toHex() + '(' + QByteArray::number(v, 'g', 17) + ')';
                } else if (type != SQLITE_NULL) {
                    QByteArray value(static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i));
                    for (const QByteArray& mark : marks)
                        value.replace(mark, "<dossier>");
                    row += value;
                }
                row += '|';
            }
            rows << row;
        }
        sqlite3_finalize(st);
    }
    return dump;
}

// Fails, naming the table and the first row that differs, unless both leagues hold the same rows.
inline void ExpectSameLeagueTableRows(const LeagueTableRows& expected, const LeagueTableRows& actual, const char* what)
{
    SCOPED_TRACE(what);
    ASSERT_GT(expected.size(), 20u);
    EXPECT_EQ(expected.size(), actual.size());
    for (const auto& [table, rows] : expected) {
        SCOPED_TRACE(table.toStdString());
        const auto it = actual.find(table);
        if (it == actual.end()) {
            ADD_FAILURE() << "table missing";
            continue;
        }
        EXPECT_EQ(rows.size(), it->second.size());
        for (qsizetype i = 0; i < std::min(rows.size(), it->second.size()); ++i)
            if (rows[i] != it->second[i]) {
                ADD_FAILURE() << "row " << i << " differs:\n  expected: " << rows[i].toStdString()
                              << "\n  actual:   " << it->second[i].toStdString();
                break;
            }
    }
}
