#pragma once
#include <QString>
#include <vector>

// The league quiz: 25 timed questions drawn from "\Matchs\Pack.txt" (one "question*answer" a line).

struct QuizQuestion {
    QString question;
    QString answer;
};
inline constexpr int QuizMaxLines = 8000;
inline constexpr int QuizQuestionsPerGame = 25;

// The questions of the file: at most 8000 lines are read; a line without "*" is passed over; a
// missing file gives none.
std::vector<QuizQuestion> ReadQuizQuestions(const QString& path);
// The answer masked by hint 1, 2 or 3.
QString QuizHint(const QString& answer, int level);
// A question's worth by its number in the game and the seconds left.
int QuizPoints(int questionNo, int secondsLeft);
// Typed answer against the answer: same text in small letters, nothing trimmed.
bool QuizAnswerMatches(const QString& typed, const QString& answer);
