#include "engine/SeasonResets.h"

#include "data/LeagueCells.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Random.h"

#include <sqlcipher/sqlite3.h>

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace {

// The listed fields of a table, each with `prefix`, that the table has (the names are this file's
// own, checked against the table and quoted); and the test that a row holds something else than
// `value` in one of them, with its values.
struct ResetFields {
    QStringList names;
    QString differ;
    Params where;
};

ResetFields seasonResetsFields(LeagueDb& db, const QString& table, const QStringList& fields, const Value& value,
                               const QString& prefix = QString())
{
    const QStringList columns = db.Columns(table);
    ResetFields out;
    QStringList differs;
    for (const QString& f : fields) {
        const QString name = prefix + f;
        if (!columns.contains(name, Qt::CaseInsensitive))
            continue;
        out.names << name;
        differs << QStringLiteral("\"%1\" IS NOT ?").arg(name);
        out.where.push_back(value);
    }
    out.differ = differs.join(QStringLiteral(" OR "));
    return out;
}

// Sets the listed fields of every row of a table to one value.
void seasonResetsSet(const QString& table, const QStringList& fields, const Value& value, const QString& prefix = QString())
{
    auto db = LeagueConnection();
    const ResetFields reset = seasonResetsFields(*db, table, fields, value, prefix);
    // Rows already at the value are left alone: most players have no figure of the week to clear.
    if (reset.names.isEmpty())
        return;
    QStringList sets;
    Params params;
    for (const QString& name : reset.names) {
        sets << QStringLiteral("\"%1\" = ?").arg(name);
        params.push_back(value);
    }
    params.insert(params.end(), reset.where.begin(), reset.where.end());
    db->Exec(QStringLiteral("UPDATE \"%1\" SET %2 WHERE %3").arg(table, sets.join(QStringLiteral(", ")), reset.differ), params);
}

// Zeroes the figures of each period given on the players' rows where one of them is not zero, but
// on the rows of the players named: the caller writes those whole.
void seasonResetsRelease(const QString& table, const std::vector<ResetFields>& periods, const QSet<QString>& keep)
{
    LeagueDb& db = *LeagueConnection();
    QStringList tests;
    Params where;
    for (const ResetFields& p : periods) {
        if (p.names.isEmpty())
            continue;
        tests << QStringLiteral("(%1)").arg(p.differ);
        where.insert(where.end(), p.where.begin(), p.where.end());
    }
    if (tests.isEmpty())
        return;
    // Each row to clear with the periods it needs cleared, as a mask: a row is written once, with
    // the figures of those periods only. A test in the select list stops at its first figure
    // not at zero as the filter does (CASE, not a bare OR, which reads every figure).
    QStringList masks;
    Params rowParams;
    if (tests.size() > 1) {
        for (const QString& t : tests)
            masks << QStringLiteral(", CASE WHEN %1 THEN 1 ELSE 0 END").arg(t);
        rowParams = where;
    }
    rowParams.insert(rowParams.end(), where.begin(), where.end());
    const QString sql = QStringLiteral("SELECT rowid, Nom%2 FROM \"%1\" WHERE %3").arg(table, masks.join(QString()), tests.join(QStringLiteral(" OR ")));
    std::map<unsigned, std::vector<qint64>> clear;
    {
        sqlite3_stmt* st = db.Prepare(sql.toUtf8());
        struct Reset {
            sqlite3_stmt* st;
            ~Reset() { sqlite3_reset(st); }
        } reset{st};
        db.Bind(st, rowParams);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            if (keep.contains(LeagueCell(st, 1).toString()))
                continue;
            unsigned mask = tests.size() > 1 ? 0 : 1;
            for (int i = 0; i < masks.size(); ++i)
                if (sqlite3_column_int(st, 2 + i) != 0)
                    mask |= 1u << i;
            clear[mask].push_back(sqlite3_column_int64(st, 0));
        }
        if (rc != SQLITE_DONE)
            db.Fail(QStringLiteral("Requête interrompue"), sql);
    }
    // A few rows a statement, the list always as long (the last row repeated): one statement text
    // for every batch.
    constexpr size_t kBatch = 32;
    const QString marks = QStringList(int(kBatch), QStringLiteral("?")).join(QStringLiteral(", "));
    for (const auto& [mask, rows] : clear) {
        QStringList sets;
        Params params;
        int bit = 0;
        for (const ResetFields& p : periods) {
            if (p.names.isEmpty())
                continue;
            if (mask & (1u << bit++))
                for (qsizetype i = 0; i < p.names.size(); ++i) {
                    sets << QStringLiteral("\"%1\" = ?").arg(p.names[i]);
                    params.push_back(p.where[size_t(i)]);
                }
        }
        const QString update = QStringLiteral("UPDATE \"%1\" SET %2 WHERE rowid IN (%3)").arg(table, sets.join(QStringLiteral(", ")), marks);
        const size_t first = params.size();
        params.resize(first + kBatch);
        for (size_t at = 0; at < rows.size(); at += kBatch) {
            for (size_t i = 0; i < kBatch; ++i)
                params[first + i] = rows[std::min(at + i, rows.size() - 1)];
            db.Exec(update, params);
        }
    }
}

