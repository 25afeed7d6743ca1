// The demo paper's own sentences about a club: after « de » and « à », each club as French names
// it (« d'Edmonton », « du Minnesota », « en Floride »), the last club of the standings « au
// dernier rang », its farm club « à » a city but « au » or « en » a state or province, a club on a
// losing streak placed as its name asks; the maker's amounts and dates.
#include "DemoClubPlaces.h"
#include "data/LeagueSchema.h"
#include "demo/DemoPaper.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

// Each club of the league after « de » and after « à », as the paper and the site write it; each
// form read aloud: the article of a state's name contracts with the preposition, « de » is elided
// before a vowel, and no state or club of New York follows a bare « de » or « à ».
TEST(DemoPaperFrench, EachOfTheThirtyClubsTakesItsFrenchNameAfterDeAndAfterA)
{
    const auto& de = DemoClubsAfterDeInFrench();
    const auto& at = DemoClubPlacesInFrench();
    ASSERT_EQ(de.size(), size_t(TeamKeys().size()));
    ASSERT_EQ(at.size(), size_t(TeamKeys().size()));
    static const QRegularExpression uncontracted(
        QStringLiteral("(^| )((de|à) (le|les)|(du|au|des|aux|en) (le|la|les))( |$)|(^| )(du|au|des|aux) l'|^de [AEIOUÉÎaeiou]"));
    for (const QString& club : TeamKeys()) {
        SCOPED_TRACE(club.toStdString());
        ASSERT_TRUE(de.count(club) && at.count(club));
        const QString afterDe = demo::DeClub(club), afterA = demo::AtClub(club);
        EXPECT_EQ(afterDe.toStdString(), de.at(club).toStdString());
        EXPECT_EQ(afterA.toStdString(), at.at(club).toStdString());
        for (const QString& form : {afterDe, afterA}) {
            EXPECT_FALSE(form.contains(uncontracted)) << form.toStdString();
            for (const char* wrong : kDemoWrongPlaces)
                EXPECT_FALSE((form + QLatin1Char(' ')).contains(QString::fromUtf8(wrong))) << form.toStdString();
        }
    }
}

TEST(DemoPaperFrench, ANameTheLeagueDoesNotKnowIsACitysElidedBeforeAVowel)
{
    const struct {
        const char* club;
        const char* de;
        const char* at;
    } cases[] = {{"Érablière", "d'Érablière", "à Érablière"}, {"Île-Verte", "d'Île-Verte", "à Île-Verte"},
                 {"Omaha", "d'Omaha", "à Omaha"},               {"Hamilton", "de Hamilton", "à Hamilton"},
                 {"Québec", "de Québec", "à Québec"}};
    for (const auto& c : cases) {
        EXPECT_EQ(demo::DeClub(QString::fromUtf8(c.club)).toStdString(), c.de);
        EXPECT_EQ(demo::AtClub(QString::fromUtf8(c.club)).toStdString(), c.at);
    }
}

TEST(DemoPaperFrench, MillionTakesTheSingularBelowTwoAndTheFirstOfTheMonthIsPremier)
{
    // Whole dollars rounded half up to the tenth of a million, whatever a double makes of the half.
    const struct {
        double amount;
        const char* text;
    } amounts[] = {{400000, "0,4 million $"},       {1300000, "1,3 million $"},        {1960000, "2,0 millions $"},
                   {2500000, "2,5 millions $"},     {64300000, "64,3 millions $"},    {66050000, "66,1 millions $"},
                   {53750000, "53,8 millions $"},   {350000, "0,4 million $"},         {1949999, "1,9 million $"},
                   {1950000, "2,0 millions $"},     {49999, "0,0 million $"},          {50000, "0,1 million $"},
                   {66049999.5, "66,1 millions $"}, {-450000, "-0,5 million $"}};
    for (const auto& a : amounts)
        EXPECT_EQ(demo::DemoMillionsText(a.amount).toStdString(), a.text) << a.amount;
    // The gap of two amounts is that of the figures shown: 64,3 less 53,8, not 10,55 rounded.
    const struct {
        double amount, other;
        const char* text;
    } gaps[] = {{64300000, 53750000, "10,5 millions $"}, {66050000, 64300000, "1,8 million $"},
                {53750000, 64300000, "10,5 millions $"}, {64300000, 62250000, "2,0 millions $"},
                {64300000, 64250000, "0,0 million $"},   {67849999, 64300000, "3,5 millions $"}};
    for (const auto& g : gaps)
        EXPECT_EQ(demo::DemoMillionsGapText(g.amount, g.other).toStdString(), g.text) << g.amount << " " << g.other;
    const struct {
        QDate date;
        const char* text;
    } dates[] = {{QDate(2013, 3, 1), "1er mars 2013"},
                 {QDate(2012, 11, 1), "1er novembre 2012"},
                 {QDate(2012, 10, 2), "2 octobre 2012"},
                 {QDate(2013, 4, 21), "21 avril 2013"},
                 {QDate(), ""}};
    for (const auto& d : dates)
        EXPECT_EQ(demo::DateText(d.date).toStdString(), d.text);
}

