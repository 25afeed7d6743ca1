#include "engine/DraftPool.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "upkeep/PlayerGenerator.h"
#include "platform/Random.h"

#include <array>

namespace {

const std::array<const char*, 11> kDraftPoolGrades{"A+", "A", "A-", "B+", "B", "B-", "C+", "C", "C-", "D", "F"};

// The main slot keeps a failed query's error: the builder stops there rather than write on.
Recordset& draftPoolMain(const QString& sql)
{
    OpenLeagueQuery(sql);
    if (!Run.MainRecordset.Error().isEmpty())
        throw DbError(Run.MainRecordset.Error());
    return Run.MainRecordset;
}

void draftPoolAddRandom(int k)
{
    const DrawnName name = NameDraw(true);
    const QString height = HeightDraw();
    const QString weight = WeightDraw();
    const QString nationality = NationalityDraw(name.europeen);
    const int r = PercentRoll();
    const char* position = r < 22 ? "C" : r < 35 ? "LW" : r < 51 ? "RW" : r < 78 ? "D" : "G";
    static const std::array<const char*, 8> gradeFields{"EntrevParl", "EntrevEcrit", "Motiv", "Mature",
                                                        "Talent",     "Stress",      "Perform", "Global"};
    std::array<QString, 8> grades;
    for (size_t g = 0; g < grades.size(); ++g)
        grades[g] = ProspectGradeDraw(k);

    Recordset& pool = draftPoolMain(QStringLiteral("SELECT * FROM tblProspects WHERE 0"));
    pool.AddNew();
    pool.Set(QStringLiteral("Nom"), name.nom);
    pool.Set(QStringLiteral("Grandeur"), height);
    pool.Set(QStringLiteral("Poids"), weight);
    pool.Set(QStringLiteral("Age"), 18);
    pool.Set(QStringLiteral("Equipe"), QStringLiteral("NA"));
    pool.Set(QStringLiteral("Position"), QString::fromLatin1(position));
    pool.Set(QStringLiteral("Nationalite"), nationality);
    for (size_t g = 0; g < grades.size(); ++g)
        pool.Set(QString::fromLatin1(gradeFields[g]), grades[g]);
    pool.Update();
}

void draftPoolBuild(const QString& source, bool emptyFirst)
{
    // A builder stopped half-way would leave an ungraded, short pool: all of it or nothing.
    LeagueTransaction tx;
    if (emptyFirst)
        LeagueConnection()->Exec(QStringLiteral("DELETE FROM tblProspects"));

    // The source name is one of three fixed tables, never a value from the data.
    OpenLeagueQuery2(QStringLiteral("SELECT * FROM %1 ORDER BY NoAuto").arg(source));
    Recordset& list = Run.SecondRecordset;
    Recordset& pool = draftPoolMain(QStringLiteral("SELECT * FROM tblProspects WHERE 0"));
    for (int i = 0; i < list.RecordCount(); ++i, list.MoveNext()) {
        // Names are the people's keys: a name the pool already holds (the list repeating itself,
        // or a prospect kept from before) is copied once, and one a player of the league holds
        // (generated while the rosters were filled) not at all; the random prospects make up the
        // count.
        const Value nom = list[QStringLiteral("Nom")];
        if (LeagueConnection()->Scalar(QStringLiteral("SELECT (SELECT count(*) FROM tblProspects WHERE Nom = ?1) + "
                                                      "(SELECT count(*) FROM tblJoueurs WHERE Nom = ?1) + "
                                                      "(SELECT count(*) FROM tblGardiens WHERE Nom = ?1)"),
                                       {nom}).toInt() > 0)
            continue;
        pool.AddNew();
        for (const char* f : {"Nom", "Grandeur", "Poids", "Age", "Nationalite", "Position", "Talent"})
            pool.Set(QString::fromLatin1(f), list[QString::fromLatin1(f)]);
        pool.Set(QStringLiteral("Scout"), false);
        for (const char* f : {"DraftYear", "DraftRound", "DraftPos", "DraftOPos"})
            pool.Set(QString::fromLatin1(f), 0);
        pool.Update();
    }

    GradeProspects();

    const int n = draftPoolMain(QStringLiteral("SELECT NoAuto FROM tblProspects ORDER BY NoAuto")).RecordCount();
    // The counter runs from n to 320 inclusive: a short pool ends with 321 rows.
    constexpr int kLastCounter = 320;
    for (int k = n; k <= kLastCounter; ++k)
        draftPoolAddRandom(k);
    Run.QueryText = QStringLiteral("tblProspects");
    tx.Commit();
}

}  // namespace

QString ProspectGrade(int k, int r)
{
    using Bands = std::array<int, 10>;
    static const Bands top{10, 25, 40, 55, 70, 80, 85, 90, 94, 98};
    static const Bands second{5, 10, 15, 25, 35, 50, 65, 80, 90, 95};
    static const Bands third{3, 7, 12, 15, 25, 35, 50, 70, 90, 95};
    static const Bands fourth{2, 5, 8, 10, 15, 40, 60, 75, 90, 95};
    static const Bands last{2, 5, 8, 12, 16, 20, 30, 50, 70, 90};
    const Bands& bands = k < 10 ? top : k < 50 ? second : k < 100 ? third : k < 200 ? fourth : last;
    for (size_t i = 0; i < bands.size(); ++i)
        if (r < bands[i])
            return QString::fromLatin1(kDraftPoolGrades[i]);
    return QStringLiteral("F");
}

QString ProspectGradeDraw(int k) { return ProspectGrade(k, PercentRoll()); }

void GradeProspects()
{
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblProspects ORDER BY NoAuto"));
    Recordset& pool = Run.MainRecordset;
    if (!pool.Error().isEmpty())
        throw DbError(pool.Error());
    const int count = pool.RecordCount();
    for (int k = 1; k <= count; ++k) {
        pool.Edit();
        for (const char* f : {"EntrevParl", "EntrevEcrit", "Motiv", "Mature", "Stress", "Perform", "Global"})
            pool.Set(QString::fromLatin1(f), ProspectGradeDraw(k));
        pool.Set(QStringLiteral("Equipe"), QStringLiteral("NA"));
        pool.Update();
        pool.MoveNext();
    }
}

void BuildDraftPool() { draftPoolBuild(QStringLiteral("tblProspectOri"), false); }
void BuildDraftPool2008() { draftPoolBuild(QStringLiteral("tblProspectOri2008"), true); }
void BuildDraftPool2009() { draftPoolBuild(QStringLiteral("tblProspectOri2009"), true); }

void RegenerateDraftPool()
{
    LeagueConnection()->Exec(QStringLiteral("DELETE FROM tblProspects"));
    constexpr int kPoolSize = 320;
    for (int i = 1; i <= kPoolSize; ++i)
        draftPoolAddRandom(i);
}
