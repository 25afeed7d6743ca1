/*
 * Weighs the two sides of a trade item by item. Each weighing looks at Run.TradeSide when it is
 * called, adds to that side's running total in Run and, for the trade screen, raises the salary or
 * best value in the caller's TradeEvaluation. Players are read on the main recordset and clubs on
 * the second, so weighing a pick leaves the player row alone. The Verify functions work from the
 * eight slot texts and set flags, not totals.
 */
#include "trades/TradeValuation.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Random.h"
#include "trades/TradeHistory.h"


namespace {

struct TradeValuationBand {
    double above;
    float full;
    float reduced;
};

// Must stay in descending order, since the search stops at the first band exceeded. The test is
// strict: 96 takes 10.0, but exactly 95 falls to the next band and takes 8.0.
const TradeValuationBand tradeValuationBands[] = {
    {95, 10.0f, 8.0f}, {90, 8.0f, 6.5f}, {85, 6.0f, 4.5f}, {80, 4.0f, 2.5f},   {75, 2.0f, 1.5f},
    {70, 1.0f, 0.9f},  {65, 0.8f, 0.7f}, {60, 0.6f, 0.5f}, {55, 0.4f, 0.3f},   {50, 0.3f, 0.2f},
    {45, 0.2f, 0.1f},  {40, 0.1f, 0.05f},
};

bool tradeValuationIsMainSide() { return Run.TradeSide == QLatin1String("Main"); }

// The player's row on the main slot: the skater, else the goalie.
bool tradeValuationReadPlayer(const QString& name)
{
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblJoueurs WHERE Nom = ?"), {name});
    // Reuses the same recordset, so a goalie is looked up only when no skater bears the name.
    if (Run.MainRecordset.RecordCount() == 0)
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblGardiens WHERE Nom = ?"), {name});
    if (Run.MainRecordset.RecordCount() == 0)
        return false;
    Run.MainRecordset.MoveFirst();
    return true;
}

int tradeValuationPickCount(const OfferSlotTexts& places, int from)
{
    int n = 0;
    for (int i = from; i < from + 4; ++i)
        if (IsPickText(places[static_cast<size_t>(i)]))
            ++n;
    return n;
}

}  // namespace

float TradeBandMultiplier(double overallTrade, bool reduced)
{
    for (const TradeValuationBand& band : tradeValuationBands)
        if (overallTrade > band.above)
            return reduced ? band.reduced : band.full;
    return reduced ? 0.04f : 0.05f;
}

// An OverallTrade of 82 is in the band above 80: 4.0 × 82 = 328 in the full column, 2.5 × 82 = 205
// in the reduced one.
float WeightedTradeValue(double overallTrade, bool reduced)
{
    return TradeBandMultiplier(overallTrade, reduced) * static_cast<float>(overallTrade);
}

// Any TradeSide other than exactly "Main" counts as the other side.
void AddToTradeSide(float value)
{
    if (tradeValuationIsMainSide())
        Run.TradeTotalMain = Run.TradeTotalMain + value;
    else
        Run.TradeTotalOther = Run.TradeTotalOther + value;
}

bool AddToTradeValueTotal(const QString& name)
{
    if (!tradeValuationReadPlayer(name))
        return false;
    // Relies on the successful read having left the main recordset on the player's row.
    AddToTradeSide(WeightedTradeValue(Run.MainRecordset["OverallTrade"].toDouble()));
    return true;
}

bool EditPlayerValue(TradeEvaluation& eval, const QString& name)
{
    if (!tradeValuationReadPlayer(name))
        return false;
    const Recordset& p = Run.MainRecordset;
    const double overallTrade = p["OverallTrade"].toDouble();
    // Both conditions are needed: a market player keeps the full column in any other trade mode.
    const bool reduced = p["TradeAvail"].toBool() && Run.TradeMode == QLatin1String("Offer");
    AddToTradeSide(WeightedTradeValue(overallTrade, reduced));
    const float salary = p["Salaire"].toFloat();
    // The best value is kept as a whole number, half to even, so 82.5 is stored as 82 and 83.5 as
    // 84.
    const auto best = static_cast<qint16>(RoundHalfEven(overallTrade));
    if (tradeValuationIsMainSide()) {
        eval.TradeSalaryMain = eval.TradeSalaryMain + salary;
        if (overallTrade > eval.TradeBestMain)
            eval.TradeBestMain = best;
    } else {
        eval.TradeSalaryOther = eval.TradeSalaryOther + salary;
        if (overallTrade > eval.TradeBestOther)
            eval.TradeBestOther = best;
    }
    return true;
}

bool EditPlayerValuex(const QString& name) { return AddToTradeValueTotal(name); }

int PickBaseValue(int round)
{
    static const int values[] = {250, 75, 50, 40, 35, 30, 25, 20};
    return round >= 1 && round <= 8 ? values[round - 1] : 0;
}

int PickEquivalent(int round)
{
    static const int values[] = {80, 70, 60, 50, 40, 30, 25, 20};
    return round >= 1 && round <= 8 ? values[round - 1] : 0;
}