// Every headline and article of pages 3 and 5.
QStringList PaperTexts(TestLeague& league)
{
    QStringList out;
    for (Recordset rs = league.db().Query(QStringLiteral("SELECT Headline, Article FROM tblHeadlines WHERE Page IN (3, 5) ORDER BY Page, NoArticle"));
         !rs.IsEOF(); rs.MoveNext())
        out << rs["Headline"].toString() << rs["Article"].toString();
    return out;
}

// The clubs of the demo league whose names begin with a vowel.
const QRegularExpression kDeBeforeAVowel(QStringLiteral("\\bde (Anaheim|Edmonton|Ottawa)\\b"));

TEST(DemoPaperFrench, TheClubOfAStoryTakesItsFrenchNameAfterDeAndTheLastClubEndsAuDernierRang)
{
    // The club is last in the standings, holds the season's best goalie, nobody is hurt, and a
    // young man of its farm scores; once he is gone, its best prospect is the story.
    const struct {
        const char* club;
        const char* de;
    } clubs[] = {{"Edmonton", "d'Edmonton"},     {"Calgary", "de Calgary"},        {"Ottawa", "d'Ottawa"},
                 {"Minnesota", "du Minnesota"},  {"Florida", "de la Floride"},     {"NY Rockies", "des NY Rockies"}};
    const struct {
        int week;
        const char* lastRank;
    } weeks[] = {{50, "occupe le dernier rang du classement général"},
                 {100, "a terminé la saison au dernier rang du classement général"}};
    for (const auto& c : clubs)
        for (const auto& w : weeks) {
            const QString club = QString::fromLatin1(c.club), de = QString::fromLatin1(c.de);
            SCOPED_TRACE(std::string(c.club) + " week " + std::to_string(w.week));
            TestLeague league;
            league.SetSettings({{"MaxPlafond", 64300000.0}});
            league.AddTeam(QStringLiteral("Toronto"), {{"Points", 60}, {"Match", 50}, {"V", 28}, {"SalaryMass", 50000000.0}});
            league.AddTeam(club, {{"Points", 30}, {"Match", 50}, {"V", 12}, {"SalaryMass", 40000000.0}});
            league.AddGame(1, 10, QStringLiteral("Toronto"), club, true);
            league.AddGoalie(QStringLiteral("R.Gardien"), club, {{"CurV", 20}, {"CurBL", 3}, {"CurMatch", 40}});
            league.AddSkater(QStringLiteral("J.Espoir"), club, QStringLiteral("C"),
                             {{"LineNormal", 24}, {"Age", 20}, {"MinMatch", 40}, {"MinButs", 20}, {"MinPoints", 45}});
            league.AddSkater(QStringLiteral("P.Repeche"), QStringLiteral("Prospect ") + club, QStringLiteral("D"),
                             {{"Age", 18}, {"Potentiel", 90}});
            for (int page : {3, 5})
                for (int no = 1; no <= 3; ++no)
                    league.Insert(QStringLiteral("tblHeadlines"), {{"Page", page}, {"NoArticle", no}});

            demo::WriteDemoPaperPages(league.db(), league.folder(), w.week, false);
            QStringList texts = PaperTexts(league);
            const QString all = texts.join(QLatin1Char('\n'));
            EXPECT_TRUE(texts.contains(QStringLiteral("Un espoir %1 fait parler de lui").arg(de))) << all.toStdString();
            EXPECT_TRUE(all.contains(QStringLiteral("avec le club-école %1").arg(de))) << all.toStdString();
            EXPECT_TRUE(all.contains(QStringLiteral("La direction %1 pourrait bientôt").arg(de))) << all.toStdString();
            EXPECT_TRUE(texts.contains(QStringLiteral("R.Gardien, le rempart %1").arg(de))) << all.toStdString();
            EXPECT_TRUE(all.contains(QStringLiteral("%1 %2.").arg(club, QString::fromUtf8(w.lastRank)))) << all.toStdString();

            league.Update(QStringLiteral("tblJoueurs"), {{"MinMatch", 0}}, QStringLiteral("Nom = 'J.Espoir'"));
            demo::WriteDemoPaperPages(league.db(), league.folder(), w.week, false);
            texts += PaperTexts(league);
            const QString again = texts.join(QLatin1Char('\n'));
            EXPECT_TRUE(again.contains(QStringLiteral("Les dépisteurs %1 ne tarissent pas").arg(de))) << again.toStdString();

            EXPECT_FALSE(again.contains(QStringLiteral("au le "))) << again.toStdString();
            EXPECT_FALSE(again.contains(kDeBeforeAVowel)) << again.toStdString();
            for (const char* wrong : kDemoWrongPlaces)
                EXPECT_FALSE(again.contains(QString::fromUtf8(wrong))) << wrong;
        }
}

