/*
 * Checks the French scouting paragraph of a goalie in two steps. The sentence functions are first
 * fed rows built by hand, so each threshold can be met exactly. GoalieScoutingReport is then run
 * on a league: it takes its goalie from ::Run.PlayerName, stores his refreshed trade value, looks
 * for a comparable goalie by the stored values and ends with ::Run.MainRecordset on his row. As
 * one report changes what a later one finds, the order of the calls matters. Sentences carry their
 * own closing blank, so the expected texts include it.
 */
#include "cards/GoalieScoutingReport.h"
#include "support/TestLeague.h"

#include "shell/TestPrinters.h"

#include <gtest/gtest.h>

namespace {

// Builds a row with middling values, so that a case names only what its sentence depends on. The
// attributes keep the defaults of the row unless the caller sets them.
GoalieScoutingRow Goalie(int age, int overall = 50, int overallTrade = 50)
{
    GoalieScoutingRow row;
    row.nom = QStringLiteral("Zed");
    row.age = age;
    row.overall = overall;
    row.overallTrade = overallTrade;
    row.experience = 3;
    row.anneeCont = 3;
    return row;
}

TEST(GoalieScouting, CareerSentenceByBandAndOverall)
{
    // Age picks the band and the overall the sentence within it: at 21, 83 is the first value of
    // the top sentence and 82 falls to the next. Some sentences use the name in the row and others
    // say "Ce gardien". The one for age 30 and overall 25 ends in dots without a closing blank,
    // unlike the other four.
    struct Case {
        int age;
        int overall;
        const char* sentence;
    } cases[] = {
        {21, 83, "Ce gardien est un véritable phénomène. Il peut déjà dominer une ligue professionnelle alors que la "
                 "majorité des jeunes de son âge termine à peine leurs études. Un gardien dominant et d'une valeur "
                 "inestimable. "},
        {21, 82, "Ce gardien a du talent qui lui sort par les oreilles. Il est jeune et totalement en contrôle de la "
                 "partie. Il pourra amener votre équipe vers les grands honneurs, pour des années à venir. "},
        {28, 41, "Zed est un gardien honnête qui n'est pas très âgé. Il ne peut cependant occuper le poste de gardien "
                 "numéro un régulièrement. Il est le parfait second violon sur votre équipe. Ne lui donnez pas trop de "
                 "responsabilités. "},
        {30, 25, "Zed est fini, point à la ligne. Sa carrière va se terminer prématurement malheureusement pour lui. "
                 "Il ne possède plus les ressources pour compétitionner dans une ligue de haut niveau. Triste fin pour "
                 "un athlète moyen..."},
        {35, 49, "Zed possède toujours de belles qualités et peut être numéro un dans la majorité des clubs de la "
                 "DUV. La retraite est pour bientôt, mais à tout le moins pour cette saison, il peut aider votre "
                 "club. "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GoalieCareerSentence(Goalie(c.age, c.overall)), QString::fromUtf8(c.sentence))
            << c.age << " " << c.overall;
}

TEST(GoalieScouting, TradeValueSentenceOwnUnder22ElseTheDefencemensThresholds)
{
    // At 21 the texts are a prospect's own, with an edge between 85 and 86. From 25 on they speak
    // of market value, and age changes the ending: "relatif jeune âge" at 25, "la fleur de l'âge"
    // at 30, "fin de carrière" at 40.
    struct Case {
        int age;
        int overallTrade;
        const char* sentence;
    } cases[] = {
        {21, 86, "Nos éclaireurs voient en lui le futur gardien numéro 1 de l'organisation pour des années à venir. Il "
                 "possède des qualités très rares qui feront de lui une force dans le futur. "},
        {21, 85, "Nos éclaireurs disent que ce gardien deviendra une force dominante dans la DUV. Il a gagné partout "
                 "ou il est passé et ils ne voient pas pourquoi ce serait différent dans la DUV. "},
        {21, 45, "Nos éclaireurs vous conseille de cesser d'investir du temps sur ce jeune prospect. Il n'a pas le "
                 "talent nécesssaire pour se développer en un gardien décent. Même dans les ligues mineures, il a de "
                 "la difficulté à tenir son bout. "},
        // Band B keeps the closing blank of the top sentence for a goalie.
        {25, 95, "Nos éclaireurs disent que sa valeur marchande est incroyable, dû à son relatif jeune âge. "},
        {30, 82, "Nos éclaireurs disent que sa valeur marchande est très haute pour un joueur dans la fleur de "
                 "l'âge. "},
        {30, 86, "Nos éclaireurs disent que sa valeur marchande est très élevée pour un joueur dans la fleur de "
                 "l'âge. "},
        {40, 46, "Nos éclaireurs disent que sa valeur marchande est très mauvaise, sûrement car il est en fin de "
                 "carrière. "},
    };
    // The overall is held at 50, so a change of sentence can come only from the age or the trade
    // value.
    for (const Case& c : cases)
        EXPECT_EQ(GoalieTradeValueSentence(Goalie(c.age, 50, c.overallTrade)), QString::fromUtf8(c.sentence))
            << c.age << " " << c.overallTrade;
}

TEST(GoalieScouting, AttributeSentenceByReflexesConcentrationAndStyle)
{
    // Each number picks its own part of the text: reflexes the opening, concent the clause after
    // "et", qualMit the remark on style. In the second row 13, 16 and 13 give "voit très bien la
    // rondelle", "capable de demeurer concentrer" and "spectaculaire à l'occasion". Between 10 and
    // 11 both the reflexes and the style change their wording.
    struct Case {
        int reflexes, concent, qualMit;
        const char* sentence;
    } cases[] = {
        {17, 17, 17, "Il a les réflexes de l'homme araignée et lorsqu'il accorde un mauvais but, il l'oublie "
                     "immédiatement. On peut qualifier Zed de joueur très spectaculaire. "},
        {13, 16, 13, "Il voit très bien la rondelle, réussi parfois des arrêts miraculeux et il est capable de "
                     "demeurer concentrer même s'il accorde un mauvais but. On peut dire que Zed est spectaculaire à "
                     "l'occasion. "},
        {11, 12, 11, "Ses réflexes sont légèrement inférieurs à la moyenne et il a tendance a être affecté par un "
                     "mauvais but. Zed n'est pas vraiment reconnu pour son style spectaculaire. "},
        {10, 0, 10, "Il réagit très lentement et il est incapable de rebondir après une mauvaise performance. Zed est "
                    "un gardien sans éclat avec aucun style en particulier. "},
    };
    for (const Case& c : cases) {
        GoalieScoutingRow row = Goalie(25);
        row.reflexes = c.reflexes;
        row.concent = c.concent;
        row.qualMit = c.qualMit;
        EXPECT_EQ(GoalieAttributeSentence(row), QString::fromUtf8(c.sentence)) << c.reflexes;
    }
}

TEST(GoalieScouting, TrophiesOfTheGoaliesList)
{
    const QString opening = QStringLiteral("Depuis qu'il a commencé sa carrière dans la DUV, il a reçu les honneurs "
                                           "suivants : ");
    // Awards are counted by type and told in the order of GoalieAwardTexts, not in the order won:
    // FirstStar comes first in the input, yet the Vezina text leads and FirstStar follows with its
    // count of 2.
    EXPECT_EQ(TrophySentence({"FirstStar", "Vezina", "FirstStar"}, GoalieAwardTexts()),
              opening + "1 fois élu meilleur gardien, 2 fois élu sur la 1ère équipe d'étoiles.");
    // The seven types the case above leaves out, each won once. SecondStar is given first and told
    // last, again by the order of the list.
    EXPECT_EQ(TrophySentence({"SecondStar", "Roger Crozier", "Calder", "Connie Smythe", "Hart", "Lester B.Pearson",
                              "Jennings"},
                             GoalieAwardTexts()),
              opening + "1 fois a alloué le moins de buts (équipe), 1 fois voté meilleur joueur par ses pairs, 1 fois "
                        "élu joueur le plus utile à son équipe, 1 fois élu joueur le plus utile en séries, 1 fois élu "
                        "recrue de l'année, 1 fois meneur pour le pourcentage d'arrêt, 1 fois élu sur la 2ème équipe "
                        "d'étoiles.");
    // A skater's award is not in the goalies' list.
    EXPECT_EQ(TrophySentence({"Norris"}, GoalieAwardTexts()),
              "Depuis qu'il a commencé sa carrière dans la DUV, il a reçu les honneurs suivants .");
}

TEST(GoalieScouting, ParagraphInTheSkatersOrder)
{
    // Age 21 with overall 83 and trade value 86 selects the top sentence in both of the young
    // goalie's tables, so the parts of the paragraph can be recognised from the cases above.
    GoalieScoutingRow row = Goalie(21, 83, 86);
    row.experience = 6;
    // A last contract year puts the sentence on his autonomy between the career and the trade
    // value.
    row.anneeCont = 1;
    row.reflexes = 17;
    row.concent = 17;
    row.qualMit = 17;
    // Only a comparable and one weekly honour are filled in. With no award given, the paragraph
    // says that he has won no trophy.
    ScoutingHistory history;
    history.comparable = QStringLiteral("Bob");
    history.honourTypes = {QStringLiteral("Semaine")};
    // The order is fixed: four blanks, career, contract, trade value, comparable, attributes,
    // trophies, honours. The two blanks before "Pour vous donner une idée" are expected: the trade
    // value sentence already closes with one of them.
    EXPECT_EQ(ComposeGoalieScoutingReport(row, history),
              QString::fromUtf8(
                  "    Ce gardien est un véritable phénomène. Il peut déjà dominer une ligue professionnelle alors que "
                  "la majorité des jeunes de son âge termine à peine leurs études. Un gardien dominant et d'une valeur "
                  "inestimable. Comme il sera autonome à la fin de l'année, sa valeur marchande est plus basse "
                  "qu'ordinaire. Nos éclaireurs voient en lui le futur gardien numéro 1 de l'organisation pour des "
                  "années à venir. Il possède des qualités très rares qui feront de lui une force dans le futur.  Pour "
                  "vous donner une idée, voici un joueur ayant une valeur marchande semblable : Bob. Il a les réflexes "
                  "de l'homme araignée et lorsqu'il accorde un mauvais but, il l'oublie immédiatement. On peut "
                  "qualifier Zed de joueur très spectaculaire. Il n'a remporté aucun trophée au cours de sa carrière. "
                  "1 fois nommé joueur de la semaine."));
}

// Trade values refreshed from Overall alone (no potential): 100 → 85, 80 → 68, 59 → 50, 47 → 40.
struct GoalieLeague : TestLeague {
    GoalieLeague()
    {
        AddTeam("Montreal");
        AddTeam("Boston");
        // The refreshed value is 85 percent of the overall, rounded: 59 gives 50.15 and so 50, 47
        // gives 39.95 and so 40. Ace, Bob and Cal are stored with that value already, so a refresh
        // leaves them where they are.
        Add("Ace", "Boston", 100, 85);
        // Zed's stored 0 is out of step with the 68 his overall is worth. Until his own report has
        // run, he ranks below Cal.
        Add("Zed", "Montreal", 80, 0);
        Add("Bob", "Boston", 59, 50);
        Add("Cal", "Montreal", 47, 40);
    }
    void Add(const char* nom, const char* equipe, int overall, int trade)
    {
        AddGoalie(nom, equipe, {{"Age", 25}, {"Overall", overall}, {"OverallTrade", trade}});
    }
};

// Cuts the name out from behind the lead-in, up to the next full stop and blank. A report without
// the lead-in names nobody and gives an empty string, which is what the lowest goalie is expected
// to return.
QString ComparableIn(const QString& report)
{
    const QString lead = QStringLiteral("valeur marchande semblable : ");
    const qsizetype at = report.indexOf(lead);
    if (at < 0)
        return {};
    const qsizetype from = at + lead.size();
    return report.mid(from, report.indexOf(QStringLiteral(". "), from) - from);
}

TEST(GoalieScoutingReport, NamesTheGoalieJustBelowInTradeValue)
{
    GoalieLeague league;
    struct Case {
        const char* card;
        // Zed has to come before Ace. His report lifts him from 0 to 68, just below Ace's 85; with
        // Ace first, the next below would be Bob at 50. Cal has the lowest value, so nobody is
        // named for him.
        const char* comparable;
    } cases[] = {{"Zed", "Bob"}, {"Ace", "Zed"}, {"Bob", "Cal"}, {"Cal", ""}};
    for (const Case& c : cases) {
        ::Run.PlayerName = c.card;
        EXPECT_EQ(ComparableIn(GoalieScoutingReport()), QString::fromLatin1(c.comparable)) << c.card;
        // Checked before the name is read, as the report has searched other goalies and must have
        // come back to a current row.
        ASSERT_TRUE(::Run.MainRecordset.HasCurrent());
        EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), c.card);
        EXPECT_EQ(::Run.MainRecordset.RecordCount(), 1);
    }
    // Zed's card stored his refreshed value, by which Ace's card then found him.
    EXPECT_EQ(league.Get("tblGardiens", "OverallTrade", "Nom = 'Zed'").toInt(), 68);
}

