/*
 * Turns draws from the caller's dice into at most one injury.
 */
#include "demo/DemoInjuries.h"

namespace demo {

std::optional<DemoInjury> DrawDemoInjury(Dice& dice, const std::vector<double>& ice)
{
    // The chance is rolled before the empty check, so an empty list still uses one draw.
    if (!dice.chance(0.04) || ice.empty())
        return std::nullopt;
    DemoInjury hurt;
    hurt.man = size_t(dice.weighted(ice));
    hurt.weeks = dice.between(1, 5);
    hurt.type = QString::fromUtf8(kInjuries[dice.between(0, int(std::size(kInjuries)) - 1)]);
    return hurt;
}

}  // namespace demo
