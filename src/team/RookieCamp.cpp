/*
 * Lists a club's rookies with letter grades and updates their four camp ratings. Both the list and
 * the update select the rows with Experience 0 whose club is the team or its prospect key, from
 * the skater and goalie tables. A rookie whose RookEnergie is 0 counts as unrated and gets first
 * ratings built on his potential; the others drift from their present values. The rating functions
 * never return less than 1 for draws from 0 to 1, which keeps that 0 free as the mark.
 */
#include "team/RookieCamp.h"

#include "data/LeagueQuery.h"
#include "platform/Formats.h"
#include "platform/Random.h"

namespace {

// Sets both the column order of the list and the order in which random draws are spent on each
// rookie.
const char* const kRatings[] = {"RookEnergie", "RookMaturite", "RookPerformance", "RookAdaptation"};

// A column name cannot be a bound parameter, so the text put into the query comes from this fixed
// set. Ratings sort highest first.
QString orderBy(RookieSort sort)
{
    switch (sort) {
    case RookieSort::Nom: return QStringLiteral("Nom");
    case RookieSort::Position: return QStringLiteral("Position");
    case RookieSort::Energie: return QStringLiteral("RookEnergie DESC");
    case RookieSort::Maturite: return QStringLiteral("RookMaturite DESC");
    case RookieSort::Performance: return QStringLiteral("RookPerformance DESC");
    case RookieSort::Adaptation: return QStringLiteral("RookAdaptation DESC");
    }
    return QStringLiteral("Nom");
}

QString prospectKey(const QString& team) { return QStringLiteral("Prospect ") + team; }

}  // namespace

QStringList RookieCampLines(const QString& team, RookieSort sort)
{
    static const QString columns = QStringLiteral(
        "Nom, Position, Equipe, Experience, RookEnergie, RookMaturite, RookPerformance, RookAdaptation");
    const QString where = QStringLiteral(" WHERE (Equipe = ? OR Equipe = ?) AND Experience = 0");
    // The final ORDER BY sorts the whole union, which mixes goalies and skaters. The condition
    // appears in both halves, so the team and prospect key are bound twice.
    Recordset rs = LeagueConnection()->Query(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM tblJoueurs")
                                                 + where + QStringLiteral(" UNION ALL SELECT ") + columns
                                                 + QStringLiteral(" FROM tblGardiens") + where
                                                 + QStringLiteral(" ORDER BY ") + orderBy(sort),
                                             {team, prospectKey(team), team, prospectKey(team)});
    QStringList lines;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QStringList cells{rs["Nom"].toString(), rs["Position"].toString()};
        for (const char* rating : kRatings)
            cells << LetterGrade(rs[QLatin1String(rating)].toInt());
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines;
}

// Thresholds are exclusive: 18 and up gives 10, 15 to 17 gives 7, 12 to 14 gives 5, 10 and 11 give
// 3, and the rest 0.
int RookieBase(int potentiel)
{
    if (potentiel > 17)
        return 10;
    if (potentiel > 14)
        return 7;
    if (potentiel > 11)
        return 5;
    if (potentiel > 9)
        return 3;
    return 0;
}

// With base 5 and r = 0.4 the draw adds 7, giving 12; with base 10 and r = 0.8 it adds 13, and 23
// is cut to 20.
int FirstCampRating(int base, float r)
{
    // The product is taken in single precision, as the draw is.
    const int rating = base + CIntRound(static_cast<float>(15.0f * r + 1.0f));
    return std::min(rating, 20);
}

// The change runs from -3 to +4. A rating of 2 with r = 0 would reach -1 and is held at 1; a 0 in
// RookEnergie would make the rookie look unrated next time.
int EvolvedCampRating(int rating, float r)
{
    const int next = rating + CIntRound(static_cast<float>(7.0f * r - 3.0f));
    return std::clamp(next, 1, 20);
}

void RookiesUpdate(const QString& team, const std::function<void()>& yield)
{
    LeagueTransaction transaction;
    for (const char* table : {"tblJoueurs", "tblGardiens"}) {
        const bool skaters = QLatin1String(table) == QLatin1String("tblJoueurs");
        Recordset rs = LeagueConnection()->Query(
            QStringLiteral("SELECT * FROM %1 WHERE (Equipe = ? OR Equipe = ?) AND Experience = 0 ORDER BY Nom")
                .arg(QLatin1String(table)),
            {team, prospectKey(team)});
        for (; !rs.IsEOF(); rs.MoveNext()) {
            // Read before the loop, since the first Set fills RookEnergie and the other three
            // ratings would then be treated as evolving.
            const bool unrated = rs["RookEnergie"].toInt() == 0;
            const int base = RookieBase(rs["Potentiel"].toInt());
            rs.Edit();
            for (const char* rating : kRatings) {
                const float r = Rnd();
                const QString field = QLatin1String(rating);
                rs.Set(field, unrated ? FirstCampRating(base, r) : EvolvedCampRating(rs[field].toInt(), r));
                if (skaters && yield)
                    yield();
            }
            rs.Update();
        }
    }
}
