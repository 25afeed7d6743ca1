#pragma once
#include <QString>
#include <array>

// The fixed sentences of the cards' scouting reports, by age band and position group.

// Age bands of the reports: A under 22, B 22 to 28, C 29 to 34, D 35 and over.
enum class AgeBand { A, B, C, D };
AgeBand ScoutingAgeBand(int age);

// Ten sentences chosen by a rating: the first whose threshold the rating is above (strictly),
// else the last. "<Nom>" in a sentence stands for the player's name.
struct SentenceTable {
    std::array<int, 9> above;
    std::array<const char*, 10> sentences;
};

// The sentence of `table` for `rating`, with the name put in.
QString PickSentence(const SentenceTable& table, int rating, const QString& nom);

const SentenceTable& SkaterCareerSentences(AgeBand band, bool defenceman);
const SentenceTable& SkaterTradeValueSentences(AgeBand band, bool defenceman);
const SentenceTable& GoalieCareerSentences(AgeBand band);
// Band A is the goalies' own; the other bands take the skaters' sentences with the defencemen's
// thresholds, keeping the closing blank of the band B top sentence that a defenceman loses.
const SentenceTable& GoalieTradeValueSentences(AgeBand band);
