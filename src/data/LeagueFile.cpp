/*
 * Creates league files and supplies the alignment new leagues start with. Creation makes the
 * database, then writes the schema through the same connection, which is handed back only once the
 * schema is committed.
 */
#include "data/LeagueFile.h"
#include "data/LeagueSchema.h"

std::shared_ptr<LeagueDb> CreateLeagueFile(const QString& path, const QString& key)
{
    auto db = LeagueDb::Create(path, key);
    WriteLeagueSchema(*db);
    return db;
}

void WriteLeagueSchema(LeagueDb& db)
{
    // An exception from any statement leaves before the commit, so a partial schema is never
    // committed here.
    Transaction tx(db);
    for (const QString& statement : LeagueSchemaStatements())
        db.Exec(statement);
    tx.Commit();
}

const std::vector<ClubAlignment>& DefaultAlignment()
{
    // Built once, on the first call; later calls return the same 30 clubs, six divisions of five,
    // in the order added below.
    static const std::vector<ClubAlignment> clubs = [] {
        std::vector<ClubAlignment> v;
        auto add = [&v](const char* conf, const char* div, std::initializer_list<const char*> keys) {
            for (const char* k : keys)
                v.push_back({QString::fromUtf8(k), QString::fromUtf8(conf), QString::fromUtf8(div)});
        };
        add("East", "Atlantic", {"New Jersey", "NY Igloos", "NY Rockies", "Philadelphia", "Pittsburgh"});
        add("East", "NorthEast", {"Boston", "Buffalo", "Montreal", "Ottawa", "Toronto"});
        add("East", "SouthEast", {"Carolina", "Florida", "Tampa Bay", "Washington", "Winnipeg"});
        add("West", "Central", {"Chicago", "Columbus", "Detroit", "Nashville", "St.Louis"});
        add("West", "NorthWest", {"Calgary", "Colorado", "Edmonton", "Minnesota", "Vancouver"});
        add("West", "Pacific", {"Anaheim", "Dallas", "Los Angeles", "Phoenix", "San Jose"});
        return v;
    }();
    return clubs;
}
