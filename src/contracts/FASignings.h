#pragma once
#include <QString>

class Recordset;

// The review of the off-season signings, three to a page, each with the new club's manager's
// comment.

// The comment for a position ('C', 'LW', 'RW', 'D', 'G'), Overall and age: nine Overall bands
// (above 80, 75, 70, 65, 60, 55, 50, 45, else) by three age bands (above 35, above 32, else).
// Empty for another position.
QString EditGmComment(const QString& position, double overall, double age);
// "<Nom> (<Position>), <Age> ans."
QString SigningNameLine(const Recordset& row);
// "Contrat de ##,000,000$ pour <n> ans." or "… pour un an."
QString SigningContractLine(double salaire, int annees);
// How many panels a page starting at `first` shows (1, 2 or 3) of `count` signings.
int SigningPanels(int count, int first);
