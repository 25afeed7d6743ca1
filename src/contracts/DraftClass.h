#pragma once
#include <QString>
#include <QStringList>

class Recordset;

// The next draft class as the user's club sees it: grades only where it holds a report.

// "<rank>. <Nom>", position, then the eight grades or "???" eight times, TAB-separated.
QString DraftClassLine(const Recordset& prospect, qint64 rankBase, const QString& team);
// The class with the prospects the club holds a report on first, each group in rank order.
QStringList DraftClassReportedFirst(const QString& team, qint64 rankBase);
// The share of each of the seventeen countries ("12% - Canada"), and of each position, in
// percent rounded half to even; 0 everywhere for an empty class.
QStringList DraftClassNationalityShares();
QStringList DraftClassPositionShares();
