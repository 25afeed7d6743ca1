/*
 * Turns last season's results into attribute changes for the rows of tblJoueurs and then
 * tblGardiens. For each row the pass computes a number of points from age, potential, mood and
 * last season, and developmentApply then spends them on random attributes or, from 36 on, takes
 * points away. Both passes work through the shared main query slot and run inside one transaction,
 * so they must follow each other and the commit comes last. The two point functions draw nothing
 * at random, so the same input gives the same points.
 */
#include "playoffs/SeasonDevelopment.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Random.h"

#include <algorithm>
#include <array>

namespace {

// From 16 up each point of potential is worth one point: at 20 a player under 21 gets 9 and an
// older one 7, at 16 they get 5 and 3. Below 16 the potential is divided instead, so 15 gives 15 /
// 4 = 3.75, rounded to 4, or 15 / 5 = 3. Potentials above 20 count as 20. Mood is added last and
// may push the result below zero, which the placing loop treats as no points.
int developmentBasePoints(int age, int potentiel, int emotion)
{
    if (age >= 25)
        return 0;
    int points = 0;
    const bool young = age < 21;
    if (potentiel >= 16)
        points = (young ? 9 : 7) - (20 - std::min(potentiel, 20));
    else
        points = CIntRound(double(float(potentiel) / (young ? 4.0f : 5.0f)));
    switch (emotion) {
    case 2: points += 2; break;
    case 1: points += 1; break;
    case -1: points -= 1; break;
    case -2: points -= 2; break;
    default: break;
    }
    return points;
}

// The test is on the first four letters of the club name and is case-sensitive.
bool developmentIsProspect(const QString& equipe) { return equipe.left(4) == QLatin1String("Pros"); }

// Bounds are exclusive: 41 points give 2, while 40 already cost a point.
int developmentForwardBonus(int lastPoints)
{
    if (lastPoints > 80) return 4;
    if (lastPoints > 60) return 3;
    if (lastPoints > 40) return 2;
    if (lastPoints > 20) return -1;
    return -2;
}

// A rating from 0 to 5 costs a point; a gain needs at least 6.
int developmentDefenceBonus(int lastPlusMinus)
{
    if (lastPlusMinus > 10) return 2;
    if (lastPlusMinus > 5) return 1;
    if (lastPlusMinus >= 0) return -1;
    return -2;
}

// Above 895 the prime bands pay one point less than the young ones; at 895 or less both lose one.
int developmentPctBonus(int lastPct, bool prime)
{
    if (lastPct > 920) return prime ? 3 : 4;
    if (lastPct > 915) return prime ? 2 : 3;
    if (lastPct > 895) return prime ? 1 : 2;
    return -1;
}

// The keep draw, 1 to 80: a point is placed when it is below four times the potential.
int developmentKeepDraw() { return 1 + CIntRound(double(79.0f * Rnd())); }

// The order fixes which draws reach which attribute: each entry covers 15 values of d, and the
// last takes the rest from 90 up.
const std::array<const char*, 7> kDevelopmentSkaterSlots = {"LancerFrap", "TirPoig", "Revers", "Vitesse",
                                                            "ContRond",   "QualPass", "Leadership"};

QString developmentSkaterAttribute(int d)
{
    // A draw of 44 gives 44 / 15 = 2, Revers. The cap keeps the index inside the seven entries.
    return QString::fromLatin1(kDevelopmentSkaterSlots[size_t(std::min(d / 15, 6))]);
}

// The first five bands are 15 wide and the next two 10, so Concent and Chance grow less often.
QString developmentGoalieAttribute(int d)
{
    if (d < 15) return QStringLiteral("Reflexes");
    if (d < 30) return QStringLiteral("ContRond");
    if (d < 45) return QStringLiteral("QualMit");
    if (d < 60) return QStringLiteral("QualBisc");
    if (d < 75) return QStringLiteral("QualJamb");
    if (d < 85) return QStringLiteral("Concent");
    if (d < 95) return QStringLiteral("Chance");
    return QStringLiteral("Deplacement");
}

void developmentAdd(Recordset& rs, const QString& field, int delta) { rs.Set(field, rs[field].toInt() + delta); }

// One row: points placed, ageing, limits. The row is being edited.
void developmentApply(Recordset& rs, int points, bool goalie, const QStringList& declining, const QStringList& limited)
{
    const int age = rs["Age"].toInt();
    // Read before the potential is lowered further down, so every point of the season meets the
    // same threshold. A potential of 15 gives 60, so draws 1 to 59 keep the point; at 20 only a
    // draw of 80 loses it.
    const int threshold = 4 * rs["Potentiel"].toInt();
    if (age < 36) {
        for (int p = 1; p <= points; ++p) {
            // The attribute is drawn only for a kept point, so the number of random draws differs
            // from player to player.
            if (developmentKeepDraw() < threshold) {
                const int d = PercentRoll();
                developmentAdd(rs, goalie ? developmentGoalieAttribute(d) : developmentSkaterAttribute(d), 1);
            }
        }
        // Growth uses up potential: one point goes each season from 21 to 35, even when no point
        // was placed.
        if (age >= 21)
            developmentAdd(rs, QStringLiteral("Potentiel"), -1);
    } else {
        // Ages 36 and 37 lose 1 in each listed field, 38 and over lose 2. For skaters the list
        // leaves out QualPass and Leadership.
        const int loss = age >= 38 ? 2 : 1;
        for (const QString& f : declining)
            developmentAdd(rs, f, -loss);
    }
    // Limits come last so that they catch gains and losses alike: a point placed on a 20 is lost,
    // and a 1 cannot fall further.
    for (const QString& f : limited)
        rs.Set(f, std::clamp(rs[f].toInt(), 1, 20));
}

void developmentPass(const QString& table, bool goalie)
{
    static const QStringList skaterDeclining{"LancerFrap", "TirPoig", "Revers", "Vitesse", "ContRond", "Endurance",
                                             "Potentiel"};
    static const QStringList skaterLimited{"LancerFrap", "TirPoig", "Revers", "Vitesse", "QualPass",
                                           "ContRond", "Leadership", "Endurance", "Potentiel"};
    static const QStringList goalieFields{"Reflexes", "ContRond", "QualMit", "QualBisc", "QualJamb",
                                          "Concent", "Chance", "Deplacement", "Potentiel"};
    // The table name has to be put into the text because a bound parameter can only stand for a
    // value.
    OpenLeagueQuery(QStringLiteral("Select * From %1 Where AnneeRep <> ?").arg(table), {Run.SeasonYear});
    Recordset& rs = Run.MainRecordset;
    if (!rs.Error().isEmpty())
        throw DbError(rs.Error());
    const int count = rs.RecordCount();
    if (count == 0)
        return;
    rs.MoveFirst();
    for (int i = 0; i < count; ++i) {
        rs.Edit();
        const int age = rs["Age"].toInt();
        const int potentiel = rs["Potentiel"].toInt();
        const int emotion = rs["Emotion"].toInt();
        const QString equipe = rs["Equipe"].toString();
        const int points =
            goalie ? GoalieDevelopmentPoints(age, potentiel, emotion, equipe, rs["LastMatch"].toInt(), rs["LastPCT"].toInt())
                   : SkaterDevelopmentPoints(age, potentiel, emotion, equipe, rs["Position"].toString(),
                                             rs["LastMatch"].toInt(), rs["LastPoints"].toInt(), rs["LastPlusMinus"].toInt());
        developmentApply(rs, points, goalie, goalie ? goalieFields : skaterDeclining, goalie ? goalieFields : skaterLimited);
        rs.Update();
        rs.MoveNext();
    }
}

}  // namespace

