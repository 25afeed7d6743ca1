#pragma once
// The injuries the demo's games bring, drawn the same way in the season and in the playoffs.
#include "demo/DemoKit.h"

#include <optional>

namespace demo {

// A man hurt in a game: which of his side's dressed men, for how many weeks, and what.
struct DemoInjury {
    size_t man = 0;
    int weeks = 0;
    QString type;
};

// The injury a game may bring one of its sides: one chance in twenty-five; the man drawn by his
// ice time (`ice`, one weight a dressed man, none for a man already hurt), out for one to five
// weeks, with one of the league's injuries.
std::optional<DemoInjury> DrawDemoInjury(Dice& dice, const std::vector<double>& ice);

}  // namespace demo
