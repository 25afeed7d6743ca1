#include "demo/DemoKit.h"
#include "demo/DemoGate.h"

// The money of the demo season: what each home game brings in and what each week costs. Every
// line of the statement covers the same period, the season so far, so the statement adds up:
// opening assets + revenues = assets, opening liabilities + expenses = liabilities.

namespace demo {

void Maker::openFinances(Club& c)
{
    ClubMoney& m = c.money;
    m.attendance = std::round(14500 + 6500 * m_dice.uniform());
    m.prices = {std::round(4 + 3 * m_dice.uniform()),   std::round(7 + 4 * m_dice.uniform()),
                std::round(4 + 3 * m_dice.uniform()),   std::round(35 + 25 * m_dice.uniform()),
                std::round(70 + 40 * m_dice.uniform()), std::round(120 + 80 * m_dice.uniform()),
                std::round(15 + 10 * m_dice.uniform())};
    m.fanLoyalty = m_dice.between(40, 95);
    m.bail = 4000000 + std::round(2000000 * m_dice.uniform());
    m.employ = 6000000;
    m.tax = 2500000;
    m.residual = m_dice.chance(0.3) ? 250000.0 * m_dice.between(1, 6) : 0.0;
    m.actifInitial = 20000000 + std::round(30000000 * m_dice.uniform());
    m.passifInitial = 5000000 + std::round(20000000 * m_dice.uniform());
}

}  // namespace demo

DemoGate DemoHomeGate(const std::array<double, 7>& p, double usualCrowd, double draw)
{
    DemoGate g;
    g.crowd = std::round(usualCrowd * (0.92 + 0.1 * draw));
    g.billets = std::round(g.crowd * (p[3] * 0.45 + p[4] * 0.35 + p[5] * 0.2));
    g.biere = std::round(g.crowd * 0.5 * p[1]);
    g.hotDogs = std::round(g.crowd * 0.3 * p[0]);
    g.conc = std::round(g.crowd * 0.2 * p[6]);
    g.acces = 40000;
    return g;
}

namespace demo {

// One home game of the season.
void Maker::homeGameMoney(Club& c, Dice& dice)
{
    ClubMoney& m = c.money;
    const DemoGate g = DemoHomeGate(m.prices, m.attendance, dice.uniform());
    m.billets += g.billets;
    m.biere += g.biere;
    m.hotDogs += g.hotDogs;
    m.conc += g.conc;
    m.acces += g.acces;
    m.lastCrowd = g.crowd;
}

// A week's charges, shared out as the league's weekly expense step does: staff, lease and taxes
// over the 118 weeks of the league year, salaries and buy-outs over the 90 weeks of the season.
void Maker::weekExpenses(int week)
{
    for (Club& c : m_clubs) {
        ClubMoney& m = c.money;
        double payroll = 0;
        for (const Player& p : m_players)
            if (p.equipe == c.key)
                payroll += p.salaire;
        m.employSoFar += std::nearbyint(m.employ / 118.0);
        m.bailSoFar += std::nearbyint(m.bail / 118.0);
        m.taxSoFar += std::nearbyint(m.tax / 118.0);
        if (week <= kLastRegularRound) {
            m.salaires += std::nearbyint(payroll / 90.0);
            m.salaireRes += std::nearbyint(m.residual / 90.0);
        }
    }
}

Row Maker::statementRow(const Club& c) const
{
    const ClubMoney& m = c.money;
    const double actif = m.actifInitial + m.revenues();
    const double passif = m.passifInitial + m.expenses();
    return Row{{"Balance", actif - passif}, {"ActifInitial", m.actifInitial}, {"Actif", actif},
               {"PassifInitial", m.passifInitial}, {"Passif", passif}, {"PasBail", m.bail}, {"PasEmploy", m.employ},
               {"PasSalaire", m.salaires}, {"PasSalaireRes", m.residual}, {"PasTax", m.tax},
               {"PasBailSplit", m.bailSoFar}, {"PasEmploySplit", m.employSoFar},
               {"PasSalaireResSplit", m.salaireRes}, {"PasTaxSplit", m.taxSoFar}, {"RevAcces", m.acces},
               {"RevBiere", m.biere}, {"RevBillets", m.billets}, {"RevConc", m.conc}, {"RevHotDogs", m.hotDogs},
               {"Attendance", m.lastCrowd > 0 ? m.lastCrowd : m.attendance}, {"FanLoyalty", m.fanLoyalty},
               {"PrixHotDog", m.prices[0]}, {"PrixBiere", m.prices[1]}, {"PrixPopcorn", m.prices[2]},
               {"PrixBleu", m.prices[3]}, {"PrixBlanc", m.prices[4]}, {"PrixRouge", m.prices[5]},
               {"PrixConc", m.prices[6]}};
}

}  // namespace demo
