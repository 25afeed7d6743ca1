#pragma once
#include <QString>
#include <array>
#include <optional>

// The club's financial statement and its seven prices.

// One price of the finances screen, in the order of its rows: beer, hot dog, popcorn, red,
// white and blue seats, then the last price.
struct PriceRow {
    const char* field;  // the tblTeam field
    double upper;       // the up arrow stops here
};
const std::array<PriceRow, 7>& PriceRows();

// The statement's figures, in the order the screen shows them: ActifInitial, RevBillets,
// RevBiere, RevHotDogs, RevConc, RevAcces, Actif, PassifInitial, PasSalaire, PasSalaireResSplit,
// PasEmploySplit, PasBailSplit, PasTaxSplit, Passif, Balance.
const std::array<const char*, 15>& StatementFields();

struct TeamFinances {
    std::array<double, 7> prices{};
    std::array<double, 15> statement{};
    double balance() const { return statement[14]; }
};
TeamFinances ReadTeamFinances(const QString& team);

// What an arrow does to the price shown: 0.50 $ down while it is above 0.50, 0.50 $ up while it is
// under the row's bound; nothing otherwise.
std::optional<double> SteppedPrice(double shown, double upper, bool up);

// Moves the club's stored price of that row by `delta` from its own stored value, at once.
void WritePriceStep(const QString& team, int row, double delta);

// The club's place among the 30 clubs for a price, the dearest first; 0 when it is not among them.
int PriceRank(const QString& team, int row);
// "(1er)", "(7e)"; empty for 0.
QString PriceRankText(int rank);
