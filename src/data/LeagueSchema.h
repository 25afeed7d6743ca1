#pragma once
// The league file's tables and fields as data: the one place that knows every
// column's exact name, type and default. The fixture builders, the demo-league
// maker and the checks on columns chosen by a name taken from the data all
// read it from here.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

enum class FieldKind { Text, Integer, Number, Boolean, Date };
struct FieldDef { QString name; FieldKind kind; QString defaultSql; }; // defaultSql: SQL literal, empty = no default
struct TableDef {
    QString name;
    std::vector<FieldDef> fields;
    QString primaryKey;        // a field that is INTEGER PRIMARY KEY (auto-numbered `NoAuto`), or empty
    QStringList uniqueKeys;    // fields with a UNIQUE index; an entry "A,B" is one index on both fields
    QStringList indexes;       // fields with a plain index; an entry "A,B" is one index on both fields
};
const std::vector<TableDef>& LeagueTables();          // every table of the league file
const TableDef* FindLeagueTable(const QString& name); // case-insensitive; nullptr when unknown
QStringList LeagueSchemaStatements();                 // CREATE TABLE and CREATE INDEX texts, in order
const QStringList& TeamKeys();                        // the 30 club keys, in the order "Order By Equipe" gives
// A club's short code, one per key of TeamKeys and no two alike ("MTL" for "Montreal", "CLB" for
// "Columbus"): the playoff bracket and the desk's logos both show it. The key is compared exactly,
// case included; nothing for a key outside the thirty clubs.
std::optional<QString> TeamShortCode(const QString& teamKey);
QString TeamColumnName(const QString& teamKey);       // column named after a club: "St.Louis" -> "StLouis", others unchanged (blanks kept)
