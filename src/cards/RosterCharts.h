#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// How a club's players, or the league's, divide by nationality, age group, position, contract
// years, height, weight or league experience: the wedges of one pie.

enum class RosterChart { Nationalities, AgeGroups, Positions, ContractYears, Height, Weight, Experience };

// The chart list's captions, in the order of RosterChart.
const QStringList& RosterChartCaptions();
// The chart's title.
QString RosterChartTitle(RosterChart chart);

// The buckets, as their labels without the wedge number (". Canada"); an empty text for a value
// that fits no bucket (skipped).
QString NationalityBucket(const QString& nationalite);
QString AgeBucket(int age);
QString PositionBucket(const QString& position);
QString ContractBucket(int anneeCont);
// "6' 1\"": feet, an apostrophe, a blank, inches, an inch mark. Shorter than 5 feet 10 goes
// with "less than 6 feet"; a text of another shape fits no bucket.
QString HeightBucket(const QString& grandeur);
// "205 lbs": the pounds before the unit; a text without a leading number fits no bucket.
QString WeightBucket(const QString& poids);
QString ExperienceBucket(int experience);

struct PieSlice {
    QString label;  // the wedge's number and its bucket: "1. Canada"
    int value = 0;
    bool operator==(const PieSlice&) const = default;
};

// The wedges for a club (an empty club: every club), numbered in the order in which their first
// player comes, skaters first, then goalies. Positions end with the goalies' wedge; contract
// years and experience for every club end with the free agents' wedge.
std::vector<PieSlice> RosterChartSlices(RosterChart chart, const QString& club);

// A wedge's share of the whole as the pie writes it, in the format "0%" ("33%").
QString SlicePercentText(int value, int total);
