#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The honours of the week and of the month (tblJoueurSemMois), newest first, by period and
// category, and what is shown about the honoured player today.

// The periods: 0 "Mois", 1 "Semaine".
const QStringList& HonourPeriods();
// The categories of a period: "Offensif", "Défensif", and for the month "Recrue".
QStringList HonourCategories(int period);

struct Honour {
    int annee = 0;
    QString mois;  // as stored: the honours steps write the month's French name
    QString nom;
    bool operator==(const Honour&) const = default;
};

// The honours of the period and category, newest first; none for a category the period lacks.
std::vector<Honour> Honours(int period, int category);
// The list lines: year, a tab, month, a tab, name (the month even for a weekly honour).
QStringList HonourLines(const std::vector<Honour>& honours);

// The portrait (a stored path under the program's folder) and three lines about a player:
// identity and team, contract, current-season statistics.
struct HonoureeView {
    QString portrait;
    QString label1;
    QString label2;
    QString label3;
    bool operator==(const HonoureeView&) const = default;
};
HonoureeView DescribeHonouree(const QString& nom);