double PickRankFactor(int rankConf, int currentRound)
{
    // Columns: weeks 20–39, 40–59, 60 on.
    static const double factors[15][3] = {
        {-0.4, -0.4, -0.5},    {-0.3, -0.35, -0.4},  {-0.25, -0.3, -0.35}, {-0.2, -0.25, -0.3}, {-0.1, -0.2, -0.2},
        {-0.04, -0.08, -0.08}, {0, 0, 0},            {0.02, 0.04, 0.08},   {0.04, 0.08, 0.16},  {0.06, 0.12, 0.24},
        {0.08, 0.16, 0.32},    {0.1, 0.2, 0.4},      {0.14, 0.28, 0.56},   {0.18, 0.36, 0.72},  {0.3, 0.6, 1.2},
    };
    if (currentRound <= 19 || rankConf < 1 || rankConf > 15)
        return 0.0;
    // Week 39 still uses the first column, week 40 the second and week 60 the third.
    const int column = currentRound < 40 ? 0 : (currentRound < 60 ? 1 : 2);
    return factors[rankConf - 1][column];
}

// A first-round pick from week 60 on is worth 250 − 125 = 125 when its club ranks 1, and 250 + 300
// = 550 when it ranks 15.
int PickTradeValue(int round, int rankConf, int currentRound)
{
    int value = PickBaseValue(round);
    const double f = PickRankFactor(rankConf, currentRound);
    // The factor is signed: ranks 1 to 6 lower the value, 8 to 15 raise it.
    if (f < 0)
        value -= static_cast<int>(RoundHalfEven(-f * value));
    else if (f > 0)
        value += static_cast<int>(RoundHalfEven(f * value));
    return value;
}

void EditChoiceValue(TradeEvaluation& eval, const QString& pickText)
{
    const int round = PickRound(pickText);
    if (round == 0)
        return;
    const qint16 equivalent = static_cast<qint16>(PickEquivalent(round));
    if (tradeValuationIsMainSide()) {
        if (equivalent > eval.TradeBestMain)
            eval.TradeBestMain = equivalent;
    } else if (equivalent > eval.TradeBestOther) {
        eval.TradeBestOther = equivalent;
    }
    // Rank 7 has a factor of 0, so the pick keeps its base value early in the season or when the
    // issuing club is not found.
    int rankConf = 7;
    if (Run.CurrentRound > 19) {
        OpenLeagueQuery2(QStringLiteral("SELECT * FROM tblTeam WHERE Equipe = ?"), {PickOrigin(pickText)});
        if (Run.SecondRecordset.RecordCount() > 0) {
            Run.SecondRecordset.MoveFirst();
            rankConf = Run.SecondRecordset["RankConf"].toInt();
        }
    }
    const int value = PickTradeValue(round, rankConf, Run.CurrentRound);
    // A first-round pick at its base value of 250 gives 62.5, rounded to 62, on the main side,
    // against the whole 250 on the other.
    if (tradeValuationIsMainSide())
        Run.TradeTotalMain = Run.TradeTotalMain + static_cast<float>(RoundHalfEven(0.25 * value));
    else
        Run.TradeTotalOther = Run.TradeTotalOther + static_cast<float>(value);
}

// The flag is only ever raised here, so a fresh evaluation must start with it false. Three picks
// among the four places of one side are enough.
void VerifyAmountChoice(TradeEvaluation& eval, const OfferSlotTexts& places)
{
    if (tradeValuationPickCount(places, 0) > 2 || tradeValuationPickCount(places, 4) > 2)
        eval.PickCheckFlag = true;
}

void VerifyIf1Choix(TradeEvaluation& eval, const OfferSlotTexts& places)
{
    bool firstRoundAsked = false;
    for (size_t i = 4; i < 8; ++i)
        if (places[i].startsWith(QStringLiteral("Choix au repêchage Ronde 1")))
            firstRoundAsked = true;
    if (!firstRoundAsked)
        return;
    eval.FirstRoundPickFlag = true;
    for (size_t i = 0; i < 4; ++i) {
        const QString& item = places[i];
        if (item.isEmpty() || IsPickText(item))
            continue;
        // One player of Overall 80 or more is enough to clear the flag. A name found in neither
        // table fails the read and is passed over. Each read replaces the row on the main
        // recordset.
        if (tradeValuationReadPlayer(item) && Run.MainRecordset["Overall"].toInt() > 79)
            eval.FirstRoundPickFlag = false;
    }
}

void VerifyIfOverChoice(TradeEvaluation& eval, const OfferSlotTexts& places)
{
    // Places: 0 Label14, 1 Label13, 2 Label15, 3 Label16, 4 Label17, 5 Label18, 6 Label19, 7 Label20.
    if (!places[2].isEmpty() || !places[3].isEmpty() || !places[6].isEmpty() || !places[7].isEmpty())
        return;
    for (size_t i : {size_t{0}, size_t{1}, size_t{4}, size_t{5}})
        if (!places[i].isEmpty() && !IsPickText(places[i]))
            return;
    // The lowest round number is the best pick, and 10 stands for a side without picks. Giving
    // round 2 for round 4 flags the offer (4 > 2), as does giving round 2 for nothing (10 > 2);
    // two empty sides compare 10 with 10 and pass.
    auto smallest = [&](size_t a, size_t b) {
        int best = 10;
        for (size_t i : {a, b})
            if (IsPickText(places[i])) {
                const int r = PickRound(places[i]);
                if (r < best)
                    best = r;
            }
        return best;
    };
    if (smallest(4, 5) > smallest(0, 1))
        eval.PickCheckFlag = true;
}