QStringList seasonResetsSeries(const QString& stem, int first, int last)
{
    QStringList out;
    for (int i = first; i <= last; ++i)
        out << stem + QString::number(i);
    return out;
}

enum class ResetPart { All, Players, Clubs };

const QStringList kSkaterFigures{"Match", "Buts", "Passes", "Points", "PlusMinus", "PIM", "BAN", "BANA",
                                 "BDN",   "BDNA", "BE",     "BG",     "BF",        "Shots", "Star"};
const QStringList kGoalieFigures{"Match", "Minutes", "BC", "MBA", "V", "D", "DF", "DP", "BCF", "BL", "Tirs", "PCT", "Star"};

void seasonResetsPeriod(const QString& period, ResetPart part = ResetPart::All)
{
    // The three tables are cleared together. Inside a caller's transaction that transaction holds
    // them (it is rolled back with whatever throws out of here); a savepoint of their own would
    // copy, encrypted, every page they touch once more for nothing.
    std::optional<LeagueTransaction> tx;
    if (LeagueConnection()->TransactionDepth() == 0)
        tx.emplace();
    if (part != ResetPart::Clubs) {
        seasonResetsSet(QStringLiteral("tblJoueurs"), kSkaterFigures, 0, period);
        seasonResetsSet(QStringLiteral("tblGardiens"), kGoalieFigures, 0, period);
    }
    if (part != ResetPart::Players)
        seasonResetsSet(QStringLiteral("tblTeam"),
                        {"Match", "V", "D", "DF", "DP", "Points", "BP", "BC", "VHome", "DHome", "NHome", "DPHome", "DFHome", "VAway",
                         "DAway", "NAway", "DPAway", "DFAway", "PPG", "PPGAtt", "PPPCT", "PPGA", "SHPCT"},
                        0, period);
}

// The players' figures of the periods held, cleared on every row but those of the players named.
void seasonResetsReleasePlayers(const QStringList& periods, const QSet<QString>& skatersKept, const QSet<QString>& goaliesKept)
{
    std::optional<LeagueTransaction> tx;
    auto db = LeagueConnection();
    if (db->TransactionDepth() == 0)
        tx.emplace();
    for (const bool goalies : {false, true}) {
        const QString table = goalies ? QStringLiteral("tblGardiens") : QStringLiteral("tblJoueurs");
        std::vector<ResetFields> fields;
        for (const QString& period : periods)
            fields.push_back(seasonResetsFields(*db, table, goalies ? kGoalieFigures : kSkaterFigures, 0, period));
        seasonResetsRelease(table, fields, goalies ? goaliesKept : skatersKept);
    }
}

HeldWeekReset* heldWeekReset = nullptr;

}  // namespace

void ResetStandings()
{
    LeagueTransaction tx;
    QStringList zero{"Match", "V", "D", "DF", "DP", "Points", "BP", "BC"};
    for (int i = 1; i <= 5; ++i)
        zero << QStringLiteral("BP%1").arg(i) << QStringLiteral("BC%1").arg(i);
    zero << seasonResetsSeries(QStringLiteral("DiffBPBC"), 1, 5);
    zero << QStringList{"VHome", "DHome", "NHome", "DPHome", "DFHome", "VAway", "DAway", "NAway", "DPAway", "DFAway",
                        "PPG",   "PPGAtt", "PPPCT", "PPGA", "PPAAtt", "SHPCT", "ShotsFor", "ShotsForGame", "ShotsAgainst",
                        "ShotsAgainstGame", "SequenceNum", "SequenceStyle"};
    seasonResetsSet(QStringLiteral("tblTeam"), zero, 0);
    seasonResetsSet(QStringLiteral("tblTeam"), seasonResetsSeries(QStringLiteral("Seq"), 1, 10), QStringLiteral("Nil"));
}

void ResetWeekStats()
{
    if (heldWeekReset) {
        heldWeekReset->m_due = true;
        seasonResetsPeriod(QStringLiteral("Week"), ResetPart::Clubs);
        return;
    }
    seasonResetsPeriod(QStringLiteral("Week"));
}

