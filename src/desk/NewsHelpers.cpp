/*
 * Gathers the shared work behind newspaper stories: number texts, random draws, rankings, the
 * page-1 repair and the lotto. The ranking and the repair each pair a pure function, which decides
 * on plain values, with a wrapper that reads rows through Run.MainRecordset and stores the
 * outcome. Those wrappers replace the main recordset, so a caller must not count on its own query
 * still being open there afterwards.
 */
#include "desk/NewsHelpers.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Formats.h"
#include "platform/Random.h"

#include <algorithm>
#include <cmath>

QString NewsPlayerPicture(const QString& nom) { return LeaguePicture(QStringLiteral("Joueurs"), nom, QStringLiteral(".jpg")); }
QString NewsTeamLogo(const QString& equipe) { return LeaguePicture(QStringLiteral("Logos"), equipe, QStringLiteral(".gif")); }
QString NewsCoachPicture(const QString& nom) { return LeaguePicture(QStringLiteral("Coaches"), nom, QStringLiteral(".jpg")); }

QString NewsText(const Value& value)
{
    if (value.type() != Value::Type::Real)
        return value.toString();
    const double d = value.toDouble();
    // The bound keeps the cast to qint64 in range and the whole number exact: 2.0 gives "2", while
    // 2.5 goes on to the decimal form below.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
        return QString::number(qint64(d));
    // Single precision as the league file's reals were held: 2.3 reads "2,3", never "2,29999995".
    QString text = QString::number(double(float(d)), 'g', 7);
    // A text in exponent form keeps its point; only plain decimals take the comma.
    if (!text.contains(QLatin1Char('e')))
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString MbaText(const Value& average) { return FormatNumber(average.toDouble(), QStringLiteral("0.00")); }

// With span 48 and offset 1, u = 0.5 gives 25. The value 1 comes only from 1.0 to 1.5, half the
// width that 2 gets from 1.5 to 2.5, which is why the ends are rarer.
int NewsDraw(float span, float offset)
{
    const float u = Rnd();
    const float scaled = u * span + offset;
    return int(RoundHalfEven(double(scaled)));
}

void SeedNewsDraws() { Randomize(); }

// Skaters 50, 40, 30 and goalies 45, 40 give 50, 45, 40: the first goalie pushes the 40 down and
// the 30 out, and the second finds no place strictly below him. On a tie the entry already placed
// therefore stays ahead.
std::array<RankedEntry, 3> MergeTopThree(const std::vector<RankedEntry>& skaters,
                                         const std::vector<RankedEntry>& goalies)
{
    std::array<RankedEntry, 3> places;
    for (size_t i = 0; i < 3 && i < skaters.size(); ++i) {
        places[i] = skaters[i];
        places[i].Kind = QStringLiteral("F");
    }
    for (size_t g = 0; g < 3 && g < goalies.size(); ++g) {
        RankedEntry goalie = goalies[g];
        goalie.Kind = QStringLiteral("G");
        for (size_t k = 0; k < 3; ++k) {
            if (!places[k].Nom.isEmpty() && !(places[k].Score < goalie.Score))
                continue;
            // Shifting from the bottom up copies each place before it is overwritten.
            for (size_t m = 2; m > k; --m)
                places[m] = places[m - 1];
            places[k] = goalie;
            break;
        }
    }
    return places;
}

namespace {

// Copies at most three rows out of the main recordset, because the next query opened there
// replaces them. Their Kind stays empty for the merge to fill.
std::vector<RankedEntry> newsHelpersFirstThree(const QString& sql, const Params& params, const QString& field)
{
    std::vector<RankedEntry> rows;
    OpenLeagueQuery(sql, params);
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() == 0)
        return rows;
    rs.MoveFirst();
    for (int i = 0; i < 3 && !rs.IsEOF(); ++i, rs.MoveNext())
        rows.push_back({rs[QStringLiteral("Nom")].toString(), float(rs[field].toDouble()), QString()});
    return rows;
}

}  // namespace

void TopThreeMerge(const QString& skaterSql, const Params& skaterParams, const QString& goalieSql,
                   const Params& goalieParams, const QString& field)
{
    // Cleared before the queries run, so the places of an earlier ranking cannot remain if one of
    // them does not complete.
    Run.TopThreeNames = {};
    Run.TopThreeScores = {};
    Run.TopThreeKinds = {};
    const std::vector<RankedEntry> skaters = newsHelpersFirstThree(skaterSql, skaterParams, field);
    std::vector<RankedEntry> goalies;
    if (!goalieSql.isEmpty())
        goalies = newsHelpersFirstThree(goalieSql, goalieParams, field);
    const std::array<RankedEntry, 3> places = MergeTopThree(skaters, goalies);
    for (size_t k = 0; k < 3; ++k) {
        Run.TopThreeNames[k] = places[k].Nom;
        // A row with an empty name may still carry a score, which must not show up for an empty
        // place.
        Run.TopThreeScores[k] = places[k].Nom.isEmpty() ? 0.0f : places[k].Score;
        Run.TopThreeKinds[k] = places[k].Kind;
    }
}

