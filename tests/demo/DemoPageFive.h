/*
 * Checks the stories stored for page 5 of a demo league against the league's own tables, for tests
 * to call with an open database and a week. The figures of every club are loaded first, so that a
 * rank can be counted over the whole league. Each story is then read back from its headline: the
 * wording gives both the club and the kind of claim, and that kind picks the checks made on the
 * article. Mismatches are reported as test failures, not returned, and the week serves only to
 * label the final count.
 */
#pragma once
// What page 5 of a demo league's paper says of its clubs, checked against the league's figures.
#include "DemoClubPlaces.h"
#include "demo/DemoPaper.h"
#include "platform/LeagueDb.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <map>

inline double PageFiveNumber(LeagueDb& db, const char* sql, const Params& params = {})
{
    // The text is read as Latin-1, so a query passed here must not hold accented UTF-8 literals;
    // such values go through params.
    return db.Scalar(QString::fromLatin1(sql), params).toDouble();
}

// A club's figures as page 5 reads them.
struct PageFiveClub {
    double payroll = 0, age = 0;
    // A streak is signed: above zero for wins, below zero for losses.
    int points = 0, streak = 0;
};

// Page 5's stories say what their figures say: over the cap is not near it, and a payroll, a
// room under the cap, a rank among the payrolls, a streak, an age or a place named is the club's.
inline void ExpectPageFiveTrue(LeagueDb& db, int week)
{
    const double cap = PageFiveNumber(db, "SELECT MaxPlafond FROM tblSettings");
    std::map<QString, PageFiveClub> clubs;
    // The average age covers only places 1 to 18, so players on deeper places do not weigh on it.
    for (Recordset t = db.Query(QStringLiteral("SELECT t.*, (SELECT avg(Age) FROM tblJoueurs j WHERE j.Equipe = t.Equipe "
                                               "AND j.LineNormal BETWEEN 1 AND 18) AS RegularsAge FROM tblTeam t"));
         !t.IsEOF(); t.MoveNext())
        clubs[t["Equipe"].toString()] = {t["SalaryMass"].toDouble(), t["RegularsAge"].toDouble(), t["Points"].toInt(),
                                         t["SequenceStyle"].toInt()};
    const QLocale french(QLocale::French, QLocale::Canada);
    // The amounts as the maker writes them (its French is its own test's).
    auto millions = [](double amount) { return demo::DemoMillionsText(amount); };
    // How many clubs have a payroll (an age) below, equal to and above a club's.
    auto below = [&](double PageFiveClub::*field, const PageFiveClub& c) {
        return std::count_if(clubs.begin(), clubs.end(), [&](const auto& o) { return o.second.*field < c.*field; });
    };
    auto equal = [&](double PageFiveClub::*field, const PageFiveClub& c) {
        // The club itself is in the map and equals itself, hence the 1 taken off: three clubs tied
        // on a payroll give 2.
        return std::count_if(clubs.begin(), clubs.end(), [&](const auto& o) { return o.second.*field == c.*field; }) - 1;
    };
    auto above = [&](double PageFiveClub::*field, const PageFiveClub& c) {
        return std::count_if(clubs.begin(), clubs.end(), [&](const auto& o) { return o.second.*field > c.*field; });
    };
    // Level on points, the lower V comes first, then the lower BP - BC, then the name later in the
    // alphabet, so exactly one club is last.
    const QString last = db.Scalar(QStringLiteral("SELECT Equipe FROM tblTeam ORDER BY Points, V, BP - BC, Equipe DESC LIMIT 1"))
                             .toString();
    // Group 1 is the club and group 2 the wording with its leading space or comma. A losing streak
    // fills group 3 alone, with a place instead of a club.
    static const QRegularExpression headline(QStringLiteral(
        "^(.+?)( au-dessus du plafond| près du plafond \\?|, l'équipe la plus dépensière|, l'une des équipes les plus "
        "dépensières| a de l'espace sous le plafond| sur une lancée| au dernier rang| cherche du renfort| mise sur la "
        "jeunesse| compte sur ses vétérans)$|^Rien ne va plus (.+)$"));
    static const QRegularExpression streak(QStringLiteral("(\\d+) (?:derniers matchs|(?:victoires?|défaites?) de suite)"));
    Recordset rs = db.Query(QStringLiteral("SELECT Headline, Article FROM tblHeadlines WHERE Page = 5 ORDER BY NoArticle"));
    int stories = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString title = rs["Headline"].toString(), text = rs["Article"].toString();
        // A row without a headline holds no story and does not count towards the three.
        if (title.trimmed().isEmpty())
            continue;
        ++stories;
        SCOPED_TRACE((title + QLatin1Char('\n') + text).toStdString());
        const QRegularExpressionMatch m = headline.match(title);
        // A failed ASSERT leaves this function at once, so later stories and the final count go
        // unchecked.
        ASSERT_TRUE(m.hasMatch()) << "a story of page 5 nobody checks";
        // A club on a losing streak is placed as French names its place, never « à » a state or a club.
        for (const char* wrong : kDemoWrongPlaces)
            EXPECT_FALSE((title + text).contains(QString::fromUtf8(wrong))) << wrong;
        QString key = m.captured(1);
        // The losing streak headline gives only a place, so the club is looked up backwards from
        // it. With no match the key stays empty and the next assertion fails.
        for (const auto& [club, place] : DemoClubPlacesInFrench())
            if (m.captured(1).isEmpty() && place == m.captured(3))
                key = club;
        // This must come before clubs[key], which would add an unknown club with zero figures and
        // upset the rank counts.
        ASSERT_TRUE(clubs.count(key)) << key.toStdString();
        const PageFiveClub& c = clubs[key];
        const QString kind = m.captured(2);
        auto is = [&](const char* k) { return kind == QString::fromUtf8(k); };
        auto says = [&](const char* words) { return text.contains(QString::fromUtf8(words)); };
        if (kind.contains(QStringLiteral("plafond")) || kind.contains(QStringLiteral("dépensière"))) {
            EXPECT_TRUE(text.contains(millions(c.payroll)));
            EXPECT_TRUE(text.contains(demo::DemoMillionsGapText(cap, c.payroll)));
        }
        if (is(" au-dessus du plafond")) {
            EXPECT_GT(c.payroll, cap);
        } else if (is(" près du plafond ?") || kind.contains(QStringLiteral("dépensière"))) {
            EXPECT_LE(c.payroll, cap);
            if (is(" près du plafond ?")) {
                EXPECT_GE(c.payroll, 0.9 * cap);
            }
            // Both kinds of headline require that nobody pays more; only the tie decides between
            // the singular and the plural phrase, and the other one must be absent.
            EXPECT_EQ(above(&PageFiveClub::payroll, c), 0);
            EXPECT_EQ(says("l'équipe la plus dépensière"), equal(&PageFiveClub::payroll, c) == 0);
            EXPECT_EQ(says("l'une des équipes les plus dépensières"), equal(&PageFiveClub::payroll, c) > 0);
        } else if (is(" a de l'espace sous le plafond")) {
            EXPECT_LT(c.payroll, cap);
            // With payrolls of 40, 41 and 41 million, a club at 41 has one lower and one tied, so
            // it is "l'une des plus basses". With two or more lower, none of the three phrases may
            // appear.
            const auto lower = below(&PageFiveClub::payroll, c), tied = equal(&PageFiveClub::payroll, c);
            EXPECT_EQ(says("la plus basse de la ligue"), lower == 0 && tied == 0);
            EXPECT_EQ(says("la deuxième plus basse de la ligue"), lower == 1 && tied == 0);
            EXPECT_EQ(says("l'une des plus basses de la ligue"), lower <= 1 && tied > 0);
        } else if (is(" mise sur la jeunesse") || is(" compte sur ses vétérans")) {
            // The Canadian French locale writes a decimal comma: 26.84 must read "26,8 ans".
            EXPECT_TRUE(text.contains(french.toString(c.age, 'f', 1) + QStringLiteral(" ans")));
            EXPECT_EQ(is(" mise sur la jeunesse") ? below(&PageFiveClub::age, c) : above(&PageFiveClub::age, c), 0);
        } else if (is(" au dernier rang")) {
            EXPECT_EQ(key, last);
            // The text stops before any plural ending, so it matches both "1 point" and "30
            // points".
            EXPECT_TRUE(text.contains(QStringLiteral("Avec %1 point").arg(c.points)));
        } else if (is(" cherche du renfort")) {
            // The highest count of hurt players in one club. Players whose Equipe is not in
            // tblTeam are left out, and a club that ties for the highest passes.
            const double hurt = PageFiveNumber(db, "SELECT count(*) AS N FROM tblJoueurs WHERE Injury <> 0 AND InjuryType NOT IN "
                                        "('Suspension', 'Contrat en Europe') AND Equipe IN (SELECT Equipe FROM tblTeam) "
                                        "GROUP BY Equipe ORDER BY N DESC LIMIT 1");
            EXPECT_EQ(PageFiveNumber(db, "SELECT count(*) FROM tblJoueurs WHERE Equipe = ? AND Injury <> 0 AND InjuryType NOT IN "
                              "('Suspension', 'Contrat en Europe')", {key}),
                      hurt);
        } else {
            // A streak: its length and its sign are the club's.
            const QRegularExpressionMatch n = streak.match(text);
            ASSERT_TRUE(n.hasMatch());
            EXPECT_EQ(std::abs(c.streak), n.captured(1).toInt());
            // A streak of -5 must read as 5 under "Rien ne va plus"; a positive one needs " sur
            // une lancée".
            EXPECT_EQ(c.streak > 0, is(" sur une lancée"));
        }
    }
    EXPECT_EQ(stories, 3) << "week " << week;
}

