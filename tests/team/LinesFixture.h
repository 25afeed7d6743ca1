/*
 * Gives the line tests a league whose managed club is already set, with helpers that write a
 * skater's four line numbers and read them back from the table as one value to compare.
 */
#pragma once
#include "TestLeague.h"

#include <QString>
#include <array>
#include <ostream>

// A club's line values as one comparable row.
struct SkaterLines {
    int normal = 0, pp = 0, sh = 0, f = 0;
    // Compares the four numbers together, so a test that expects one change also proves the others
    // stayed as they were.
    bool operator==(const SkaterLines&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const SkaterLines& v)
{
    return os << "{" << v.normal << ", " << v.pp << ", " << v.sh << ", " << v.f << "}";
}

// The club the tests manage, and helpers to give it skaters and goalies.
class LinesLeague : public TestLeague {
public:
    static inline const QString Club = QStringLiteral("Montreal");

    LinesLeague()
    {
        ::Run.UserTeam = Club;
    }

    void Skater(const QString& nom, const QString& position, int overall, SkaterLines lines = {}, const Fields& more = {},
                const QString& team = Club)
    {
        Fields all{{QStringLiteral("Overall"), overall},   {QStringLiteral("LineNormal"), lines.normal},
                   {QStringLiteral("LinePP"), lines.pp},   {QStringLiteral("LineSH"), lines.sh},
                   {QStringLiteral("LineF"), lines.f}};
        // The caller's extra fields follow the five standard ones in the same insert.
        all.insert(all.end(), more.begin(), more.end());
        AddSkater(nom, team, position, all);
    }

    SkaterLines Lines(const QString& nom)
    {
        // Reads one column of the skater's row. A null column becomes 0, the same as the default
        // of SkaterLines.
        auto get = [&](const char* field) {
            return Get(QStringLiteral("tblJoueurs"), QString::fromLatin1(field), QStringLiteral("Nom = ?"), {nom}).toInt();
        };
        return {get("LineNormal"), get("LinePP"), get("LineSH"), get("LineF")};
    }

    int Bench(const QString& nom)
    {
        return Get(QStringLiteral("tblGardiens"), QStringLiteral("BenchPos"), QStringLiteral("Nom = ?"), {nom}).toInt();
    }
};