// Example: a forward of 20 with potential 18, mood 1, 50 matches and 65 points gets 9 - 2 = 7,
// plus 1, plus 3, so 11. With 29 matches or fewer the statistics are ignored and a flat bonus
// applies under 25.
int SkaterDevelopmentPoints(int age, int potentiel, int emotion, const QString& equipe, const QString& position,
                            int lastMatch, int lastPoints, int lastPlusMinus)
{
    if (age >= 36)
        return 0;
    int points = developmentBasePoints(age, potentiel, emotion);
    const bool defence = position == QLatin1String("D");
    if (age < 25) {
        if (developmentIsProspect(equipe))
            points += age < 21 ? 1 : 0;
        else if (lastMatch <= 29)
            points += age < 21 ? 2 : 1;
        else
            points += defence ? developmentDefenceBonus(lastPlusMinus) : developmentForwardBonus(lastPoints);
    } else if (!developmentIsProspect(equipe) && lastMatch > 29) {
        // The base is 0 from 25 on, so these bonuses are the whole result and a poor season costs
        // nothing.
        if (defence) {
            if (lastPlusMinus > 30) points += 4;
            else if (lastPlusMinus > 20) points += 3;
            else if (lastPlusMinus > 10) points += 2;
            else if (lastPlusMinus > 5) points += 1;
        } else {
            if (lastPoints > 80) points += 3;
            else if (lastPoints > 60) points += 2;
            else if (lastPoints > 40) points += 1;
        }
    }
    return points;
}

// Statistics count from the 11th match here, against the 30th for skaters. A goalie of 27 with 40
// matches and 917 gets 0 + 2; with 890 he gets -1, which places nothing.
int GoalieDevelopmentPoints(int age, int potentiel, int emotion, const QString& equipe, int lastMatch, int lastPct)
{
    if (age >= 36)
        return 0;
    int points = developmentBasePoints(age, potentiel, emotion);
    const bool prospect = developmentIsProspect(equipe);
    if (age < 21) {
        if (prospect)
            points += 1;
        else
            points += lastMatch > 10 ? developmentPctBonus(lastPct, false) : 2;
    } else if (age < 25) {
        if (!prospect)
            points += lastMatch > 10 ? developmentPctBonus(lastPct, false) : 1;
    } else if (!prospect && lastMatch > 10) {
        points += developmentPctBonus(lastPct, true);
    }
    return points;
}

void DevelopPlayersBetweenSeasons()
{
    Randomize();
    // A development half applied would be worse than none.
    LeagueTransaction transaction;
    developmentPass(QStringLiteral("tblJoueurs"), false);
    developmentPass(QStringLiteral("tblGardiens"), true);
    transaction.Commit();
}
