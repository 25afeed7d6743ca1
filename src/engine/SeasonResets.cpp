#include "engine/SeasonResets.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Random.h"

#include <QSet>
#include <QStringList>

#include <optional>

namespace {

// Sets the listed fields of every row of a table to one value; the names are this file's own,
// checked against the table and quoted.
void seasonResetsSet(const QString& table, const QStringList& fields, const Value& value, const QString& prefix = QString(),
                     const QSet<QString>* keep = nullptr)
{
    auto db = LeagueConnection();
    const QStringList columns = db->Columns(table);
    QStringList sets, differs;
    Params params, where;
    for (const QString& f : fields) {
        const QString name = prefix + f;
        if (!columns.contains(name, Qt::CaseInsensitive))
            continue;
        sets << QStringLiteral("\"%1\" = ?").arg(name);
        params.push_back(value);
        differs << QStringLiteral("\"%1\" IS NOT ?").arg(name);
        where.push_back(value);
    }
    // Rows already at the value are left alone: most players have no figure of the week to clear.
    if (sets.isEmpty())
        return;
    const QString set = sets.join(QStringLiteral(", ")), differ = differs.join(QStringLiteral(" OR "));
    if (!keep) {
        params.insert(params.end(), where.begin(), where.end());
        db->Exec(QStringLiteral("UPDATE \"%1\" SET %2 WHERE %3").arg(table, set, differ), params);
        return;
    }
    // The players named are written whole by the caller: only the others' rows are cleared.
    Recordset rows = db->Query(QStringLiteral("SELECT rowid AS ResetRow, Nom FROM \"%1\" WHERE %2").arg(table, differ), where);
    std::vector<qint64> clear;
    for (int i = 0; i < rows.RecordCount(); ++i, rows.MoveNext())
        if (!keep->contains(rows[QStringLiteral("Nom")].toString()))
            clear.push_back(rows[QStringLiteral("ResetRow")].toLongLong());
    const QString sql = QStringLiteral("UPDATE \"%1\" SET %2 WHERE rowid = ?").arg(table, set);
    params.push_back(Value());
    for (const qint64 row : clear) {
        params.back() = row;
        db->Exec(sql, params);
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

void seasonResetsPeriod(const QString& period, ResetPart part = ResetPart::All, const QSet<QString>* skatersKept = nullptr,
                        const QSet<QString>* goaliesKept = nullptr)
{
    // The three tables are cleared together. Inside a caller's transaction that transaction holds
    // them (it is rolled back with whatever throws out of here); a savepoint of their own would
    // copy, encrypted, every page they touch once more for nothing.
    std::optional<LeagueTransaction> tx;
    if (LeagueConnection()->TransactionDepth() == 0)
        tx.emplace();
    if (part != ResetPart::Clubs) {
        seasonResetsSet(QStringLiteral("tblJoueurs"),
                        {"Match", "Buts", "Passes", "Points", "PlusMinus", "PIM", "BAN", "BANA", "BDN", "BDNA", "BE", "BG", "BF", "Shots",
                         "Star"},
                        0, period, skatersKept);
        seasonResetsSet(QStringLiteral("tblGardiens"), {"Match", "Minutes", "BC", "MBA", "V", "D", "DF", "DP", "BCF", "BL", "Tirs", "PCT", "Star"},
                        0, period, goaliesKept);
    }
    if (part != ResetPart::Players)
        seasonResetsSet(QStringLiteral("tblTeam"),
                        {"Match", "V", "D", "DF", "DP", "Points", "BP", "BC", "VHome", "DHome", "NHome", "DPHome", "DFHome", "VAway",
                         "DAway", "NAway", "DPAway", "DFAway", "PPG", "PPGAtt", "PPPCT", "PPGA", "SHPCT"},
                        0, period);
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
    if (!m_due)
        return;
    m_due = false;
    seasonResetsPeriod(QStringLiteral("Week"), ResetPart::Players, &skatersWritten, &goaliesWritten);
}
void ResetMonthStats() { seasonResetsPeriod(QStringLiteral("Month")); }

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
