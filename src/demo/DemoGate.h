#pragma once
#include <array>

// The money one home game brings: the crowd comes around the club's usual attendance (`draw` in
// [0, 1) places it) and spends at the club's prices (HotDog, Biere, Popcorn, Bleu, Blanc, Rouge,
// Conc). A season game and a playoff game earn it alike.
struct DemoGate {
    double crowd = 0, billets = 0, biere = 0, hotDogs = 0, conc = 0, acces = 0;
    double total() const { return billets + biere + hotDogs + conc + acces; }
};
DemoGate DemoHomeGate(const std::array<double, 7>& prices, double usualCrowd, double draw);
