/*
 * Prices the yearly salary a player asks for, building it up step by step in Run.AskedSalary.
 * AskSalary finds the player, takes a base from the given SalaryScale, then applies contract
 * length, awards, position and age, and finally the limits. Raise adds an amount and Scale a
 * proportion, each to what the steps before left, so their order changes the result.
 * Run.ContractYears must be set before the call, and the main query slot is reused throughout.
 */
#include "data/SalaryDemand.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"

namespace {

constexpr double kRookieCap = 925000.0;
constexpr double kFloor = 525000.0;
// No player asks more than this share of the salary cap.
constexpr double kCapShare = 0.2;

const SalaryScale& DemandScale()
{
    // The values are positional and follow the member order of SalaryScale, so reordering that
    // struct means reordering them too. The two flags at the end switch on the position and age
    // step and the rookie cap.
    static const SalaryScale scale{
        {{{18, 925000}, {16, 750000}, {14, 700000}, {12, 600000}, {10, 550000}}, 525000},
        {{{18, 1500000}, {16, 1200000}, {14, 900000}, {12, 800000}, {10, 700000}}, 600000},
        {{
            {{{85, 3000000}, {75, 2500000}, {70, 1800000}, {65, 1000000}, {55, 800000}}, 600000},
            {{{85, 4000000}, {75, 3000000}, {70, 2500000}, {65, 2000000}, {55, 1500000}, {45, 1000000}, {35, 900000}}, 700000},
            {{{85, 6000000}, {75, 5000000}, {70, 4000000}, {65, 3000000}, {55, 2000000}, {45, 1500000}, {35, 1000000}}, 700000},
            {{{85, 5000000}, {75, 4000000}, {70, 3500000}, {65, 2500000}, {55, 2000000}, {45, 1500000}, {35, 1000000}}, 700000},
            {{{85, 5000000}, {75, 3000000}, {70, 2500000}, {65, 2000000}, {55, 1500000}, {45, 1000000}, {35, 800000}}, 600000},
            {{{85, 5000000}, {75, 2500000}, {70, 2000000}, {65, 1500000}, {55, 1000000}, {45, 800000}, {35, 700000}}, 600000},
        }},
        {
            {1, {0, 0, 0, 0, 0}},
            {2, {0.2, 0.15, 0.1, 0.05, -0.2}},
            {3, {0.8, 0.6, 0.4, 0.1, -0.3}},
            {4, {1.2, 1.1, 1.0, 0.3, -0.5}},
            {5, {3, 2.5, 2, 0.1, -0.6}},
            {6, {3.5, 3, 2.5, 0.05, -0.7}},
        },
        {3, 2.5, 2, 0, 0},
        {
            {"Norris", 1, 2000000}, {"Vezina", 1, 2000000}, {"Jennings", 2, 1000000}, {"Roger Crozier", 2, 1000000},
            {"King Clancy", 2, 1000000}, {"Rocket", 1, 1000000}, {"Art Ross", 1, 1500000},
            {"Lester B.Pearson", 1, 2000000}, {"Selke", 1, 600000}, {"BudLight PlusMinus", 1, 600000},
            {"Lady Bing", 1, 1000000}, {"Hart", 1, 3000000}, {"Connie Smythe", 1, 1500000}, {"Calder", 1, 1500000},
            {"Bill Masterton", 1, 500000}, {"King Clancy", 1, 500000}, {"FirstStar", 6, 1000000},
            {"SecondStar", 6, 700000},
        },
        true,
        true,
    };
    return scale;
}

double Base(const SalaryScale::BaseRow& row, int rating)
{
    // The rungs must run from the highest threshold down, since the first match wins. The
    // comparison is strict: a rookie with Potentiel 18 misses the first rung and gets 750,000, and
    // one at 10 gets the row's 525,000.
    for (const SalaryScale::Rung& r : row.rungs)
        if (rating > r.above)
            return r.amount;
    return row.otherwise;
}

int AgeBand(int age)
{
    // The result indexes the five length factors, so it must stay within 0 to 4. Each limit
    // belongs to the older band: 20 gives 1 and 35 gives 4.
    return age < 20 ? 0 : age < 25 ? 1 : age < 30 ? 2 : age < 35 ? 3 : 4;
}

// Each step computes in double precision and keeps its result in single precision, as the
// asked salary has always been kept.
void Raise(double by) { Run.AskedSalary = static_cast<float>(static_cast<double>(Run.AskedSalary) + by); }
// The factor is a change, not a multiplier: 0.5 turns 1,000,000 into 1,500,000, -0.2 turns it into
// 800,000, and 0 leaves it alone.
void Scale(double factor)
{
    const double asked = Run.AskedSalary;
    Run.AskedSalary = static_cast<float>(asked + asked * factor);
}

}  // namespace

qint16 ContractYearsByAge(int age, int experience)
{
    // Tested before the age bands, so a newcomer of 28 gets 2 years rather than 3.
    if (experience == 0 || age < 20)
        return 2;
    if (age <= 24)
        return 4;
    if (age <= 31)
        return 3;
    if (age <= 35)
        return 2;
    return 1;
}

