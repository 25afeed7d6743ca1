/*
 * Pins down the functions that turn a player's stored values into card texts, picture names, bar
 * widths, an opening period and button states. They get what they judge as arguments, so no league
 * or window is set up here. Texts are compared whole, in the French the user reads.
 * CardDefaultPeriod answers with a position in the list CardPeriodCaptions builds, so the two have
 * to change together. ApplyCardButtonRules works on a CardButtons its caller keeps, so its result
 * depends on earlier calls too.
 */
#include "cards/CardContent.h"
#include "desk/CardProtocol.h"
#include "data/RunState.h"

#include <gtest/gtest.h>

namespace {

// Thousands are grouped with the no-break space U+00A0, so an expectation typed with a plain blank
// would not match.
const QString nbsp(QChar(0x00A0));

TEST(CardContent, ContractDraftAndPositionLines)
{
    EXPECT_EQ(CardContractLine(1250000, 3), "1" + nbsp + "250" + nbsp + "000 $ pendant 3 ans");
    EXPECT_EQ(CardContractLine(925000, 1), "925" + nbsp + "000 $ pendant 1 ans");
    // No salary: no contract, whatever the years say.
    EXPECT_EQ(CardContractLine(0, 4), "Sans contrat");
    EXPECT_EQ(CardDraftLine("NA", 1998, 12), QString::fromUtf8("Non repêché"));
    EXPECT_EQ(CardDraftLine("Montreal", 1998, 12), QString::fromUtf8("Repêché par Montreal en 1998 (12e)"));
    EXPECT_EQ(CardPositionLine("LW", true), "LW (Double-cliquez pour changer sa position)");
    EXPECT_EQ(CardPositionLine("LW", false), "LW");
}

TEST(CardContent, StatusAnimationFirstCaseThatApplies)
{
    // The rows show the precedence: an injury wins over the club, and the club "FA" over the
    // emotion, which is why -2 gives Contract.gif for "FA" but Frustre.gif for Montreal. Emotions
    // -2 to 2 have a picture each; 3 lies outside and yields two empty strings.
    struct Case {
        bool injury;
        const char* type;
        const char* equipe;
        int emotion;
        const char* file;
        const char* tooltip;
    } cases[] = {
        {true, "Genou", "FA", 0, "\\Images\\Mood\\Blesse.gif", "Genou, absent pour 6 matchs"},  // injury beats FA
        {true, "Suspension", "Montreal", 2, "\\Images\\Mood\\Suspension.gif", "Suspendu pour 6 matchs"},
        {false, "NA", "FA", -2, "\\Images\\Mood\\Contract.gif", "Vous en saurez plus une fois que vous m'aurez signé."},
        {false, "NA", "Montreal", -2, "\\Images\\Mood\\Frustre.gif", "Frustré"},
        {false, "NA", "Montreal", -1, "\\Images\\Mood\\Triste.gif", "Triste"},
        {false, "NA", "Montreal", 0, "\\Images\\Mood\\Content.gif", "Heureux"},
        {false, "NA", "Montreal", 1, "\\Images\\Mood\\Inspiré.gif", "Inspiré"},
        {false, "NA", "Montreal", 2, "\\Images\\Mood\\Tresinspire.gif", "Très inspiré"},
        {false, "NA", "Montreal", 3, "", ""},
    };
    for (const Case& c : cases) {
        const CardAnimation a = CardStatusAnimation(c.injury, c.type, 6, c.equipe, c.emotion);
        EXPECT_EQ(a.file, QString::fromUtf8(c.file)) << c.tooltip;
        EXPECT_EQ(a.tooltip, QString::fromUtf8(c.tooltip));
    }
}

TEST(CardContent, FlagsByStoredNameWithTheDesksFrenchName)
{
    EXPECT_EQ(CardFlagAnimation("Austria").file, "\\Images\\Animations\\Austria.gif");
    EXPECT_EQ(CardFlagAnimation("Austria").tooltip, "Australie");
    EXPECT_EQ(CardFlagAnimation("Czech Republic").tooltip, QString::fromUtf8("République Tchèque"));
    EXPECT_EQ(CardFlagAnimation("USA").tooltip, QString::fromUtf8("États-Unis"));
    // A country without a flag gives two empty strings, not a path to a picture that is absent.
    EXPECT_TRUE(CardFlagAnimation("Japan").file.isEmpty());
    EXPECT_TRUE(CardFlagAnimation("Japan").tooltip.isEmpty());
}

TEST(CardContent, BarColourBandsAndWidths)
{
    // The values sit on the edges of the bands: red up to 10, yellow from 11 to 14, green from 15
    // to 20.
    struct Case { int value; const char* picture; } cases[] = {
        {0, "Rouge"}, {10, "Rouge"}, {11, "Jaune"}, {14, "Jaune"}, {15, "Verte"}, {20, "Verte"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CardBarPicture(c.value), QStringLiteral("\\Images\\Barres\\%1.jpg").arg(c.picture)) << c.value;
    // The width is value / 20 of the full width, so 20 fills the bar and 10 of 1695 gives 847.5.
    // The half goes to the even neighbour.
    EXPECT_EQ(CardBarWidth(20, 113), 113);
    EXPECT_EQ(CardBarWidth(0, 113), 0);
    EXPECT_EQ(CardBarWidth(10, 1695), 848);  // 847.5 twips, to the even twip
}

TEST(CardContent, PeriodListAndDefaultPeriod)
{
    // Projection is offered from week 10 to week 90 only. As the last entry it can come and go
    // without shifting the positions of the seven others.
    EXPECT_EQ(CardPeriodCaptions(9).size(), 7);
    EXPECT_EQ(CardPeriodCaptions(10).size(), 8);
    EXPECT_EQ(CardPeriodCaptions(10).last(), "Projection");
    EXPECT_EQ(CardPeriodCaptions(90).size(), 8);
    EXPECT_EQ(CardPeriodCaptions(91).size(), 7);
    EXPECT_EQ(CardPeriodCaptions(91).first(), "Cette saison");

    // A finished season opens on 1, last season, in spite of 40 games played. Otherwise week 2
    // still gives 1, weeks 3 to 8 give 5 and weeks 9 and 10 give 0. From week 11 a player without
    // a game gets 4, the minors; with games he gets 0 up to week 91 and 3, the playoffs, from week
    // 92. In week 95 two playoff games alone are enough for 3.
    struct Case { bool over; int round, curMatch, playoffsMatch, period; } cases[] = {
        {true, 50, 40, 0, 1},  {false, 2, 0, 0, 1},  {false, 3, 0, 0, 5},   {false, 8, 0, 0, 5},
        {false, 9, 0, 0, 0},   {false, 10, 0, 0, 0}, {false, 11, 0, 0, 4},  {false, 11, 3, 0, 0},
        {false, 91, 0, 0, 4},  {false, 91, 60, 0, 0}, {false, 92, 40, 0, 3}, {false, 95, 40, 0, 3},
        {false, 95, 0, 0, 4},  {false, 95, 0, 2, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CardDefaultPeriod(c.over, c.round, c.curMatch, c.playoffsMatch), c.period)
            << c.over << " week " << c.round << " " << c.curMatch << "/" << c.playoffsMatch;
}

TEST(CardContent, ProjectionAndGoalieAverages)
{
    // The figure is scaled to 82 games: 21 × 82 / 42 = 41. With 0 games there is nothing to divide
    // by and the answer is 0.
    EXPECT_EQ(CardProjection(21, 42), 41);
    EXPECT_EQ(CardProjection(41, 164), 20);  // 20.5 to the even
    EXPECT_EQ(CardProjection(43, 164), 22);  // 21.5 to the even
    EXPECT_EQ(CardProjection(5, 0), 0);
    EXPECT_TRUE(CardProjectsOnClubGames("Montreal"));
    EXPECT_FALSE(CardProjectsOnClubGames("FA"));
    EXPECT_FALSE(CardProjectsOnClubGames("Prospect Montreal"));

    EXPECT_EQ(GoalieAverageText(2.456), "2,46");
}

TEST(CardProtocol, PlacesOfTheOpenersWords)
{
    for (const QString& word : {CallerTags::Leader, CallerTags::FindPlayer, CallerTags::CoinChaud, CallerTags::Trios,
                                CallerTags::Mineurs, CallerTags::Schedule, CallerTags::ScheduleCamp, CallerTags::FA,
                                CallerTags::DraftReview, CallerTags::Trade, CallerTags::Ability})
        EXPECT_EQ(CardPlacementFor(word), CardPlacement::TopLeft) << word.toStdString();
    for (const QString& word :
         {CallerTags::Journal, CallerTags::Fax, CallerTags::Determine, CallerTags::Rookie, CallerTags::Monter,
          CallerTags::Blesse, CallerTags::Suspension, CallerTags::ReturnInjury, CallerTags::ReturnInjury2,
          CallerTags::Contrat, CallerTags::Term, CallerTags::After, CallerTags::Prospect, CallerTags::CoinDG,
          CallerTags::Votes, CallerTags::TradeHistory, CallerTags::TradeOffer, CallerTags::TradeDeadline,
          CallerTags::AllStar})
        EXPECT_EQ(CardPlacementFor(word), CardPlacement::Offset) << word.toStdString();
}

TEST(CardProtocol, ButtonRulesByClubWeekAndWord)
{
    // Shown: 1 trade market, 2 buy-out, 3 renegotiation, 6 raise, 4/5 walk.
    struct Case {
        const char* equipe;
        int round;
        const char* word;
        // On waivers. Under "Blesse" this leaves the walk alone, but under "Rookie" the trade
        // market and the raise stay as well.
        bool ballot;
        int anneeCont;
        CardKind kind;
        // The flags stand in the order 1, 2, 3, 6, 4, 5, so {true, true, false, true, true, true}
        // hides renegotiation alone.
        CardButtons shown;
    } cases[] = {
        // Another club's player: only the trade-market state and the walk.
        {"Boston", 30, "Leader", false, 1, CardKind::Skater, {true, false, false, false, true, true}},
        {"Boston", 30, "After", false, 1, CardKind::Skater, {true, false, false, false, false, false}},
        // The user's player from week 71: no renegotiation, whatever the word.
        {"Montreal", 71, "Leader", false, 1, CardKind::Skater, {true, true, false, true, true, true}},
        {"Montreal", 70, "Leader", false, 1, CardKind::Skater, {true, true, true, true, true, true}},
        {"Montreal", 70, "Leader", false, 2, CardKind::Skater, {true, true, false, true, true, true}},
        {"Montreal", 30, "Determine", false, 1, CardKind::Skater, {true, false, false, true, true, true}},
        {"Montreal", 30, "Rookie", true, 1, CardKind::Skater, {true, false, false, true, true, true}},
        // On waivers or shown from the waiver fax: the walk alone.
        {"Montreal", 30, "Blesse", true, 1, CardKind::Skater, {false, false, false, false, true, true}},
        {"Montreal", 30, "Fax", false, 1, CardKind::Goalie, {false, false, false, false, true, true}},
        // Words that show the card for a look only.
        {"Montreal", 30, "Monter", false, 1, CardKind::Skater, {true, false, false, false, false, false}},
        {"Montreal", 30, "ReturnInjury2", false, 1, CardKind::Skater, {true, false, false, false, false, false}},
        {"Montreal", 30, "ReturnInjury", false, 1, CardKind::Goalie, {true, true, true, true, true, true}},
        {"Montreal", 30, "TradeOffer", false, 2, CardKind::Goalie, {true, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        // A new object for each row, as the rules would otherwise start from the buttons an
        // earlier row had hidden.
        CardButtons b;
        ApplyCardButtonRules(b, {c.equipe, c.anneeCont, c.ballot, c.word, "Montreal", c.round, c.kind});
        EXPECT_EQ(b, c.shown) << c.equipe << " week " << c.round << " " << c.word;
    }
    // The rules only hide, but renegotiation: a walk from a player on waivers keeps his hidden buttons.
    CardButtons b;
    ApplyCardButtonRules(b, {"Montreal", 1, true, "Leader", "Montreal", 30, CardKind::Skater});
    ApplyCardButtonRules(b, {"Montreal", 1, false, "Leader", "Montreal", 30, CardKind::Skater});
    // On a new object the second call would show all six. Here only renegotiation is set again,
    // while 1, 2 and 6 stay hidden.
    EXPECT_EQ(b, (CardButtons{false, false, true, false, true, true}));
}

}  // namespace
