/*
 * Checks the scouting paragraph of a skater, first sentence by sentence and then as a whole. The
 * sentence functions take plain values or a SkaterScoutingRow and choose their French text by age
 * band, by position group and by limits on the ratings. ComposeSkaterScoutingReport strings them
 * together with the ScoutingHistory it is given. SkaterScoutingReport does the same for the player
 * named in the global Run, after refreshing his trade value and reading his comparable, trophies
 * and honours from the database. The expected texts are compared letter by letter, so their blanks
 * and odd spellings are part of what is tested.
 */
#include "cards/ScoutingReport.h"
#include "support/TestLeague.h"

#include "shell/TestPrinters.h"

#include <gtest/gtest.h>

namespace {

// Builds a row with just enough set for the sentence functions. The defaults of 3 contract years
// keep the free agent sentence out, so a test that wants it must set anneeCont to 1 itself.
SkaterScoutingRow Skater(int age, const char* position, int overall = 50, int overallTrade = 50)
{
    SkaterScoutingRow row;
    row.nom = QStringLiteral("Zed");
    row.position = QString::fromLatin1(position);
    row.age = age;
    row.overall = overall;
    row.overallTrade = overallTrade;
    row.experience = 3;
    row.anneeCont = 3;
    return row;
}

TEST(ScoutingBands, AgesFallInTheirBands)
{
    // Each band is given by its two ends: up to 21, 22 to 28, 29 to 34, and from 35 on. The
    // sentence tests below lean on these limits when they pick their ages.
    const std::pair<int, AgeBand> cases[] = {{18, AgeBand::A}, {21, AgeBand::A}, {22, AgeBand::B}, {28, AgeBand::B},
                                             {29, AgeBand::C}, {34, AgeBand::C}, {35, AgeBand::D}, {41, AgeBand::D}};
    for (const auto& [age, band] : cases)
        EXPECT_EQ(ScoutingAgeBand(age), band) << age;
}

TEST(SkaterScouting, CareerSentenceByBandGroupAndOverall)
{
    // Defencemen have their own set of texts, while C, LW and RW all read from the forwards' set.
    // Neighbouring ratings mark the limits: at 21 a defenceman changes sentence between 82 and 83,
    // at 28 between 25 and 26. The name may open a sentence, stand inside it or be absent. Each
    // text ends with a blank, since nothing is put between the sentences when they are joined.
    struct Case {
        int age;
        const char* position;
        int overall;
        const char* sentence;
    } cases[] = {
        {21, "D", 83, "Zed battra assurément la plupart des records des plus grands défenseurs. Son jeune âge et son "
                      "talent immense en font un cas d'exception. "},
        {21, "D", 82, "Il est difficile d'imaginer un joueur avec autant d'avenir devant lui. L'équipe qui "
                      "l'introduira dans son alignement aura une défensive solide pour des années à venir. "},
        {21, "C", 30, "Les chances de voir ce jeune avant s'établir dans la DUV sont très minces. Vous devriez plutôt "
                      "investir vos énergies sur vos meilleurs prospects. Son avenir est très nébuleux. "},
        {22, "LW", 75, "Zed a atteint le sommet de ses capacités et Dieu sait si elles sont élevées. Ce joueur peut "
                       "accomplir énormément offensivement pour votre club. Une vraie star ! "},
        {28, "D", 26, "Zed est une grande déception à la défensive. Il n'est jamais devenu le joueur auquel nous "
                      "étions en droit de nous attendre. Sa carrière se résumera en d'interminables voyages entre le "
                      "grand club et les ligues mineures. "},
        {28, "D", 25, "Débarassez-vous de ce défenseur au plus vite. Il a atteint le sommet de ses capacités et elles "
                      "ne sont pas bien impressionnantes, entre vous et moi. Ballottage, échange, congédiement, toutes "
                      "ces solutions sont bonnes. "},
        // The name in the middle of a sentence.
        {23, "RW", 36, "Vous pouvez confier certaines missions non offensives à Zed mais c'est à peu près tout ce que "
                       "ce joueur peut faire pour votre équipe. Sa carrière sera probablement de courte durée. "},
        {29, "C", 36, "Zed est un joueur qui peut seulement jouer un rôle spécifique sur votre équipe. Il s'accroche "
                      "tant bien que mal aux grandes ligues, mais les années sont comptées pour lui. Un flagrant "
                      "manque de talent raccourcira sa carrière. "},
        {34, "D", 41, "Zed est un bon défenseur numéro 5 possédant une certaine expérience dans la DUV. Il peut vous "
                      "offrir une certain stabilité à la ligne bleue, mais ce n'est pas le genre de joueur que vous "
                      "voulez avoir à la pointe lors d'avantage numérique. "},
        {35, "LW", 83, "L'effet du temps ne semble avoir aucune emprise sur Zed. Il est toujours l'un des meilleurs "
                       "joueurs de la ligue. Sa condition physique est bonne et il peut espérer remporter le "
                       "championnat des marqueurs. "},
        {38, "D", 0, "Zed devrait se retirer avant de rendre sa fin de carrière vraiment pathétique. Ses capacités ont "
                     "décliné et il ne possède plus la forme pour disputer du hockey de gros calibre. Ce joueur "
                     "n'aidera pas votre club, sous aucun facette. "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SkaterCareerSentence(Skater(c.age, c.position, c.overall)), QString::fromUtf8(c.sentence))
            << c.age << " " << c.position << " " << c.overall;
}

TEST(SkaterScouting, TradeValueSentenceByBandGroupAndValue)
{
    // The general rating stays at 50 throughout, so only age, position and trade value can change
    // the sentence. At 30 the groups part ways: a defenceman gets the same words at 80 and 82,
    // while a forward moves from one text to the next between them.
    struct Case {
        int age;
        const char* position;
        int overallTrade;
        const char* sentence;
    } cases[] = {
        // The defenceman's band B top sentence has no closing blank; the forward's has one.
        {24, "D", 95, "Nos éclaireurs disent que sa valeur marchande est incroyable, dû à son relatif jeune âge."},
        {24, "C", 95, "Nos éclaireurs disent que sa valeur marchande est incroyable, dû à son relatif jeune âge. "},
        {24, "D", 86, "Nos éclaireurs disent que sa valeur marchande est très élevée, dû à son relatif jeune âge. "},
        {30, "D", 82, "Nos éclaireurs disent que sa valeur marchande est très haute pour un joueur dans la fleur de "
                      "l'âge. "},
        {30, "RW", 82, "Nos éclaireurs disent que sa valeur marchande est très élevée pour un joueur dans la fleur de "
                       "l'âge. "},
        {30, "D", 80, "Nos éclaireurs disent que sa valeur marchande est très haute pour un joueur dans la fleur de "
                      "l'âge. "},
        {30, "LW", 80, "Nos éclaireurs disent que sa valeur marchande est très haute pour un joueur dans la fleur de "
                       "l'âge. "},
        {36, "C", 66, "Nos éclaireurs disent que sa valeur marchande est bonne Assez impressionnant pour un joueur en "
                      "fin de carrière ! "},
        {36, "D", 45, "Nos éclaireurs disent que sa valeur marchande est exécrable, sûrement car il est en fin de "
                      "carrière. "},
        {20, "D", 31, "Nos éclaireurs affirment qu'il semble dédié à une carrière de hauts et de bas. Il ne voit pas "
                      "en Zed occupant un poste régulier dans la DUV à long terme. "},
        {20, "D", 66, "Nos éclaireurs salivent devant ce jeune prospect qui est dédié à une longue carrière à la "
                      "ligne bleue. S'il est entouré de vétérans, il acquièrera rapidement la maturité qui lui manque. "},
        {20, "C", 66, "Nos éclaireurs affirment que Zed deviendra assurement un joueur d'avant établi dans la DUV. Ils "
                      "ne s'entendent cependant pas sur quel rôle il pourrait jouer dans un long avenir cependant. "},
        {20, "C", 45, "Nos éclaireurs vous conseillent de cesser d'espérer dans le cas de ce joueur. Il ne jouera "
                      "jamais dans la DUV à titre de régulier. Voilà un autre prospect qui retournera sur les bancs "
                      "d'école à court terme. "},
        {21, "D", 91, "Nos éclaireurs n'ont jamais vu de jeune défenseur aussi doué en 50 ans de carrière  ! Vous avez "
                      "une pierre précieuse à l'état brut entre les mains. Il représente à coup sûr le futur de votre "
                      "organisation. "},
    };
    // The third argument, the general rating, is fixed; passing the trade value in its place would
    // test nothing of this function.
    for (const Case& c : cases)
        EXPECT_EQ(SkaterTradeValueSentence(Skater(c.age, c.position, 50, c.overallTrade)), QString::fromUtf8(c.sentence))
            << c.age << " " << c.position << " " << c.overallTrade;
}

TEST(SkaterScouting, AttributeSentenceBySpeedShotAndRobustness)
{
    // Speed and shot are each judged alone and joined by "et" in one sentence; robustness gives a
    // second one with the name. The limits differ between ratings: a shot of 13 is already above
    // average, while a speed of 12 is still described as lacking. The last row takes the lowest
    // text of all three.
    struct Case {
        int vitesse, lancerFrap, robust;
        const char* sentence;
    } cases[] = {
        {17, 17, 17, "Il file à la vitesse de l'éclair sur la patinoire et son lancer frappé est définitivement "
                     "foudroyant. On peut qualifier Zed de joueur très robuste. "},
        {16, 13, 16, "Il est un joueur que l'on pourrait qualifier de rapide et la qualité de son lancer frappé est au "
                     "dessus de la moyenne. On peut dire que Zed peut sortir les épaules à l'occasion. "},
        {12, 11, 11, "Son coup de patin est quelque peu déficient et la vitesse de son lancer frappé n'a rien de bien "
                     "impressionnant. Zed n'est vraiment pas reconnu pour son jeu robuste. "},
        {10, 0, 10, "Sa vitesse sur la patinoire est définitivement son point faible et la vitesse de son lancer "
                    "frappé ne ferait pas peur à une mouche. Zed est assez frileux sur la patinoire. Il ne visite pas "
                    "les coins. "},
    };
    for (const Case& c : cases) {
        // Age and position are held still here because only the three ratings are meant to decide
        // the text.
        SkaterScoutingRow row = Skater(25, "C");
        row.vitesse = c.vitesse;
        row.lancerFrap = c.lancerFrap;
        row.robust = c.robust;
        EXPECT_EQ(SkaterAttributeSentence(row), QString::fromUtf8(c.sentence)) << c.vitesse;
    }
}

TEST(SkaterScouting, TrophySentenceCountsKnownKeysInListOrder)
{
    // The opening ends with a blank so that the first trophy can follow at once. The list itself
    // closes with a point and no blank, unlike the sentence for a player without trophies.
    const QString opening = QStringLiteral("Depuis qu'il a commencé sa carrière dans la DUV, il a reçu les honneurs "
                                           "suivants : ");
    // The keys arrive one per award won, in no special order and with repeats. The text counts
    // equal keys and names them in the order of the award list: the second filled case starts with
    // Calder, yet its sentence begins with the two FirstStar and puts Calder last.
    struct Case {
        QStringList keys;
        QString sentence;
    } cases[] = {
        {{}, "Il n'a remporté aucun trophée au cours de sa carrière. "},
        {{"Hart"}, opening + "1 fois élu joueur le plus utile."},
        {{"Calder", "FirstStar", "Rocket", "FirstStar", "Art Ross", "Rocket"},
         opening + "2 fois sur la 1ère équipe d'étoiles, 2 fois meilleur buteur, 1 fois meilleur pointeur, 1 fois élu "
                   "recrue de l'année."},
        {{"Bill Masterton", "Norris", "SecondStar", "King Clancy", "BudLight PlusMinus", "Lady Bing", "Selke",
          "Lester B.Pearson", "Connie Smythe"},
         opening + "1 fois sur la 2ème équipe d'étoiles, 1 fois élu meilleur défenseur, 1 fois récompensé pour son "
                   "implication dans la communauté, 1 fois élu par les joueurs le MVP, 1 fois élu meilleur attaquant "
                   "défensif, 1 fois meneur dans la colonne des plus et moins, 1 fois élu joueur le plus gentilhomme, "
                   "1 fois élu joueur le plus utile en séries, 1 fois récompensé pour son courage et sa "
                   "détermination."},
        // The plus-minus title under the key the award history stores.
        {{"BudLight PlusMinus", "BudLight PlusMinus"}, opening + "2 fois meneur dans la colonne des plus et moins."},
        // Rows of a goalie's award only: the opening loses its colon and blank.
        {{"Vezina", "Jennings"}, "Depuis qu'il a commencé sa carrière dans la DUV, il a reçu les honneurs suivants ."},
    };
    // The award texts are passed in, so both the order and the choice of known keys come from
    // SkaterAwardTexts and not from the function itself.
    for (const Case& c : cases)
        EXPECT_EQ(TrophySentence(c.keys, SkaterAwardTexts()), c.sentence) << c.keys.join(",").toStdString();
}

TEST(SkaterScouting, HonoursSentenceCountsMonthsThenWeeks)
{
    // The month is named before the week whatever order the rows have, and a kind with no row is
    // left out instead of shown as 0. The sentence for no mention depends on the list being empty,
    // so rows of other types only give a lone point.
    struct Case {
        QStringList types;
        QString sentence;
    } cases[] = {
        {{}, "Aucune autre mention particulière à souligner. "},
        {{"Semaine", "Mois", "Semaine", "Semaine"},
         "1 fois nommé joueur du mois, 3 fois nommé joueur de la semaine."},
        {{"Semaine"}, "1 fois nommé joueur de la semaine."},
        {{"Mois", "Mois", "Recrue"}, "2 fois nommé joueur du mois."},
        {{"Recrue", "Autre"}, "."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HonoursSentence(c.types), c.sentence) << c.types.join(",").toStdString();
}

TEST(SkaterScouting, FreeAgentSentenceForAComingUnrestrictedFreeAgent)
{
    const QString sentence = QStringLiteral("Comme il sera autonome à la fin de l'année, sa valeur marchande est plus "
                                            "basse qu'ordinaire. ");
    // Only the last contract year counts, and then either an age of 27 or 6 years of experience is
    // enough: 27 with 0 and 24 with 6 both qualify, 26 with 5 misses both by one. With 2 or 0
    // years left the answer is no, however old or experienced the player is.
    struct Case {
        int age, experience, anneeCont;
        bool freeAgent;
    } cases[] = {{27, 0, 1, true}, {24, 6, 1, true}, {26, 5, 1, false}, {27, 9, 2, false}, {30, 9, 0, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(BecomesUnrestrictedFreeAgent(c.age, c.experience, c.anneeCont), c.freeAgent) << c.age;
        // A player who does not qualify adds an empty text, which lets the paragraph include this
        // piece without a condition.
        EXPECT_EQ(FreeAgentSentence(c.age, c.experience, c.anneeCont), c.freeAgent ? sentence : QString()) << c.age;
    }
}

TEST(SkaterScouting, ParagraphJoinsThePiecesWithoutSeparators)
{
    // A defenceman of 27 is in the band 22 to 28, and his trade value of 95 picks the one sentence
    // that has no closing blank. The single contract year adds the free agent sentence at his age,
    // even with only 3 years of experience.
    SkaterScoutingRow row = Skater(27, "D", 60, 95);
    row.anneeCont = 1;
    row.vitesse = 17;
    row.lancerFrap = 5;
    row.robust = 13;
    ScoutingHistory history;
    history.comparable = QStringLiteral("Bob");
    history.awardKeys = {QStringLiteral("Norris")};
    history.honourTypes = {QStringLiteral("Mois")};
    // The order is fixed: four blanks, career, free agent, trade value, comparable, attributes,
    // trophies, honours. The comparable's piece begins with its own blank here, which separates it
    // from the trade value. The trophies end without one, so the first honour follows their point
    // directly.
    EXPECT_EQ(ComposeSkaterScoutingReport(row, history),
              QString::fromUtf8(
                  "    Zed est un défenseur fiable qui peut jouer plus de 20 minutes dans un match. Son relatif jeune "
                  "âge en fait une valeur sûre pour des années à venir. Comme il sera autonome à la fin de l'année, "
                  "sa valeur marchande est plus basse qu'ordinaire. Nos éclaireurs disent que sa valeur marchande est "
                  "incroyable, dû à son relatif jeune âge. Pour vous donner une idée, voici un joueur ayant une "
                  "valeur marchande semblable : Bob. Il file à la vitesse de l'éclair sur la patinoire et la vitesse "
                  "de son lancer frappé ne ferait pas peur à une mouche. On peut dire que Zed peut sortir les épaules "
                  "à l'occasion. Depuis qu'il a commencé sa carrière dans la DUV, il a reçu les honneurs suivants : 1 "
                  "fois élu meilleur défenseur.1 fois nommé joueur du mois."));

    // Without a comparable, nothing stands between the trade value and the attributes; the
    // sentence without its closing blank runs into the next one.
    history = {};
    // Back to 3 years removes the free agent sentence. Together with the emptied history this
    // leaves the shortest paragraph, where the trophies and honours are replaced by their
    // sentences for none.
    row.anneeCont = 3;
    EXPECT_EQ(ComposeSkaterScoutingReport(row, history),
              QString::fromUtf8(
                  "    Zed est un défenseur fiable qui peut jouer plus de 20 minutes dans un match. Son relatif jeune "
                  "âge en fait une valeur sûre pour des années à venir. Nos éclaireurs disent que sa valeur marchande "
                  "est incroyable, dû à son relatif jeune âge.Il file à la vitesse de l'éclair sur la patinoire et la "
                  "vitesse de son lancer frappé ne ferait pas peur à une mouche. On peut dire que Zed peut sortir les "
                  "épaules à l'occasion. Il n'a remporté aucun trophée au cours de sa carrière. Aucune autre mention "
                  "particulière à souligner. "));
}

// A league where the card's skater's trade value is refreshed to 68 (Overall 80, no potential).
struct ScoutingLeague : TestLeague {
    // Zed starts with a trade value of 0, so a 68 found later must have been computed by the
    // report. His age of 25 puts him in the middle of the comparable's age range.
    ScoutingLeague()
    {
        AddTeam("Montreal");
        AddTeam("Boston");
        AddSkater("Zed", "Montreal", "C",
                  {{"Age", 25}, {"Overall", 80}, {"OverallTrade", 0}, {"Experience", 4}, {"AnneeCont", 2}});
    }
    // Adds a possible comparable. The trade value is written as given and does not follow from the
    // Overall of 50; the comparable tests count on the report leaving the values of other players
    // as they are.
    void Peer(const char* nom, const char* position, int age, int trade, const char* equipe = "Boston")
    {
        AddSkater(nom, equipe, position, {{"Age", age}, {"Overall", 50}, {"OverallTrade", trade}});
    }
};

// Gives the name that the report puts forward as comparable, or a null text when that piece is
// absent. It cuts at the first point followed by a blank after the lead, so a test name must not
// contain that pair.
QString scoutingReportTestComparableIn(const QString& report)
{
    const QString lead = QStringLiteral("valeur marchande semblable : ");
    const qsizetype at = report.indexOf(lead);
    if (at < 0)
        return {};
    const qsizetype from = at + lead.size();
    return report.mid(from, report.indexOf(QStringLiteral(". "), from) - from);
}

// Ann meets every condition for a comparable, so the report does find another row of the same
// table. The checks on Run.MainRecordset then show that this search does not leave the shared slot
// on her.
TEST(SkaterScoutingReport, RefreshesTheTradeValueAndLeavesTheSlotOnThePlayer)
{
    ScoutingLeague league;
    league.Peer("Ann", "RW", 25, 68);
    ::Run.PlayerName = "Zed";
    const QString report = SkaterScoutingReport();
    // Read back from the table and not from the text, because the refreshed value must be stored
    // as well as used.
    EXPECT_EQ(league.Get("tblJoueurs", "OverallTrade", "Nom = 'Zed'").toInt(), 68);
    // 68 at the age of 25 gives this sentence. With the old value of 0 the words would be
    // different, so the refresh has to come before the text is composed.
    EXPECT_TRUE(report.contains(QString::fromUtf8("Nos éclaireurs disent que sa valeur marchande est bonne, dû à son "
                                                  "relatif jeune âge. ")));
    EXPECT_TRUE(report.startsWith(QStringLiteral("    Zed a atteint le sommet")));
    // Stops the test here if the slot has no row, since the next lines read from it.
    ASSERT_TRUE(::Run.MainRecordset.HasCurrent());
    EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), "Zed");
    EXPECT_EQ(::Run.MainRecordset.RecordCount(), 1);
}

TEST(SkaterScoutingReport, ComparableIsOfTheSameGroupWithinAYearAndOfTheSameValue)
{
    // Each refused case breaks a single condition: the position group, the age by two years, or
    // the trade value by one point. Ages 24 to 26 pass for a player of 25, and the value has to be
    // exactly 68.
    struct Case {
        const char* position;
        int age;
        int trade;
        bool named;
    } cases[] = {
        {"LW", 24, 68, true},  {"RW", 26, 68, true},  {"C", 25, 68, true},
        {"D", 25, 68, false},  {"C", 23, 68, false},  {"C", 27, 68, false},
        {"C", 25, 67, false},  {"C", 25, 69, false},
    };
    for (const Case& c : cases) {
        // A new league for each case, otherwise a peer accepted earlier would still be there and
        // be named in the cases that expect none.
        ScoutingLeague league;
        league.Peer("Peer", c.position, c.age, c.trade);
        ::Run.PlayerName = "Zed";
        EXPECT_EQ(scoutingReportTestComparableIn(SkaterScoutingReport()), c.named ? QString("Peer") : QString())
            << c.position << " " << c.age << " " << c.trade;
    }

    // A defenceman compares with defencemen only, of his own club too.
    ScoutingLeague league;
    league.Update("tblJoueurs", {{"Position", "D"}}, "Nom = 'Zed'");
    // Equal in age and value to Partner and added before him, so only his position can keep him
    // from being named.
    league.Peer("Winger", "LW", 25, 68);
    // He plays for the same club as Zed, which must not exclude him.
    league.Peer("Partner", "D", 25, 68, "Montreal");
    ::Run.PlayerName = "Zed";
    EXPECT_EQ(scoutingReportTestComparableIn(SkaterScoutingReport()), "Partner");
}

TEST(SkaterScoutingReport, ReadsTheTrophiesAndHonoursOfThePlayerOnly)
{
    ScoutingLeague league;
    // The same award in two different years counts as two, hence the "2 fois" expected below. The
    // Hart belongs to another player and would come into the same list if the name were not
    // checked.
    league.Insert("tblTrophees", {{"Award", "Selke"}, {"Year", 2008}, {"Name1", "Zed"}});
    league.Insert("tblTrophees", {{"Award", "Selke"}, {"Year", 2009}, {"Name1", "Zed"}});
    league.Insert("tblTrophees", {{"Award", "Hart"}, {"Year", 2009}, {"Name1", "Other"}});
    league.Insert("tblJoueurSemMois", {{"Type", "Semaine"}, {"Nom", "Zed"}});
    // Another player's month. Months are named before weeks, so a row let through by mistake would
    // stand between the trophies and the week and break the expected ending.
    league.Insert("tblJoueurSemMois", {{"Type", "Mois"}, {"Nom", "Other"}});
    ::Run.PlayerName = "Zed";
    // The end of the report is compared as one piece, which also fixes that the honours follow the
    // trophies without a blank.
    EXPECT_TRUE(SkaterScoutingReport().endsWith(
        QString::fromUtf8("il a reçu les honneurs suivants : 2 fois élu meilleur attaquant défensif.1 fois nommé "
                          "joueur de la semaine.")));
}

TEST(SkaterScoutingReport, ANameWithAQuoteIsReadSafely)
{
    ScoutingLeague league;
    league.AddSkater("Guy D'Amour", "Montreal", "C", {{"Age", 25}, {"Overall", 80}});
    // Zed is now the peer, and only the player of the report has his value refreshed. His starting
    // 0 must therefore be replaced by hand with the 68 that Guy D'Amour reaches with the same age
    // and Overall.
    league.Update("tblJoueurs", {{"OverallTrade", 68}}, "Nom = 'Zed'");
    league.Insert("tblTrophees", {{"Award", "Hart"}, {"Year", 2009}, {"Name1", "Guy D'Amour"}});
    ::Run.PlayerName = "Guy D'Amour";
    const QString report = SkaterScoutingReport();
    // The three checks cover the separate uses of the name: finding the player, finding his
    // trophies, and naming someone other than himself as comparable.
    EXPECT_TRUE(report.startsWith(QStringLiteral("    Guy D'Amour a atteint")));
    EXPECT_TRUE(report.contains(QStringLiteral("1 fois élu joueur le plus utile.")));
    EXPECT_EQ(scoutingReportTestComparableIn(report), "Zed");
}

}  // namespace
