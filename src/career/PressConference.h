#pragma once
#include <QString>
#include <array>
#include <optional>

// The mid-season press conference: fifty questions put in a fixed order, each only when its
// condition holds for the managed club, and the effect of each of the three answers on the
// confidence values, the head coach and the players' moods. Conditions and effects read the
// league file as it stands at that moment, so an answer can open or close a later question.

inline constexpr int PressQuestionCount = 50;

// The journalist at the microphone for question n (1 to 50).
QString PressJournalist(int questionNo);

// The question as shown: its text and the three answers.
struct PressQuestion {
    QString text;
    std::array<QString, 3> answers;
};

// The question n when its condition holds for Run.UserTeam now, else nothing. A question whose
// list is shorter than the rows it names is not put.
std::optional<PressQuestion> PreparePressQuestion(int questionNo);

// The first question from n on (n itself included) that is put, or 51 when none is left.
int NextPressQuestion(int questionNo);

// Applies answer 1, 2 or 3 of question n, each effect saved at once. False when the question
// names a player found in neither table (the answer then changes nothing).
bool ApplyPressAnswer(int questionNo, int answer);

// The final clamp: the club's three confidence values and the head coach's Faith into 1..100.
void CorrectConfAttrib();

// The difficulty handicap run as the conference opens: according to tblSettings.Difficulty,
// some of the other clubs get a mood lift for part of their first unit and their starter.
void ApplyDifficultyMorale();
