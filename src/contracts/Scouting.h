#pragma once
#include <QString>
#include <QStringList>
#include <optional>

class Recordset;

// The three scouts of a club, their missions on prospects of the next draft class, and the
// club's report column of the draft class.

// The column of `tblProspects` that tells whether the club holds a report on a prospect: the
// club key without its full stop ("St.Louis" → "StLouis"), and only when the table has such a
// column; nothing otherwise (a club key never reaches SQL).
std::optional<QString> TeamReportColumn(const QString& team);
// Whether the prospect's row says the club holds his report (false without the column).
bool HoldsScoutReport(const Recordset& prospect, const QString& team);
// Opens the scouting report on the prospect named `nom` (frmScoutReport, top left, PlayerName
// set) when the user's club holds one; else says none is available. A name no longer among the
// prospects is said so too, or passed over when `missingIsReported` is false.
void ShowScoutReport(const QString& nom, bool missingIsReported);

// Games an analysis takes by the prospect's country; for "Latvia" 10 when the scout had to stop
// another analysis, else 15. Nothing for a country outside the draft's seventeen.
std::optional<int> ScoutingGamesByNationality(const QString& nationalite, bool scoutWasBusy);

// NoAuto of the first prospect minus 1: a prospect's rank is his NoAuto minus it.
qint64 DraftRankBase();

// "Éclaireur i (Inactif)" or "Éclaireur i (Analyse <Joueur>, <Pays> pendant <Duree> matchs)",
// for the club's three scouts in NoAuto order (always three lines).
QStringList ScoutLines(const QString& team);
// The draft-class line of a prospect row: "<rank>. <Nom>", position, height, weight, country
// and "Oui"/"Non" for the user's report, TAB-separated.
QString ProspectLine(const Recordset& prospect, qint64 rankBase, const QString& team);
// The prospect's name in a draft-class line: after the first blank, up to the first TAB.
QString ProspectLineName(const QString& line);

// Sends scout `index` (0 to 2) of the club on a mission, replacing the one he had.
void AssignScout(const QString& team, int index, const QString& nom, const QString& pays, int games);
// Calls scout `index` back: idle, "NA", "NA", 0.
void RecallScout(const QString& team, int index);