TEST(GoalieScoutingReport, EqualValuesNameTheNextInOrderEvenOfLowerValue)
{
    GoalieLeague league;
    league.Update("tblGardiens", {{"OverallTrade", 68}}, "Nom = 'Zed'");
    // Yan ties with Zed at 68 and stands before him, although he was added last.
    league.Add("Yan", "Boston", 80, 68);
    ::Run.PlayerName = "Yan";
    // Yan names Zed, who is worth the same. Zed, the second of the tie, then moves on to Bob at 50
    // and does not point back to Yan, so a tie never makes two goalies name each other.
    EXPECT_EQ(ComparableIn(GoalieScoutingReport()), "Zed");
    ::Run.PlayerName = "Zed";
    EXPECT_EQ(ComparableIn(GoalieScoutingReport()), "Bob");
}

TEST(GoalieScoutingReport, ReadsTrophiesHonoursAndContract)
{
    GoalieLeague league;
    league.Update("tblGardiens", {{"Age", 30}, {"AnneeCont", 1}}, "Nom = 'Zed'");
    // The trophy is matched by the name in Name1 and the monthly honour below by Nom, so each
    // table has its own column for the goalie.
    league.Insert("tblTrophees", {{"Award", "Vezina"}, {"Year", 2009}, {"Name1", "Zed"}});
    league.Insert("tblJoueurSemMois", {{"Type", "Mois"}, {"Nom", "Zed"}});
    ::Run.PlayerName = "Zed";
    const QString report = GoalieScoutingReport();
    EXPECT_TRUE(report.contains(QString::fromUtf8("Comme il sera autonome à la fin de l'année")));
    // The trophy sentence closes with a full stop and no blank, so the honours follow it directly.
    EXPECT_TRUE(report.endsWith(QString::fromUtf8("suivants : 1 fois élu meilleur gardien.1 fois nommé joueur du "
                                                  "mois.")));
}

}  // namespace
