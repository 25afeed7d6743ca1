#include "engine/SeasonResets.h"
#include "platform/QueryRows.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/LaunchValues.h"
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

// The same few lists are asked for every week: each kept with the table's columns it was made
// from, and made again when those change.
struct ResetFieldsMade {
    QString table, prefix;
    QStringList fields, columns;
    Value value;
    ResetFields reset;
};
std::vector<ResetFieldsMade> resetFieldsMade;
const LaunchReset resetFieldsMadeAtLaunch([] { resetFieldsMade.clear(); });

ResetFields seasonResetsFields(LeagueDb& db, const QString& table, const QStringList& fields, const Value& value,
                               const QString& prefix = QString())
{
    std::vector<ResetFieldsMade>& made = resetFieldsMade;
    const QStringList columns = db.Columns(table);
    for (const ResetFieldsMade& m : made)
        if (m.table == table && m.prefix == prefix && m.fields == fields && m.columns == columns
            && m.value == value && m.value.type() == value.type())
            return m.reset;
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
    if (made.size() >= 32)
        made.clear();
    made.push_back({table, prefix, fields, columns, value, out});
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

ResetFields seasonResetsPlayerFields(LeagueDb& db, bool goalies, const QString& period)
{
    return seasonResetsFields(db, goalies ? QStringLiteral("tblGardiens") : QStringLiteral("tblJoueurs"),
                              goalies ? kGoalieFigures : kSkaterFigures, 0, period);
}

// A held player's row to clear: his name as read and the periods to clear (a bit each, in the
// order of the periods held).
struct HeldRow {
    QString nom;
    unsigned periods = 0;
};
using HeldRows = std::map<qint64, HeldRow>;

// The rows of a players' table with a figure not at zero in one of the periods of `which`, read
// once for all of them.
void seasonResetsFind(LeagueDb& db, const QString& table, const std::vector<ResetFields>& periods, unsigned which, HeldRows& rows)
{
    QStringList tests, masks;
    Params where;
    std::vector<unsigned> bits;
    for (size_t i = 0; i < periods.size(); ++i) {
        if (!(which & (1u << i)) || periods[i].names.isEmpty())
            continue;
        tests << QStringLiteral("(%1)").arg(periods[i].differ);
        where.insert(where.end(), periods[i].where.begin(), periods[i].where.end());
        bits.push_back(1u << i);
    }
    if (tests.isEmpty())
        return;
    // With more than one period, the row says which: a CASE stops at the first figure not at zero
    // as the filter does (a bare OR would read every figure).
    Params params;
    if (tests.size() > 1) {
        for (const QString& t : tests)
            masks << QStringLiteral(", CASE WHEN %1 THEN 1 ELSE 0 END").arg(t);
        params = where;
    }
    params.insert(params.end(), where.begin(), where.end());
    const QString sql = QStringLiteral("SELECT rowid, Nom%2 FROM \"%1\" WHERE %3").arg(table, masks.join(QString()), tests.join(QStringLiteral(" OR ")));
    WalkQuery(db, sql.toUtf8(), params, [&](sqlite3_stmt* st) {
        HeldRow& row = rows[sqlite3_column_int64(st, 0)];
        row.nom = QueryCell(st, 1).toString();
        for (size_t i = 0; i < bits.size(); ++i)
            if (bits.size() == 1 || sqlite3_column_int(st, 2 + int(i)) != 0)
                row.periods |= bits[i];
    });
}

// Zeroes the figures of their periods on the rows given but those of the players named (the caller
// writes them whole), where one of those figures is still not at zero. A row is written once, with
// the figures of its periods only.
void seasonResetsClear(LeagueDb& db, const QString& table, const std::vector<ResetFields>& periods, const HeldRows& rows,
                       const QSet<QString>& keep)
{
    std::map<unsigned, std::vector<qint64>> clear;
    for (const auto& [rowid, row] : rows)
        if (row.periods != 0 && !keep.contains(row.nom))
            clear[row.periods].push_back(rowid);
    // A few rows a statement, the list always as long (the last row repeated): one statement text
    // for every batch.
    constexpr size_t kBatch = 32;
    const QString marks = QStringList(int(kBatch), QStringLiteral("?")).join(QStringLiteral(", "));
    for (const auto& [mask, rowids] : clear) {
        QStringList sets, tests;
        Params values, where;
        for (size_t p = 0; p < periods.size(); ++p) {
            if (!(mask & (1u << p)) || periods[p].names.isEmpty())
                continue;
            for (qsizetype i = 0; i < periods[p].names.size(); ++i) {
                sets << QStringLiteral("\"%1\" = ?").arg(periods[p].names[i]);
                values.push_back(periods[p].where[size_t(i)]);
            }
            tests << QStringLiteral("(%1)").arg(periods[p].differ);
            where.insert(where.end(), periods[p].where.begin(), periods[p].where.end());
        }
        if (sets.isEmpty())
            continue;
        const QString update = QStringLiteral("UPDATE \"%1\" SET %2 WHERE rowid IN (%3) AND (%4)")
                                   .arg(table, sets.join(QStringLiteral(", ")), marks, tests.join(QStringLiteral(" OR ")));
        const size_t first = values.size();
        values.resize(first + kBatch);
        values.insert(values.end(), where.begin(), where.end());
        for (size_t at = 0; at < rowids.size(); at += kBatch) {
            for (size_t i = 0; i < kBatch; ++i)
                values[first + i] = rowids[std::min(at + i, rowids.size() - 1)];
            db.Exec(update, values);
        }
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

const QString kHeldPeriods[] = {QStringLiteral("Week"), QStringLiteral("Month")};

// A period's reset asked for: under a hold, the clubs' at once and the players' due, with the
// rows to clear its caller found, table by table (none given: the release reads the table).
struct HeldWeekResetAccess {
    static void ask(size_t period, const std::vector<PeriodFigureRows>* known)
    {
        if (!heldWeekReset) {
            seasonResetsPeriod(kHeldPeriods[period]);
            return;
        }
        HeldWeekReset::Held& held = heldWeekReset->m_held[period];
        held.due = true;
        for (const bool goalies : {false, true}) {
            const PeriodFigureRows* found = nullptr;
            if (known)
                for (const PeriodFigureRows& k : *known)
                    if (k.goalies == goalies)
                        found = &k;
            if (found)
                held.rows[goalies].insert(held.rows[goalies].end(), found->rows.begin(), found->rows.end());
            else
                held.unread[goalies] = true;
        }
        seasonResetsPeriod(kHeldPeriods[period], ResetPart::Clubs);
    }
};

void ResetWeekStats() { HeldWeekResetAccess::ask(0, nullptr); }
void ResetWeekStats(const std::vector<PeriodFigureRows>& known) { HeldWeekResetAccess::ask(0, &known); }
void ResetMonthStats() { HeldWeekResetAccess::ask(1, nullptr); }
void ResetMonthStats(const std::vector<PeriodFigureRows>& known) { HeldWeekResetAccess::ask(1, &known); }

QString PeriodFiguresTest(bool goalies, const QString& period, Params& values)
{
    const ResetFields fields = seasonResetsPlayerFields(*LeagueConnection(), goalies, period);
    if (fields.names.isEmpty())
        return QStringLiteral("0");
    values.insert(values.end(), fields.where.begin(), fields.where.end());
    return QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(fields.differ);
}

HeldWeekReset::HeldWeekReset() : m_outer(heldWeekReset) { heldWeekReset = this; }

HeldWeekReset::~HeldWeekReset() { heldWeekReset = m_outer; }

void HeldWeekReset::release(const QSet<QString>& skatersWritten, const QSet<QString>& goaliesWritten)
{
    if (heldWeekReset == this)
        heldWeekReset = m_outer;
    Held held[2];
    std::swap(held, m_held);
    if (!held[0].due && !held[1].due)
        return;
    std::optional<LeagueTransaction> tx;
    auto db = LeagueConnection();
    if (db->TransactionDepth() == 0)
        tx.emplace();
    for (const bool goalies : {false, true}) {
        std::vector<ResetFields> periods;
        HeldRows rows;
        unsigned unread = 0, due = 0;
        for (size_t p = 0; p < 2; ++p) {
            periods.push_back(seasonResetsPlayerFields(*db, goalies, kHeldPeriods[p]));
            if (!held[p].due)
                continue;
            due |= 1u << p;
            if (held[p].unread[goalies])
                unread |= 1u << p;
            else
                for (const auto& [rowid, nom] : held[p].rows[goalies]) {
                    HeldRow& row = rows[rowid];
                    row.nom = nom;
                    row.periods |= 1u << p;
                }
        }
        const QString table = goalies ? QStringLiteral("tblGardiens") : QStringLiteral("tblJoueurs");
        // A period whose rows no caller gave: the table is read here, for every period due.
        if (unread)
            seasonResetsFind(*db, table, periods, due, rows);
        seasonResetsClear(*db, table, periods, rows, goalies ? goaliesWritten : skatersWritten);
    }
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
