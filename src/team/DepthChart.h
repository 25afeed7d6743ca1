#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The depth chart of a club at one position: its players and prospects, best first, each with
// his present rating and his future potential on the same 0 to 100 scale.

// The five groups of the position list, in order: "Centres", "Ailiers droits",
// "Ailiers Gauches", "Défenseurs", "Gardiens".
const QStringList& DepthChartGroups();

struct DepthChartBar {
    QString nom;
    double present = 0;  // Overall
    double future = 0;   // Potentiel × 5
};

// The club's (and its prospects') players of group `group` (an entry of DepthChartGroups()), by
// Overall, highest first; equal values keep the league file's order. Empty for an unknown group.
std::vector<DepthChartBar> DepthChartRows(const QString& club, const QString& group);
