#pragma once
#include <QString>

// Next season's salary cap, set at the season's end, and the salaries brought under one fifth
// of the new ceiling.

enum class CapColour { AsDesigned, Green, White, Red };

struct CapChange {
    double minPlafond = 0;  // the new floor and ceiling
    double maxPlafond = 0;
    double salaryLimit = 0;  // one fifth of the new ceiling, whole dollars
    QString headline, minimumLine, maximumLine, explanation;
    CapColour colour = CapColour::AsDesigned;
};

// The change of the floor and the ceiling, in millions, that the last champion brings, and the
// explanation that goes with it.
struct ChampionCapRule {
    int dMax = 0;
    int dMin = 0;
    QString explanation;
};
ChampionCapRule CapRuleForChampion(const QString& champion);
QString SteadyCapExplanation();

// x / 1 000 000 rounded to one decimal, half to even, with the regional decimal separator and
// no trailing zero: "33", "52,5", "-2,5".
QString CapMillionsText(double x);

// Makes the change in the league file, in one transaction: the desk's own change from the last
// champion when GameDecideCap is set, else the commissioner's next values; then every salary of
// the league above one fifth of the new ceiling comes down to it.
CapChange ApplySalaryCapChange();
