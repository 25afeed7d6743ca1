/*
 * Manages a club's scouts and the reports it holds on prospects. A scout's job lives in his
 * tblScouts row, which AssignScout and RecallScout rewrite and ScoutLines shows; holding a report
 * is a yes/no column of tblProspects that belongs to the club. HoldsScoutReport reads that column
 * both for the list lines and before the report window opens. The functions that change a scout
 * take his index from 0 in NoAuto order, the order ScoutLines uses.
 */
#include "contracts/Scouting.h"

#include "data/LeagueQuery.h"
#include "data/LeagueSchema.h"
#include "data/StatsQuery.h"
#include "data/RunState.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "platform/Dialogs.h"
#include "platform/EngineOrder.h"

#include <QWidget>

#include <utility>

namespace {

// The club's scouts in NoAuto order, on the one at `index`; throws when he is missing.
Recordset scoutingScoutAt(const QString& team, int index)
{
    Recordset rs = LeagueConnection()->Query(
        QStringLiteral("SELECT * FROM tblScouts WHERE Equipe = ? ORDER BY NoAuto"), {team});
    // Steps `index` rows from the first and stops early when the rows run out, which the next test
    // then reports. The message counts from 1: index 2 is "L'éclaireur 3".
    for (int i = 0; i < index && rs.HasCurrent(); ++i)
        rs.MoveNext();
    if (!rs.HasCurrent())
        throw DbError(QStringLiteral("L'éclaireur %1 de %2 est introuvable.").arg(index + 1).arg(team));
    return rs;
}

}  // namespace

std::optional<QString> TeamReportColumn(const QString& team)
{
    // The club's name is first turned into a column name, then matched against the real columns;
    // the table's own spelling is returned, so callers can use it to read a row.
    const QString column = TeamColumnName(team);
    const QStringList real = LeagueConnection()->Columns(QStringLiteral("tblProspects"));
    // Named as the engine names a column: A to Z without case, every other letter as it is.
    for (const QString& c : real)
        if (EngineSameKey(c, column))
            return c;
    return std::nullopt;
}

bool HoldsScoutReport(const Recordset& prospect, const QString& team)
{
    const std::optional<QString> column = TeamReportColumn(team);
    // The order of the tests matters: the column is used only once it is known to exist, in the
    // table and then in this recordset. A club without a column counts as holding no report.
    return column && prospect.HasField(*column) && prospect[*column].toBool();
}

std::optional<int> ScoutingGamesByNationality(const QString& nationalite, bool scoutWasBusy)
{
    static const std::pair<const char*, int> games[] = {
        {"Austria", 15}, {"Belarus", 10},  {"Canada", 3},   {"Czech Republic", 8}, {"Finland", 10},
        {"Germany", 12}, {"Hungary", 12},  {"Kazakstan", 15}, {"Norway", 8},       {"Poland", 11},
        {"Russia", 11},  {"Slovakia", 8},  {"Sweden", 10},  {"Switzerland", 10},   {"Ukraine", 11},
        {"USA", 5},
    };
    // Latvia is the one country whose count depends on `scoutWasBusy`, so it is settled before the
    // table.
    if (nationalite == QLatin1String("Latvia"))
        return scoutWasBusy ? 10 : 15;
    for (const auto& [country, n] : games)
        if (nationalite == QLatin1String(country))
            return n;
    return std::nullopt;
}

qint64 DraftRankBase()
{
    // The base turns NoAuto into a rank from 1: if the first prospect has NoAuto 301, the base is
    // 300 and number 305 ranks 5. A gap in NoAuto stays a gap in the ranks.
    Recordset rs = LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblProspects ORDER BY NoAuto"));
    return rs.HasCurrent() ? rs[QStringLiteral("NoAuto")].toLongLong() - 1 : 0;
}

