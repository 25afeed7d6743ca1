#pragma once
#include <QString>

class Recordset;

// The scout's written report on a prospect: one sentence per grade and a remark on his trip.

// The sentence of grade field `k` (1 to 8: EntrevParl, EntrevEcrit, Motiv, Mature, Talent,
// Stress, Perform, Global) for a grade letter; empty for a text outside "F--" … "A++".
QString ScoutGradeSentence(int k, const QString& grade);
// The remark for a draw r of 1 to 10, with its leading blank where it has one.
QString ScoutClosingRemark(int r);
// r = 1 + the nearest whole number to draw × 9, halves to even.
int ScoutRemarkDraw(float draw);
// The eight sentences of the prospect's row and a remark drawn with Rnd().
QString ScoutReportText(const Recordset& prospect);

// "<games> matchs." for the prospect's country (Latvia always 10); " matchs." for another.
QString ScoutReportLength(const QString& nationalite);
// The position in words; "Gardien" for any other value.
QString ScoutReportPosition(const QString& position);
