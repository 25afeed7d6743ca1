#pragma once
#include <QString>

// What became of a manager at the end of his career: a text and a picture chosen by his former
// occupation, his career winning percentage and his age.

// The picture stem of an occupation ("Joueur de hockey" → "Joueur"), empty for an unknown one.
QString EpilogueStem(const QString& lastJob);
// The winning percentage, whole (halves to even); 0 before the first game.
int EpilogueWinPercent(int games, int wins);
// 1..6: success (above 60), middling (above 48), fall; odd past 50 years of age, even otherwise.
int EpilogueNumber(int winPercent, int age);
// The career line: "3 saisons, 1 séries, 0 coupes."
QString EpilogueCareerLine(int years, int playoffs, int cups);