QStringList ScoutLines(const QString& team)
{
    Recordset rs = LeagueConnection()->Query(
        QStringLiteral("SELECT * FROM tblScouts WHERE Equipe = ? ORDER BY NoAuto"), {team});
    QStringList lines;
    // Gives three lines whatever the table holds: a missing scout reads as inactive, and rows
    // after the third are not shown.
    for (int i = 1; i <= 3; ++i) {
        QString line = QStringLiteral("Éclaireur %1 ").arg(i);
        if (rs.HasCurrent() && rs[QStringLiteral("Actif")].toBool())
            line += QStringLiteral("(Analyse ") + rs[QStringLiteral("Joueur")].toString() + QStringLiteral(", ")
                    + rs[QStringLiteral("Pays")].toString() + QStringLiteral(" pendant ")
                    + PlainFigure(rs[QStringLiteral("Duree")]) + QStringLiteral(" matchs)");
        else
            line += QStringLiteral("(Inactif)");
        lines << line;
        // Moves on only from an existing row, so a club with fewer than three scouts can still
        // fill the remaining lines.
        if (rs.HasCurrent())
            rs.MoveNext();
    }
    return lines;
}

QString ProspectLine(const Recordset& prospect, qint64 rankBase, const QString& team)
{
    return QStringList{QString::number(prospect[QStringLiteral("NoAuto")].toLongLong() - rankBase) + QStringLiteral(". ")
                           + prospect[QStringLiteral("Nom")].toString(),
                       prospect[QStringLiteral("Position")].toString(), prospect[QStringLiteral("Grandeur")].toString(),
                       prospect[QStringLiteral("Poids")].toString(), prospect[QStringLiteral("Nationalite")].toString(),
                       HoldsScoutReport(prospect, team) ? QStringLiteral("Oui") : QStringLiteral("Non")}
        .join(QLatin1Char('\t'));
}

QString ProspectLineName(const QString& line)
{
    // Undoes the start of ProspectLine, "12. <Nom>" and a TAB. Only the first blank is skipped,
    // the one after the number, so blanks inside the name are kept.
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    const QString rest = blank < 0 ? line : line.mid(blank + 1);
    const qsizetype tab = rest.indexOf(QLatin1Char('\t'));
    return tab < 0 ? rest : rest.left(tab);
}

void AssignScout(const QString& team, int index, const QString& nom, const QString& pays, int games)
{
    LeagueTransaction tx;
    // Throws when the club has no scout at this index, before anything is written. A scout already
    // at work is not refused: his former job is overwritten.
    Recordset rs = scoutingScoutAt(team, index);
    rs.Edit();
    rs.Set(QStringLiteral("Actif"), true);
    rs.Set(QStringLiteral("Joueur"), nom);
    rs.Set(QStringLiteral("Pays"), pays);
    rs.Set(QStringLiteral("Duree"), games);
    rs.Update();
    tx.Commit();
}

void RecallScout(const QString& team, int index)
{
    LeagueTransaction tx;
    Recordset rs = scoutingScoutAt(team, index);
    rs.Edit();
    // ScoutLines looks at this flag before the other fields, so the "NA" values and the 0 set
    // below do not appear in the list.
    rs.Set(QStringLiteral("Actif"), false);
    rs.Set(QStringLiteral("Joueur"), QStringLiteral("NA"));
    rs.Set(QStringLiteral("Pays"), QStringLiteral("NA"));
    rs.Set(QStringLiteral("Duree"), 0);
    rs.Update();
    tx.Commit();
}

void ShowScoutReport(const QString& nom, bool missingIsReported)
{
    // Loads the prospect into the shared Run.MainRecordset, replacing what it held; `rs` is a
    // reference to it, not a copy.
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblProspects WHERE Nom = ?"), {nom});
    Recordset& rs = Run.MainRecordset;
    // The caller chooses what an unknown name does: return silently, or fall through to the same
    // message as a prospect without a report.
    if (!rs.HasCurrent() && !missingIsReported)
        return;
    // The missing row is tested first, so HoldsScoutReport is not asked to read a row that is not
    // there.
    if (!rs.HasCurrent() || !HoldsScoutReport(rs, Run.UserTeam)) {
        MsgBox(QStringLiteral("Aucune analyse n'est disponible pour ce joueur"), MsgButtons::OK,
               QStringLiteral("Erreur analyse"));
        return;
    }
    // Run is filled before the screen is created, so the name is already in place while the window
    // is being built. When CreateScreen gives no window, nothing is shown.
    Run.ScoutReportPopUp = false;
    Run.PlayerName = rs[QStringLiteral("Nom")].toString();
    if (QWidget* report = CreateScreen(QStringLiteral("frmScoutReport")))
        ShowAtTopLeft(report);
}
