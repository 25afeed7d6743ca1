/*
 * Holds the fixed table of skills events and turns a stored result into display text, with the
 * event's key choosing the unit or, for accuracy, a sentence looked up from the score.
 */
#include "career/SkillsContest.h"

#include <charconv>

const std::vector<SkillsEvent>& SkillsEvents()
{
    static const std::vector<SkillsEvent> events{
        {"ASControl", true, false},   {"ASFastest", true, false},     {"ASHardShot", false, false},
        {"ASAccuracy", false, false}, {"ASGoalieBreak", true, true},
    };
    return events;
}

QString SkillsNumber(float value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the length comes from the end pointer it returns.
    QString text = QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString SkillsAccuracyText(int result1)
{
    // Scores 1 to 4 count targets hit with all 8 shots; from 5 on all four are hit and each point
    // means one shot fewer. Anything outside 1 to 7 reads as 4 shots.
    switch (result1) {
    case 1: return QStringLiteral("1 cibles, 8 tirs");
    case 2: return QStringLiteral("2 cibles, 8 tirs");
    case 3: return QStringLiteral("3 cibles, 8 tirs");
    case 4: return QStringLiteral("4 cibles, 8 tirs");
    case 5: return QStringLiteral("4 cibles, 7 tirs");
    case 6: return QStringLiteral("4 cibles, 6 tirs");
    case 7: return QStringLiteral("4 cibles, 5 tirs");
    default: return QStringLiteral("4 cibles, 4 tirs");
    }
}

QString SkillsResultText(const QString& key, float result1)
{
    if (key == QLatin1String("ASAccuracy"))
        return SkillsAccuracyText(static_cast<int>(result1));
    if (key == QLatin1String("ASHardShot"))
        return SkillsNumber(result1) + QStringLiteral(" mph");
    if (key == QLatin1String("ASGoalieBreak"))
        return SkillsNumber(result1) + QStringLiteral(" BC");
    return SkillsNumber(result1) + QStringLiteral(" sec");
}
