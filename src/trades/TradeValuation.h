#pragma once
#include <QString>
#include <array>

// The weighing of trade items: a player's value by the band his OverallTrade falls in, a pick's by
// its round and the issuing club's conference rank, and the two running totals of the run state
// (Run.TradeTotalMain when Run.TradeSide is "Main", else Run.TradeTotalOther), kept in single
// precision. The caller clears the totals before an evaluation and sets TradeSide before each item.

// The multiplier of the first band OverallTrade exceeds (above 95, 90 … 40; 40 or less the last):
// the full column, or the reduced one for a market player weighed on a counter-offer.
float TradeBandMultiplier(double overallTrade, bool reduced = false);
// Multiplier × OverallTrade, in single precision.
float WeightedTradeValue(double overallTrade, bool reduced = false);
// Adds to the total Run.TradeSide selects, rounded to single precision.
void AddToTradeSide(float value);

// Reads the player (skater, else goalie) on the main slot, left on his row, and adds his full-column
// value to the side's total. False (nothing added) when no player has that name.
bool AddToTradeValueTotal(const QString& name);

// What the trade screen's evaluation keeps besides the totals.
struct TradeEvaluation {
    float TradeSalaryMain = 0.0f;
    float TradeSalaryOther = 0.0f;
    qint16 TradeBestMain = 0;
    qint16 TradeBestOther = 0;
    bool FirstRoundPickFlag = false;
    bool PickCheckFlag = false;
};

// The trade screen's weighing of a player: the reduced column when he is on the market
// (TradeAvail) and Run.TradeMode is "Offer", the full one otherwise; adds his Salaire to the side's
// salary and raises the side's best value. False when no player has that name.
bool EditPlayerValue(TradeEvaluation& eval, const QString& name);
// The incoming-offer screen's weighing: always the full column.
bool EditPlayerValuex(const QString& name);

// A pick's base value and its player equivalent by round (0 for a round outside 1 to 8).
int PickBaseValue(int round);
int PickEquivalent(int round);
// The factor of the issuing club's conference rank for the week (0 before week 20, for rank 7 and
// for a rank outside 1 to 15).
double PickRankFactor(int rankConf, int currentRound);
// The pick's value: base value, lowered for ranks 1 to 6 and raised for 8 to 15 by
// Round(factor × value), half to even.
int PickTradeValue(int round, int rankConf, int currentRound);
// The trade screen's weighing of a pick text: the value (RankConf of the issuing club read from
// week 20 on) to the other side, or a quarter of it, rounded half to even, to the "Main" side;
// raises the side's best value to the round's equivalent. A text naming no round adds nothing.
void EditChoiceValue(TradeEvaluation& eval, const QString& pickText);

// The eight places of the trade screen: 0..3 what the user gives (Label14, Label13, Label15,
// Label16), 4..7 what he asks for (Label17 … Label20).
using OfferSlotTexts = std::array<QString, 8>;

// More than two picks on either side raises PickCheckFlag.
void VerifyAmountChoice(TradeEvaluation& eval, const OfferSlotTexts& places);
// A first-round pick asked sets FirstRoundPickFlag; a player of Overall above 79 given clears it.
void VerifyIf1Choix(TradeEvaluation& eval, const OfferSlotTexts& places);
// A picks-only swap in the first two places of each side where the user gives the better round (or
// picks for nothing) raises PickCheckFlag.
void VerifyIfOverChoice(TradeEvaluation& eval, const OfferSlotTexts& places);