// A farm club that plays in a state or a province is « au Manitoba », « au Texas », « en Iowa »,
// one in a city « à Omaha »; a farm club of the club's own city is not placed again.
TEST(DemoPaperFrench, TheFarmClubOfTheYoungScorersStoryTakesItsPlacesPreposition)
{
    const struct {
        const char* club;
        const char* farm;
    } cases[] = {{"Vancouver", "avec le club-école de Vancouver, au Manitoba : "},
                 {"Florida", "avec le club-école de la Floride, au Texas : "},
                 {"Dallas", "avec le club-école de Dallas, en Iowa : "},
                 {"Calgary", "avec le club-école de Calgary, à Omaha : "},
                 {"Toronto", "avec le club-école de Toronto : "}};
    TestLeague league;
    league.SetSettings({{"MaxPlafond", 64300000.0}});
    for (const auto& c : cases)
        league.AddTeam(QString::fromLatin1(c.club), {{"Points", 30}, {"Match", 50}, {"V", 12}, {"SalaryMass", 40000000.0}});
    league.AddSkater(QStringLiteral("J.Espoir"), QStringLiteral("Toronto"), QStringLiteral("C"),
                     {{"LineNormal", 24}, {"Age", 20}, {"MinMatch", 40}, {"MinButs", 20}, {"MinPoints", 45}});
    for (int page : {3, 5})
        for (int no = 1; no <= 3; ++no)
            league.Insert(QStringLiteral("tblHeadlines"), {{"Page", page}, {"NoArticle", no}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.club);
        league.Update(QStringLiteral("tblJoueurs"), {{"Equipe", QString::fromLatin1(c.club)}}, QStringLiteral("Nom = 'J.Espoir'"));
        demo::WriteDemoPaperPages(league.db(), league.folder(), 50, false);
        const QString all = PaperTexts(league).join(QLatin1Char('\n'));
        EXPECT_TRUE(all.contains(QString::fromUtf8(c.farm))) << all.toStdString();
    }
}

// Each club of the league on the longest losing streak in turn: its story's headline places it with
// the French its name takes, never « à » before a state's name or a club's own.
TEST(DemoPaperFrench, TheLosingStreakStoryPlacesEachOfTheThirtyClubsAsFrenchNamesIt)
{
    const auto& places = DemoClubPlacesInFrench();
    ASSERT_EQ(places.size(), size_t(TeamKeys().size()));
    TestLeague league;
    league.SetSettings({{"MaxPlafond", 64300000.0}});
    for (const QString& club : TeamKeys()) {
        ASSERT_TRUE(places.count(club)) << club.toStdString();
        league.AddTeam(club, {{"Points", 30}, {"Match", 50}, {"V", 12}, {"SalaryMass", 40000000.0}});
    }
    league.AddGame(1, 10, TeamKeys()[0], TeamKeys()[1], true);
    for (int no = 1; no <= 3; ++no)
        for (int page : {3, 5})
            league.Insert(QStringLiteral("tblHeadlines"), {{"Page", page}, {"NoArticle", no}});
    // The week whose turn of the rumours runs the story: the same whichever club it is about.
    int week = 10;
    for (const auto& [club, place] : places) {
        SCOPED_TRACE(club.toStdString());
        league.Update(QStringLiteral("tblTeam"), {{"SequenceStyle", 0}}, QStringLiteral("1 = 1"));
        league.Update(QStringLiteral("tblTeam"), {{"SequenceStyle", -5}}, QStringLiteral("Equipe = ?"), {club});
        QString headline, article;
        for (; week < 20 && headline.isEmpty(); ++week) {
            demo::WriteDemoPaperPages(league.db(), league.folder(), week, false);
            for (Recordset rs = league.db().Query(QStringLiteral("SELECT Headline, Article FROM tblHeadlines WHERE Page = 5 "
                                                                 "AND Headline LIKE 'Rien ne va plus%'"));
                 !rs.IsEOF(); rs.MoveNext()) {
                headline = rs["Headline"].toString();
                article = rs["Article"].toString();
            }
        }
        --week;
        EXPECT_EQ(headline.toStdString(), ("Rien ne va plus " + place).toStdString());
        EXPECT_TRUE(article.startsWith(club + QStringLiteral(" a perdu ses 5 derniers matchs."))) << article.toStdString();
        for (const char* wrong : kDemoWrongPlaces)
            EXPECT_FALSE((headline + article).contains(QString::fromUtf8(wrong))) << wrong;
    }
}

}  // namespace