bool AskSalary(const QString& nom, const SalaryScale& scale)
{
    Run.AskedSalary = 0.0f;
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblJoueurs WHERE Nom = ?"), {nom});
    // Remembered for the later steps: it tells which table the row came from, and only a skater's
    // row is asked for Position and LastPoints.
    const bool skater = Run.MainRecordset.HasCurrent();
    if (!skater)
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblGardiens WHERE Nom = ?"), {nom});
    const Recordset& p = Run.MainRecordset;
    // The demand of a name in neither table stays at 0 rather than failing its caller.
    if (!p.HasCurrent())
        return false;
    // Every field needed later is copied out now, because p refers to the main slot and the award
    // queries below replace its contents.
    const int experience = p["Experience"].toInt();
    const int potentiel = p["Potentiel"].toInt();
    const int overall = p["Overall"].toInt();
    const int age = p["Age"].toInt();
    const QString position = skater ? p["Position"].toString() : QString();
    const int lastPoints = skater ? p["LastPoints"].toInt() : 0;

    double base;
    // Newcomers and second-year players are priced on Potentiel, everyone else on Overall. With 10
    // years of experience and an Overall of 76, the third veterans' row gives 5,000,000.
    if (experience == 0)
        base = Base(scale.rookie, potentiel);
    else if (experience == 1)
        base = Base(scale.secondYear, potentiel);
    else if (experience < 5)
        base = Base(scale.veterans[0], overall);
    else if (experience < 8)
        base = Base(scale.veterans[1], overall);
    else if (experience < 15)
        base = Base(scale.veterans[2], overall);
    else if (experience < 20)
        base = Base(scale.veterans[3], overall);
    else if (experience < 25)
        base = Base(scale.veterans[4], overall);
    else
        base = Base(scale.veterans[5], overall);
    Run.AskedSalary = static_cast<float>(base);

    // For a base of 1,000,000, three years at age 27 use factor 0.4 and give 1,400,000. A length
    // absent from the table takes otherLengthFactor instead of failing.
    const auto length = scale.lengthFactor.find(Run.ContractYears);
    const std::array<double, 5>& factors = length != scale.lengthFactor.end() ? length->second : scale.otherLengthFactor;
    Scale(factors[static_cast<size_t>(AgeBand(age))]);

    // Bonuses come after the length factor, so they are not multiplied by it, but the position and
    // age step below does scale them.
    for (const SalaryScale::Award& award : scale.awards) {
        // The latest winners first; a new league may hold fewer rows than are compared, and only
        // the rows that exist are.
        OpenLeagueQuery(QStringLiteral("SELECT Name1 FROM tblTrophees WHERE Award = ? ORDER BY Year DESC, rowid LIMIT ?"),
                        {QString::fromLatin1(award.key), award.rows});
        Recordset& winners = Run.MainRecordset;
        for (int r = 0; r < winners.RecordCount(); ++r) {
            // The bonus is added for each matching row, so a name found in two of the six
            // FirstStar rows gains 2,000,000.
            if (winners["Name1"].toString() == nom)
                Raise(award.bonus);
            winners.MoveNext();
        }
    }

    if (scale.positionAndAge) {
        if (skater) {
            if (position == QLatin1String("D")) {
                if (overall >= 50 && experience > 3 && age >= 30) {
                    // A defenceman at 1,600,000 goes to 2,400,000 here, and to 3,000,000 if he had
                    // 40 points or more.
                    Scale(0.5);
                    // A defenceman who still scores asks at least 3,000,000.
                    if (Run.AskedSalary < 3000000.0f && lastPoints > 39)
                        Run.AskedSalary = 3000000.0f;
                }
            } else if (overall >= 59 && experience > 3 && age >= 30) {
                Scale(0.3);
            }
        } else if (age < 30) {
            Scale(-0.2);
        }
    }

    // Applied after the awards, so a bonus cannot lift a newcomer above the rookie cap.
    if (scale.rookieCap && experience == 0 && Run.AskedSalary > kRookieCap)
        Run.AskedSalary = static_cast<float>(kRookieCap);

    OpenLeagueQuery(QStringLiteral("tblSettings"));
    // With a MaxPlafond of 50,000,000 nobody asks more than 10,000,000.
    const double cap = kCapShare * Run.MainRecordset["MaxPlafond"].toDouble();
    if (Run.AskedSalary > cap)
        Run.AskedSalary = static_cast<float>(cap);
    // The floor comes last: it wins over a cap below it.
    if (Run.AskedSalary < kFloor)
        Run.AskedSalary = static_cast<float>(kFloor);
    return true;
}

void ComputeSalaryDemand(const QString& nom)
{
    // The result is dropped: an unknown name shows only as an asked salary of 0, which the floor
    // rules out for a player who was found.
    AskSalary(nom, DemandScale());
}
