#pragma once
#include <QString>

// What the GM's and the president's offices draw and do.

// Bar pictures, as stored tails under the program's folder.
QString AttributeBarPicture(int value);   // 1..10: red below 5, yellow below 8, else green
QString HealthBarPicture(int value);      // 0..100: red below 40, yellow below 70, else green
QString PresidentBarPicture(int value);   // 1..100: red below 30, yellow below 70, else green
QString PayrollBarPicture(double mass, double floor, double ceiling);
// The payroll bar's width in the box: proportional between floor and ceiling, at least 1; with
// the floor equal to the ceiling, the full box at or above them and 1 below.
int PayrollBarWidth(double mass, double floor, double ceiling, int boxWidth);
// A value's share of a box: value × box / scale.
int BarWidth(int value, int scale, int boxWidth);

// "57 %", or "NA" before the first game.
QString WinPercentText(int games, int wins);
// "Min : 35,5 millions".
QString PlafondText(const QString& prefix, double dollars);

// The pre-season payroll estimate: the best 4 C, LW, RW, 6 D and 2 goalies' salaries.
float CalculatePreMass();
// The manager's attributes into 1..10 and the confidence values into 1..100 (health untouched).
void CorrectAttributes();

// The five stands of the GM's office. Each is refused with its message when its flag is spent;
// coach and player stands ask to confirm; the flags and the action row are written together.
enum class GMStand { Locker, PraiseCoach, BlameCoach, PraisePlayer, BlamePlayer };
// True when the stand was taken and sent.
bool TakeGMStand(GMStand stand, const QString& playerName = QString());
