#pragma once
#include <QString>
#include <vector>

// The five events of the all-star skills contest, in the order they are revealed.
struct SkillsEvent {
    QString key;         // Competition of tblAbilities, Award of tblTrophees
    bool ascending;      // a lower Result1 ranks first
    bool goalies;        // entrants are goalies
};
const std::vector<SkillsEvent>& SkillsEvents();

// An event's result as shown: "9,5 sec", "101,4 mph", "4 cibles, 6 tirs", "3 BC".
QString SkillsResultText(const QString& key, float result1);
// A number in its shortest decimal form with the regional decimal separator.
QString SkillsNumber(float value);
// The accuracy event's text for a score.
QString SkillsAccuracyText(int result1);
