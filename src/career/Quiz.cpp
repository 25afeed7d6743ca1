/*
 * Loads quiz questions from a text file and supplies the rules for hints, points and answer
 * checking; the functions share no state, so the caller keeps the question number, clock and hint
 * level.
 */
#include "career/Quiz.h"

#include "platform/Cp1252.h"

std::vector<QuizQuestion> ReadQuizQuestions(const QString& path)
{
    std::vector<QuizQuestion> questions;
    const std::optional<QStringList> lines = ReadCp1252Lines(path);
    if (!lines)
        return questions;
    int read = 0;
    for (const QString& line : *lines) {
        if (++read > QuizMaxLines)
            break;
        const qsizetype star = line.indexOf(QLatin1Char('*'));
        if (star < 0)
            continue;
        // Only the first star splits the line, so later ones stay in the answer.
        questions.push_back({line.left(star), line.mid(star + 1)});
    }
    return questions;
}

QString QuizHint(const QString& answer, int level)
{
    static const QString vowels = QStringLiteral("aeiouy");
    QString hint = answer;
    // Small vowels, y included, are spared from level 2 on, and level 3 also leaves capitals
    // readable: "Montreal" gives "********", then "*o***ea*", then "Mo***ea*". Spaces stay visible
    // at each level.
    for (QChar& c : hint) {
        const ushort code = c.unicode();
        const bool small = code >= 97 && code <= 122;
        bool masked = false;
        if (level == 3)
            masked = (small || (code >= 48 && code <= 57)) && !vowels.contains(c);
        else
            masked = ((code >= 41 && code <= 90) || small) && !(level == 2 && vowels.contains(c));
        if (masked)
            c = QLatin1Char('*');
    }
    return hint;
}

int QuizPoints(int questionNo, int secondsLeft)
{
    static const int table[5][6] = {
        {25, 20, 15, 10, 5, 2},   {40, 30, 25, 15, 10, 5},  {50, 35, 30, 25, 20, 10},
        {70, 45, 35, 30, 25, 15}, {100, 75, 50, 40, 30, 20},
    };
    // Five questions share a row, and numbers past 25 stay in the last one. Question 12 with 17
    // seconds left takes row 2, column 2: 30 points.
    const int group = std::clamp((questionNo - 1) / 5, 0, 4);
    const int column = secondsLeft >= 25 ? 0 : secondsLeft >= 20 ? 1 : secondsLeft >= 15 ? 2 : secondsLeft >= 10 ? 3
                                                                : secondsLeft >= 7 ? 4 : 5;
    return table[group][column];
}

bool QuizAnswerMatches(const QString& typed, const QString& answer) { return typed.toLower() == answer.toLower(); }