int TopThreeCount()
{
    int n = 0;
    while (n < 3 && !Run.TopThreeNames[size_t(n)].isEmpty())
        ++n;
    return n;
}

// Headlines A, A, A give None, Charity, BusyManager; A, B, B give None, None, Charity. Row 1 is
// never rewritten, because it is what the others are compared with first.
std::array<PageOneRepair, 3> DoubleArticleRepairs(const std::array<QString, 3>& headlines,
                                                  const QString& charityHeadline, const QString& busyHeadline)
{
    std::array<PageOneRepair, 3> repairs{PageOneRepair::None, PageOneRepair::None, PageOneRepair::None};
    auto same = [](const QString& a, const QString& b) { return !a.isEmpty() && !b.isEmpty() && a == b; };
    const QString h1 = headlines[0];
    QString h2 = headlines[1], h3 = headlines[2];
    if (same(h2, h1)) {
        repairs[1] = PageOneRepair::Charity;
        h2 = charityHeadline;
    }
    if (same(h3, h1)) {
        repairs[2] = PageOneRepair::BusyManager;
        h3 = busyHeadline;
    }
    // Compares the headlines as already rewritten, and its result replaces any repair chosen for
    // row 3 above.
    if (same(h3, h2))
        repairs[2] = PageOneRepair::Charity;
    return repairs;
}

void VerifyDoubleArticle()
{
    OpenLeagueQuery(QStringLiteral("Select * From tblHeadlines Where Page = 1 Order By NoArticle"));
    Recordset& rs = Run.MainRecordset;
    std::array<QString, 3> headlines;
    if (rs.RecordCount() == 0)
        return;
    rs.MoveFirst();
    // All three headlines are read before any row is changed, since the repair of one row depends
    // on the others.
    for (size_t k = 0; k < 3 && !rs.IsEOF(); ++k, rs.MoveNext())
        headlines[k] = rs[QStringLiteral("Headline")].toString();
    const QString charityHeadline = Run.UserTeam + QStringLiteral(" tiendra un souper de charité.");
    const QString busyHeadline = Run.MainUserNickName + QStringLiteral(" très actif...");
    const std::array<PageOneRepair, 3> repairs = DoubleArticleRepairs(headlines, charityHeadline, busyHeadline);

    const QString logo = Run.AppFolder + LeaguePicture(QStringLiteral("Logos"), Run.UserTeam, QStringLiteral(".gif"));
    // The second pass goes through the same recordset in the same order, so index k matches each
    // row with its repair.
    rs.MoveFirst();
    for (size_t k = 0; k < 3 && !rs.IsEOF(); ++k, rs.MoveNext()) {
        if (repairs[k] == PageOneRepair::None)
            continue;
        rs.Edit();
        if (repairs[k] == PageOneRepair::Charity) {
            rs.Set(QStringLiteral("Headline"), charityHeadline);
            rs.Set(QStringLiteral("Article"),
                   QStringLiteral("Le Président de l'équipe a annoncé que tous les joueurs étaient conviés à assister à un "
                                  "souper pour procéder à une levée de fonds pour les jeunes enfants qui n'ont pas les "
                                  "moyens de se procurer de l'équipement pour le hockey. Belle démarche."));
        } else {
            rs.Set(QStringLiteral("Headline"), busyHeadline);
            rs.Set(QStringLiteral("Article"),
                   QStringLiteral("Le DG de ") + Run.UserTeam
                       + QStringLiteral(" pourrait remplir à lui-seul 4 pages de journal avec toutes les rumeurs qui "
                                        "circulent. Cela mérite de se poser la question : Est-ce que cela affectera "
                                        "l'esprit d'équipe ? C'est à suivre..."));
        }
        rs.Set(QStringLiteral("Picture"), logo);
        rs.Update();
    }
}

// Each number is drawn again until it differs from the i numbers already kept. The search stops at
// position i, so the zeros in unfilled places are not compared. Sorting waits until all six are
// drawn.
std::array<qint16, 6> GenerateLotoNumbers()
{
    std::array<qint16, 6> numbers{};
    for (size_t i = 0; i < 6; ++i) {
        qint16 n = 0;
        do {
            n = qint16(NewsDraw(48.0f, 1.0f));
        } while (std::find(numbers.begin(), numbers.begin() + long(i), n) != numbers.begin() + long(i));
        numbers[i] = n;
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

QString LotoLine(const std::array<qint16, 6>& numbers)
{
    QStringList parts;
    for (qint16 n : numbers)
        parts << QString::number(n);
    return parts.join(QLatin1Char('-'));
}