HeldWeekReset::HeldWeekReset() : m_outer(heldWeekReset) { heldWeekReset = this; }

HeldWeekReset::~HeldWeekReset() { heldWeekReset = m_outer; }

void HeldWeekReset::release(const QSet<QString>& skatersWritten, const QSet<QString>& goaliesWritten)
{
    if (heldWeekReset == this)
        heldWeekReset = m_outer;
    QStringList periods;
    if (m_due)
        periods << QStringLiteral("Week");
    if (m_monthDue)
        periods << QStringLiteral("Month");
    m_due = m_monthDue = false;
    // A row with both periods to clear is written once.
    if (!periods.isEmpty())
        seasonResetsReleasePlayers(periods, skatersWritten, goaliesWritten);
}

void ResetMonthStats()
{
    if (heldWeekReset) {
        heldWeekReset->m_monthDue = true;
        seasonResetsPeriod(QStringLiteral("Month"), ResetPart::Clubs);
        return;
    }
    seasonResetsPeriod(QStringLiteral("Month"));
}

void StartSeasonFinances()
{
    LeagueTransaction tx;
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblTeam ORDER BY Equipe LIMIT 30"));
    Recordset& rows = Run.MainRecordset;
    for (int i = 0; i < rows.RecordCount(); ++i, rows.MoveNext()) {
        rows.Edit();
        rows.Set(QStringLiteral("ActifInitial"), rows[QStringLiteral("Actif")]);
        rows.Set(QStringLiteral("PassifInitial"), rows[QStringLiteral("Passif")]);
        for (const char* f : {"RevBillets", "RevBiere", "RevHotDogs", "RevConc", "RevAcces"})
            rows.Set(QString::fromLatin1(f), 0);
        rows.Update();
    }
}

void SplitRoundExpenses()
{
    LeagueTransaction tx;
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblTeam ORDER BY Equipe LIMIT 30"));
    Recordset& rows = Run.MainRecordset;
    for (int i = 0; i < rows.RecordCount(); ++i, rows.MoveNext()) {
        const double r = RoundHalfEven(rows[QStringLiteral("PasSalaireRes")].toDouble() / 90.0);
        const double e = RoundHalfEven(rows[QStringLiteral("PasEmploy")].toDouble() / 118.0);
        const double b = RoundHalfEven(rows[QStringLiteral("PasBail")].toDouble() / 118.0);
        const double t = RoundHalfEven(rows[QStringLiteral("PasTax")].toDouble() / 118.0);
        double charge = e + b + t;
        rows.Edit();
        if (Run.CurrentRound <= 90) {
            const float salaries = float(RoundHalfEven(rows[QStringLiteral("SalaryMassOV")].toDouble() / 90.0));
            rows.Set(QStringLiteral("PasSalaire"), salaries);
            rows.Set(QStringLiteral("PasSalaireResSplit"), r);
            charge += double(salaries) + r;
        } else {
            rows.Set(QStringLiteral("PasSalaire"), 0);
            rows.Set(QStringLiteral("PasSalaireResSplit"), 0);
        }
        rows.Set(QStringLiteral("PasEmploySplit"), e);
        rows.Set(QStringLiteral("PasBailSplit"), b);
        rows.Set(QStringLiteral("PasTaxSplit"), t);
        const double passif = rows[QStringLiteral("Passif")].toDouble() + charge;
        rows.Set(QStringLiteral("Passif"), passif);
        rows.Set(QStringLiteral("Balance"), rows[QStringLiteral("Actif")].toDouble() - passif);
        rows.Update();
    }
}

void ClearGameLog()
{
    LeagueConnection()->Exec(QStringLiteral("UPDATE tblGameLog SET Joueur = 'None', GameLog = 'None', Equipe = 'None', NoGame = 0, "
                                            "But1 = 0, But2 = 0, But3 = 0, But4 = 0, ButTotal = 0"));
}

void ClearFASignings() { LeagueConnection()->Exec(QStringLiteral("DELETE FROM tblFASignings")); }

void ResetScouts()
{
    // The first three rows as stored, whichever clubs they belong to; fewer rows: those there are.
    LeagueTransaction tx;
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblScouts LIMIT 3"));
    Recordset& rows = Run.MainRecordset;
    for (int i = 0; i < rows.RecordCount(); ++i, rows.MoveNext()) {
        rows.Edit();
        rows.Set(QStringLiteral("Actif"), false);
        rows.Set(QStringLiteral("Joueur"), QStringLiteral("NA"));
        rows.Set(QStringLiteral("Pays"), QStringLiteral("NA"));
        rows.Set(QStringLiteral("Duree"), 0);
        rows.Update();
    }
}
