/*
 * Tests the actions a player card offers: buying out a contract, raising a salary, toggling the
 * trade market, renegotiating and changing position. A test typically builds a CardLeague, adjusts
 * a player's row or the week in the global ::Run, scripts the message boxes in the order they must
 * appear, then calls the action. It checks the returned outcome together with the traces left
 * behind: records in tblMultiGMActions, the player's row, values in ::Run and loaded screens. The
 * refusal tables make several conditions true at once, so the message that appears shows which
 * check runs first.
 */
#include "cards/CardActions.h"
#include "data/SalaryDemand.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "support/ScriptedDialogs.h"
#include "support/TestLeague.h"

#include <QWidget>

#include "shell/TestPrinters.h"

#include <gtest/gtest.h>

namespace {

// Non-breaking blanks of the pinned regional formats written as '_'.
QString nb(const char* s) { return QString::fromUtf8(s).replace(QLatin1Char('_'), QChar(0x00A0)); }

// One row of tblMultiGMActions: its code and its ten value columns, with unfilled columns read as
// empty strings.
struct Action {
    QString code;
    QStringList values;
};

// Reads the records in rowid order, so index 0 is the first one written. Tests use the size as
// well as the content, since a refused or declined action must add nothing.
std::vector<Action> Actions(TestLeague& league)
{
    std::vector<Action> rows;
    Recordset rs = league.db().Query(QStringLiteral("SELECT * FROM tblMultiGMActions ORDER BY rowid"));
    // Leaves before MoveFirst, so the cursor is never moved on an empty recordset.
    if (rs.RecordCount() == 0)
        return rows;
    for (rs.MoveFirst(); rs.HasCurrent(); rs.MoveNext()) {
        Action a{rs["UniqueIdent"].toString(), {}};
        for (int i = 1; i <= 10; ++i)
            a.values << rs[QStringLiteral("Value%1").arg(i)].toString();
        rows.push_back(a);
    }
    return rows;
}

// Pads the expected values to the ten columns that Actions reads. {"Zed", "Montreal"} becomes
// those two plus eight blanks, so comparing with it also proves that Value3 to Value10 were left
// empty. A list of ten or more comes back unchanged.
QStringList Values(QStringList given)
{
    while (given.size() < 10)
        given << QString();
    return given;
}

// The user's club (Montreal) with a skater and a goalie under contract, in week 20, under a
// cap of 50,000,000 (raises stop at 10,000,000).
struct CardLeague : TestLeague {
    CardLeague()
    {
        AddTeam("Montreal");
        AddTeam("Boston");
        SetSettings({{"MaxPlafond", 50000000}, {"MinPlafond", 30000000}});
        // Zed and Gil have the same age, experience, salary and contract, so a case table can
        // switch between the skater and goalie cards and override only the fields it is about.
        AddSkater("Zed", "Montreal", "C",
                  {{"Age", 25}, {"Experience", 4}, {"Salaire", 1000000}, {"AnneeCont", 3}, {"Overall", 70}});
        AddGoalie("Gil", "Montreal",
                  {{"Age", 25}, {"Experience", 4}, {"Salaire", 1000000}, {"AnneeCont", 3}, {"Overall", 70}});
        // Plays for Boston, for the tests where the user clicks on a player he does not own.
        AddSkater("Other", "Boston", "C", {{"Age", 25}, {"Experience", 4}, {"Salaire", 1000000}, {"AnneeCont", 3}});
        ::Run.UserTeam = "Montreal";
        ::Run.CurrentRound = 20;
    }
    // Healthy players of the user's club beside the fixture's own, to pass the depth test.
    void Depth(const char* position, int count, const char* prefix = "Depth")
    {
        // Names are built from prefix, position and index: Depth("C", 5) adds DepthC0 to DepthC4.
        // A second call for the same position needs another prefix, or the names repeat.
        for (int i = 0; i < count; ++i) {
            const QString nom = QStringLiteral("%1%2%3").arg(prefix).arg(position).arg(i);
            if (QLatin1String(position) == QLatin1String("G"))
                AddGoalie(nom, "Montreal");
            else
                AddSkater(nom, "Montreal", position);
        }
    }
    // Reads the stored row and not a cached copy, so the tests see what the action wrote. Skaters
    // and goalies are in separate tables, hence the two readers.
    Value Skater(const char* field, const char* nom = "Zed") { return Get("tblJoueurs", field, "Nom = ?", {nom}); }
    Value Keeper(const char* field) { return Get("tblGardiens", field, "Nom = 'Gil'"); }
};

const char* kLate = "Vous avez passé la date limite pour pouvoir racheter un contrat";

TEST(BuyOut, CostOfTheRestOfTheContract)
{
    // The figures fit 67% of what is left, with the current season counted by the weeks remaining
    // out of 91. One year at week 40 gives 670,000 x 51/91 = 375,495 after rounding. Two further
    // years add 2 x 670,000, which makes 1,715,495. At week 91 nothing is left of the current
    // season, so a two-year contract at 2,000,000 costs just its second year, 1,340,000.
    struct Case {
        double salaire;
        int anneeCont, round;
        // Whole amounts of this size are exact in a float, so they can be compared with EXPECT_EQ
        // without a tolerance.
        float cost;
    } cases[] = {{1000000, 1, 40, 375495}, {1000000, 3, 40, 1715495}, {1000000, 1, 1, 662637}, {2000000, 2, 91, 1340000}};
    for (const Case& c : cases)
        EXPECT_EQ(BuyOutCost(c.salaire, c.anneeCont, c.round), c.cost) << c.anneeCont << " " << c.round;
}

TEST(BuyOut, ConfirmedRequestAddsTheRecordAndTheMarkOnce)
{
    CardLeague league;
    // With Zed this makes six healthy centres, the fewest that allow one to be released.
    league.Depth("C", 5);
    ::Run.CurrentRound = 40;
    {
        ScriptedDialogs dialogs;
        // The amount in the question is the cost for 1,000,000 over three years at week 40, the
        // second case of the table above.
        dialogs.expectBox(MsgAnswer::Yes, QStringLiteral("Confirmation"),
                          nb("Pour libérer ce joueur, vous devrez payer deux tiers de ce qui reste à son contrat "
                             "(1_715_495,00_$). Ce montant sera ajouté à vos dépenses résiduelles. Voulez-vous "
                             "continuer ?"));
        dialogs.expectBox(MsgAnswer::OK, QStringLiteral("En attente de la décision..."),
                          QString::fromUtf8("Vous connaîtrez la décision du joueur au cours du prochain tour"));
        EXPECT_EQ(BuyOutPlayer(CardKind::Skater, "Zed"), CardActionOutcome::Done);
    }
    const auto rows = Actions(league);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].code, "DDD");
    // The record carries just the player and his club; the amount the user agreed to is not in it.
    EXPECT_EQ(rows[0].values, Values({"Zed", "Montreal"}));
    EXPECT_TRUE(league.Skater("AlreadyFire").toBool());
    // Confirming only files a request that the player answers next turn, so his salary must not
    // change yet.
    EXPECT_EQ(league.Skater("Salaire").toDouble(), 1000000.0);

    ScriptedDialogs again;
    // The mark set by the first request stops the second one before any question, so this single
    // box is all that appears.
    again.expectBox(MsgAnswer::OK, QStringLiteral("En processus de congédiement..."),
                    QString::fromUtf8("Vous avez déjà entamé le processus de congédiement avec ce joueur. Attendez le "
                                      "prochain tour pour connaître le résultat."));
    EXPECT_EQ(BuyOutPlayer(CardKind::Skater, "Zed"), CardActionOutcome::Refused);
    EXPECT_EQ(Actions(league).size(), 1u);
}

TEST(BuyOut, GoalieRequestAndDeclinedQuestion)
{
    CardLeague league;
    // Four goalies and Gil make five, the fewest that allow a goalie to be released.
    league.Depth("G", 4);
    {
        ScriptedDialogs dialogs;
        // Only the answer and the title are given here; the full wording is checked in the skater
        // test.
        dialogs.expectBox(MsgAnswer::No, QStringLiteral("Confirmation"));
        EXPECT_EQ(BuyOutPlayer(CardKind::Goalie, "Gil"), CardActionOutcome::Declined);
    }
    // A refusal to confirm must leave neither record nor mark. If AlreadyFire were set here, the
    // second request below would be turned away.
    EXPECT_TRUE(Actions(league).empty());
    EXPECT_FALSE(league.Keeper("AlreadyFire").toBool());

    ScriptedDialogs dialogs;
    dialogs.expectBox(MsgAnswer::Yes, QStringLiteral("Confirmation"));
    dialogs.expectBox(MsgAnswer::OK, QStringLiteral("En attente de la décision..."));
    EXPECT_EQ(BuyOutPlayer(CardKind::Goalie, "Gil"), CardActionOutcome::Done);
    ASSERT_EQ(Actions(league).size(), 1u);
    EXPECT_EQ(Actions(league)[0].values, Values({"Gil", "Montreal"}));
    EXPECT_TRUE(league.Keeper("AlreadyFire").toBool());
}

TEST(BuyOut, RefusalsInTheirOrder)
{
    // Week, player's refusal and depth are tested in that order. The rows where the player refuses
    // also lack depth, since Zed and Gil are then alone at their positions, yet the contract
    // message is the one shown.
    const QString impossible = QStringLiteral("Impossible de racheter le contrat");
    const QString rebuy = QString::fromUtf8("Je vous l'ai déjà mentionné...Il n'est pas question que vous rachetiez mon "
                                            "contrat !");
    const QString shortD = QString::fromUtf8("Vous ne possèdez pas suffisamment de défenseurs dans votre organisation "
                                             "pour en libérer un...");
    const QString shortPos = QString::fromUtf8("Vous ne possèdez pas suffisamment de joueurs à cette position dans "
                                               "votre organisation pour en libérer un...");
    const QString shortG = QString::fromUtf8("Vous ne possèdez pas suffisamment de gardiens dans votre organisation "
                                             "pour en libérer un...");
    struct Case {
        const char* name;
        // Runs on a new CardLeague after its constructor, so it can replace the week 20 set there.
        std::function<void(CardLeague&)> setup;
        CardKind kind;
        QString title, text;  // empty: the question comes (and is declined)
    } cases[] = {
        {"week 41", [](CardLeague& l) { l.Depth("C", 5); ::Run.CurrentRound = 41; }, CardKind::Skater, "Erreur Rachat",
         QString::fromUtf8(kLate)},
        {"week 41 before the player's refusal",
         [](CardLeague& l) { l.Update("tblJoueurs", {{"Rebuy", true}}, "Nom = 'Zed'"); ::Run.CurrentRound = 41; },
         CardKind::Skater, "Erreur Rachat", QString::fromUtf8(kLate)},
        {"refuses and already asked",
         [](CardLeague& l) { l.Update("tblJoueurs", {{"Rebuy", true}, {"AlreadyFire", true}}, "Nom = 'Zed'"); },
         CardKind::Skater, impossible, rebuy},
        {"goalie refuses", [](CardLeague& l) { l.Update("tblGardiens", {{"Rebuy", true}}, "Nom = 'Gil'"); },
         CardKind::Goalie, impossible, rebuy},
        {"six centres with himself", [](CardLeague& l) { l.Depth("C", 5); }, CardKind::Skater, "", ""},
        {"five centres", [](CardLeague& l) { l.Depth("C", 4); }, CardKind::Skater, impossible, shortPos},
        {"an injured centre is not counted",
         [](CardLeague& l) {
             // Five plus Zed would be six, but the injury leaves five healthy centres, one short.
             l.Depth("C", 5);
             l.Update("tblJoueurs", {{"Injury", true}}, "Nom = 'DepthC0'");
         },
         CardKind::Skater, impossible, shortPos},
        {"prospects and other clubs are not counted",
         [](CardLeague& l) {
             // Four plus Zed is five. If the prospect and the Boston centre counted, there would
             // be seven and the question would come, so the club name has to match exactly.
             l.Depth("C", 4);
             l.AddSkater("Kid", "Prospect Montreal", "C");
             l.AddSkater("Far", "Boston", "C");
         },
         CardKind::Skater, impossible, shortPos},
        {"ten defencemen with himself",
         [](CardLeague& l) {
             // Zed becomes a defenceman and the tenth with the nine added. Defence needs ten,
             // against six for centres.
             l.Update("tblJoueurs", {{"Position", "D"}}, "Nom = 'Zed'");
             l.Depth("D", 9);
         },
         CardKind::Skater, "", ""},
        {"nine defencemen",
         [](CardLeague& l) {
             // Eight plus Zed is nine, one short. The nine centres show that depth at another
             // position does not make up for it.
             l.Update("tblJoueurs", {{"Position", "D"}}, "Nom = 'Zed'");
             l.Depth("D", 8);
             l.Depth("C", 9);
         },
         CardKind::Skater, impossible, shortD},
        {"an injured defenceman needs ten others",
         [](CardLeague& l) {
             // An injured player does not count towards his own position, so Zed and nine others
             // give only nine healthy defencemen.
             l.Update("tblJoueurs", {{"Position", "D"}, {"Injury", true}}, "Nom = 'Zed'");
             l.Depth("D", 9);
         },
         CardKind::Skater, impossible, shortD},
        {"five goalies", [](CardLeague& l) { l.Depth("G", 4); }, CardKind::Goalie, "", ""},
        {"four goalies", [](CardLeague& l) { l.Depth("G", 3); }, CardKind::Goalie, impossible, shortG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new league for each case resets the rows and puts the week back to 20, so no setup
        // reaches the next case.
        CardLeague league;
        c.setup(league);
        {
            ScriptedDialogs dialogs;
            // Reaching the question proves that every check passed. It is answered No, so these
            // cases write nothing either and the check for no records holds for the whole table.
            if (c.title.isEmpty())
                dialogs.expectBox(MsgAnswer::No, QStringLiteral("Confirmation"));
            else
                dialogs.expectBox(MsgAnswer::OK, c.title, c.text);
            EXPECT_EQ(BuyOutPlayer(c.kind, c.kind == CardKind::Goalie ? "Gil" : "Zed"),
                      c.title.isEmpty() ? CardActionOutcome::Declined : CardActionOutcome::Refused);
        }
        EXPECT_TRUE(Actions(league).empty());
    }
}

TEST(BuyOut, AnotherClubsPlayerIsLeftAlone)
{
    CardLeague league;
    // No box is scripted: the actions must end in silence for a player of another club and for a
    // name that is in no row.
    ScriptedDialogs noBox;
    EXPECT_EQ(BuyOutPlayer(CardKind::Skater, "Other"), CardActionOutcome::Nothing);
    EXPECT_EQ(RaisePlayerSalary(CardKind::Skater, "Other"), CardActionOutcome::Nothing);
    EXPECT_EQ(RenegotiateContract(CardKind::Skater, "Other"), CardActionOutcome::Nothing);
    EXPECT_EQ(BuyOutPlayer(CardKind::Skater, "Nobody"), CardActionOutcome::Nothing);
    EXPECT_TRUE(Actions(league).empty());
    EXPECT_EQ(league.Skater("Salaire", "Other").toDouble(), 1000000.0);
}

TEST(Raise, NewSalaryIsSixtyPercentMoreUpToTheCeiling)
{
    // A raise multiplies by 1.6 and stops at the ceiling: 9,000,000 would give 14,400,000 and is
    // cut to 10,000,000. 6,250,000 reaches the ceiling exactly, while one dollar less gives
    // 9,999,998.4, stored as 9,999,998. Results are whole dollars, as 1,234,567 shows: 1,975,307.2
    // becomes 1,975,307.
    EXPECT_EQ(RaisedSalary(1000000, 10000000.0f), 1600000.0);
    EXPECT_EQ(RaisedSalary(9000000, 10000000.0f), 10000000.0);
    EXPECT_EQ(RaisedSalary(6250000, 10000000.0f), 10000000.0);
    EXPECT_EQ(RaisedSalary(6249999, 10000000.0f), 9999998.0);
    EXPECT_EQ(RaisedSalary(1234567, 10000000.0f), 1975307.0);
}

TEST(Raise, ConfirmedRaiseWritesTheRecordSalaryAndMarkOnce)
{
    CardLeague league;
    ::Run.CurrentRound = 100;  // no calendar limit
    {
        ScriptedDialogs dialogs;
        dialogs.expectBox(MsgAnswer::Yes, QStringLiteral("Confirmation Augmentation"),
                          nb("Voulez-vous accorder une augmentation de salaire (de 1_000_000 $ par saison à 1_600_000 "
                             "$) pour la totalité de son contrat ?"));
        dialogs.expectBox(MsgAnswer::OK, QString::fromUtf8("En attente de l'impact..."),
                          QString::fromUtf8("Vous connaîtrez l'impact de l'augmentation au cours du prochain tour..."));
        EXPECT_EQ(RaisePlayerSalary(CardKind::Skater, "Zed"), CardActionOutcome::Done);
    }
    // The action itself works out the ceiling and leaves it in ::Run: 10,000,000 under this
    // league's cap of 50,000,000.
    EXPECT_EQ(::Run.SalaryCeiling, 10000000.0f);
    const auto rows = Actions(league);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].code, "EEE");
    EXPECT_EQ(rows[0].values, Values({"Zed", "Montreal"}));
    // Unlike a buyout, a raise changes the salary as soon as it is confirmed; only its impact
    // waits for the next turn.
    EXPECT_EQ(league.Skater("Salaire").toDouble(), 1600000.0);
    EXPECT_TRUE(league.Skater("AlreadyRaise").toBool());
    // The card loads again from its player's row.
    ASSERT_TRUE(::Run.MainRecordset.HasCurrent());
    EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), "Zed");
    EXPECT_EQ(::Run.MainRecordset["Salaire"].toDouble(), 1600000.0);

    ScriptedDialogs again;
    // At 1,600,000 Zed is still far below the ceiling, so it is the AlreadyRaise mark that stops
    // him here.
    again.expectBox(MsgAnswer::OK, QStringLiteral("Augmentation en processus"),
                    QString::fromUtf8("Vous avez déjà enclenché le processus d'augmentation de salaire pour ce joueur. "
                                      "Attendez le prochain tour..."));
    EXPECT_EQ(RaisePlayerSalary(CardKind::Skater, "Zed"), CardActionOutcome::Refused);
    EXPECT_EQ(Actions(league).size(), 1u);
}

TEST(Raise, RaiseToTheCeilingThenTheCeilingMessageComesFirst)
{
    CardLeague league;
    // 9,000,000 x 1.6 is above the ceiling, so the question must already quote the reduced
    // 10,000,000 and not 14,400,000.
    league.Update("tblGardiens", {{"Salaire", 9000000}}, "Nom = 'Gil'");
    {
        ScriptedDialogs dialogs;
        dialogs.expectBox(MsgAnswer::Yes, QStringLiteral("Confirmation Augmentation"),
                          nb("Voulez-vous accorder une augmentation de salaire (de 9_000_000 $ par saison à 10_000_000 "
                             "$) pour la totalité de son contrat ?"));
        dialogs.expectBox(MsgAnswer::OK, QString::fromUtf8("En attente de l'impact..."));
        EXPECT_EQ(RaisePlayerSalary(CardKind::Goalie, "Gil"), CardActionOutcome::Done);
    }
    EXPECT_EQ(league.Keeper("Salaire").toDouble(), 10000000.0);
    EXPECT_TRUE(league.Keeper("AlreadyRaise").toBool());
    ScriptedDialogs again;
    // Gil is now both at the ceiling and marked as raised. The ceiling message shows which of the
    // two is tested first.
    again.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Augmentation"),
                    QString::fromUtf8("Gil gagne déjà le montant maximum prévu par le plafond."));
    EXPECT_EQ(RaisePlayerSalary(CardKind::Goalie, "Gil"), CardActionOutcome::Refused);
}

TEST(Raise, RefusalsInTheirOrderByCard)
{
    const QString error = QStringLiteral("Erreur Augmentation");
    // The overlapping rows fix the order: rookie before last year, ceiling before last year, last
    // year before already raised. Skaters and goalies have their own wording for the rookie and
    // last-year refusals. A contract with 0 years counts as a last year just like one with 1.
    struct Case {
        const char* name;
        CardKind kind;
        // Fields written over the fixture's player; those not named keep the fixture's values,
        // such as a three-year contract.
        Fields row;
        QString title, text;
    } cases[] = {
        {"rookie in his last year", CardKind::Skater, {{"Experience", 0}, {"AnneeCont", 1}}, error,
         "Vous ne pouvez pas augmenter le salaire d'un joueur recrue."},
        {"rookie goalie", CardKind::Goalie, {{"Experience", 0}}, error,
         "Vous ne pouvez pas augmenter le salaire d'un gardien recrue."},
        {"at the ceiling", CardKind::Skater, {{"Salaire", 10000000}, {"AnneeCont", 1}}, error,
         QString::fromUtf8("Zed gagne déjà le montant maximum prévu par le plafond.")},
        {"last year and already raised", CardKind::Skater, {{"AnneeCont", 1}, {"AlreadyRaise", true}}, error,
         QString::fromUtf8("Vous ne pouvez pas accorder d'augmentation de salaire à des joueurs à leur dernière année "
                           "de contrat.")},
        {"goalie in his last year", CardKind::Goalie, {{"AnneeCont", 0}}, error,
         QString::fromUtf8("Vous ne pouvez pas accorder d'augmentation de salaire à des gardiens à leur dernière année "
                           "de contrat.")},
        {"already raised", CardKind::Goalie, {{"AlreadyRaise", true}}, "Augmentation en processus",
         QString::fromUtf8("Vous avez déjà enclenché le processus d'augmentation de salaire pour ce joueur. Attendez "
                           "le prochain tour...")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardLeague league;
        const bool goalie = c.kind == CardKind::Goalie;
        league.Update(goalie ? "tblGardiens" : "tblJoueurs", c.row, "Nom = ?", {goalie ? "Gil" : "Zed"});
        ::Run.SalaryCeiling = 0;
        {
            // The ceiling was zeroed just above, so a value left by an earlier case cannot pass
            // for one worked out by this refused click.
            ScriptedDialogs dialogs;
            dialogs.expectBox(MsgAnswer::OK, c.title, c.text);
            EXPECT_EQ(RaisePlayerSalary(c.kind, goalie ? "Gil" : "Zed"), CardActionOutcome::Refused);
        }
        EXPECT_TRUE(Actions(league).empty());
        // The ceiling is read on every click, before the tests.
        EXPECT_EQ(::Run.SalaryCeiling, 10000000.0f);
    }
}

TEST(Raise, DeclinedQuestionWritesNothing)
{
    CardLeague league;
    ScriptedDialogs dialogs;
    dialogs.expectBox(MsgAnswer::No, QStringLiteral("Confirmation Augmentation"));
    EXPECT_EQ(RaisePlayerSalary(CardKind::Skater, "Zed"), CardActionOutcome::Declined);
    // Record, salary and mark are written only after a Yes, so all three must still be as they
    // were.
    EXPECT_TRUE(Actions(league).empty());
    EXPECT_EQ(league.Skater("Salaire").toDouble(), 1000000.0);
    EXPECT_FALSE(league.Skater("AlreadyRaise").toBool());
}

TEST(TradeMarket, ClickFlipsTheFlagAndItsPicture)
{
    CardLeague league;
    ScriptedDialogs noBox;
    // A new player starts off the market, so the first click puts him on it and the second takes
    // him off. The result carries the new state, from which the caller picks the picture without
    // reading the row again.
    TradeMarketChange change = ToggleTradeAvailability(CardKind::Skater, "Zed");
    EXPECT_TRUE(change.changed);
    EXPECT_TRUE(change.onMarket);
    EXPECT_TRUE(league.Skater("TradeAvail").toBool());
    EXPECT_EQ(TradeMarketPicture(change.onMarket), ::Run.AppFolder + "\\Images\\Autres\\TradeYes.jpg");
    change = ToggleTradeAvailability(CardKind::Skater, "Zed");
    EXPECT_TRUE(change.changed);
    EXPECT_FALSE(change.onMarket);
    EXPECT_FALSE(league.Skater("TradeAvail").toBool());
    EXPECT_EQ(TradeMarketPicture(change.onMarket), ::Run.AppFolder + "\\Images\\Autres\\TradeNo.jpg");
    // The flag is written straight to the player's row; no record is filed for the next turn.
    EXPECT_TRUE(Actions(league).empty());
}

TEST(TradeMarket, PlayerAddedThisYearIsWarnedOnlyWhenPutOnTheMarket)
{
    CardLeague league;
    league.Update("tblJoueurs", {{"FASign", true}}, "Nom = 'Zed'");
    league.Update("tblGardiens", {{"FASign", true}}, "Nom = 'Gil'");
    {
        // The two cards' warnings differ by one word, "ajouté" for the skater and "obtenu" for the
        // goalie, so the clicks below must follow the order of the boxes.
        ScriptedDialogs dialogs;
        dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Avertissement"),
                          QString::fromUtf8("Puisqu'il s'agit d'un agent libre/balloté que vous avez ajouté cette "
                                            "année, ne vous attendez pas à plusieurs offres..."));
        dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Avertissement"),
                          QString::fromUtf8("Puisqu'il s'agit d'un agent libre/balloté que vous avez obtenu cette "
                                            "année, ne vous attendez pas à plusieurs offres..."));
        EXPECT_TRUE(ToggleTradeAvailability(CardKind::Skater, "Zed").onMarket);
        EXPECT_TRUE(ToggleTradeAvailability(CardKind::Goalie, "Gil").onMarket);
    }
    EXPECT_TRUE(league.Skater("TradeAvail").toBool());
    EXPECT_TRUE(league.Keeper("TradeAvail").toBool());
    // Zed still has FASign, but taking him off the market must not warn again.
    ScriptedDialogs noBox;
    EXPECT_FALSE(ToggleTradeAvailability(CardKind::Skater, "Zed").onMarket);
}

TEST(TradeMarket, AnotherClubsPlayerOnlyShowsHisState)
{
    CardLeague league;
    // The flag is set to true so that the state returned can be told from the default false.
    league.Update("tblJoueurs", {{"TradeAvail", true}}, "Nom = 'Other'");
    ScriptedDialogs noBox;
    const TradeMarketChange change = ToggleTradeAvailability(CardKind::Skater, "Other");
    // "changed" tells the caller that nothing was written, while onMarket still reports the stored
    // state for display.
    EXPECT_FALSE(change.changed);
    EXPECT_TRUE(change.onMarket);
    EXPECT_TRUE(league.Skater("TradeAvail", "Other").toBool());
}

TEST(ContractLength, YearsByAgeAndExperience)
{
    // The pairs stand on both sides of each age limit: 19/20, 24/25, 31/32 and 35/36, where the
    // years go 2, 4, 3, 2, 1. The first case shows that no experience gives two years whatever the
    // age, since a 31-year-old with nine seasons gets three.
    struct Case {
        int age, experience, years;
    } cases[] = {{30, 0, 2}, {19, 0, 2}, {19, 1, 2}, {20, 1, 4}, {24, 3, 4}, {25, 3, 3},
                 {31, 9, 3}, {32, 9, 2}, {35, 9, 2}, {36, 9, 1}, {40, 15, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(ContractYearsByAge(c.age, c.experience), c.years) << c.age << " " << c.experience;
}

// The contract offer screen is another subsystem's: a stand-in records that it was shown.
struct FakeOfferScreen {
    FakeOfferScreen() { RegisterScreen(QStringLiteral("frmOffrirContrat"), [] { return new QWidget; }); }
    ~FakeOfferScreen()
    {
        UnregisterScreen(QStringLiteral("frmOffrirContrat"));
    }
    // True only once the action has loaded the screen; registering the name is not enough.
    bool shown() const { return FindLoadedScreen(QStringLiteral("frmOffrirContrat")) != nullptr; }
};

TEST(Renegotiation, OpensTheOfferScreenInRenegotiationMode)
{
    CardLeague league;
    FakeOfferScreen offer;
    // At 24 with three seasons Zed is too young and inexperienced for his bad mood to matter, even
    // in his last year. The same pair gives the four years checked below. Week 40 is the last one
    // in which negotiating is allowed.
    league.Update("tblJoueurs", {{"AnneeCont", 1}, {"Age", 24}, {"Experience", 3}, {"Emotion", -2}}, "Nom = 'Zed'");
    ::Run.CurrentRound = 40;
    ::Run.PlayerName = "Zed";
    ScriptedDialogs noBox;
    EXPECT_EQ(RenegotiateContract(CardKind::Skater, "Zed"), CardActionOutcome::Done);
    EXPECT_TRUE(offer.shown());
    EXPECT_EQ(::Run.ContractMode, "ReNegociate");
    EXPECT_EQ(::Run.SalaryCeiling, 10000000.0f);
    EXPECT_EQ(::Run.ContractYears, 4);
    // Only a lower bound is checked, so the test does not depend on how the demand is calculated.
    EXPECT_GE(::Run.AskedSalary, 525000.0f);
    EXPECT_EQ(::Run.PlayerName, "Zed");
    // The offer screen gets its player through ::Run, so both the name and the current row must be
    // Zed's.
    ASSERT_TRUE(::Run.MainRecordset.HasCurrent());
    EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), "Zed");
    EXPECT_TRUE(Actions(league).empty());
}

TEST(Renegotiation, WithoutTheOfferScreenNothingOpens)
{
    CardLeague league;
    // Makes the test independent of what ran before it, in case the name is still registered.
    UnregisterScreen(QStringLiteral("frmOffrirContrat"));
    ScriptedDialogs noBox;
    EXPECT_EQ(RenegotiateContract(CardKind::Goalie, "Gil"), CardActionOutcome::Done);
    EXPECT_TRUE(LoadedScreens().isEmpty());
    EXPECT_EQ(::Run.ContractMode, "ReNegociate");
}

TEST(Renegotiation, RefusalsInTheirOrder)
{
    const QString offered = QString::fromUtf8("Vous avez déjà soumis une offre pour ce joueur pendant ce tour.");
    const QString late = QString::fromUtf8("Vous avez passé la date limite pour pouvoir renégocier des contrats");
    const QString mood = QString::fromUtf8("Sûrement que si j'étais plus inspiré, j'accepterais de négocier.");
    // An offer already made is tested before the deadline, as week 50 shows. Mood comes last and
    // needs three things together: a last year, age 27 or six seasons, and an Emotion below 1. The
    // final two rows each remove one of them, and the screen opens.
    struct Case {
        const char* name;
        CardKind kind;
        int round;
        Fields row;
        QString title, text;  // empty: the offer screen opens
    } cases[] = {
        {"offer made this turn, any week", CardKind::Skater, 50, {{"AlreadyOffered", true}}, "Offre soumise", offered},
        {"week 41", CardKind::Goalie, 41, {}, QString::fromUtf8("Erreur négocier"), late},
        {"27 in his last year, merely happy", CardKind::Skater, 20, {{"Age", 27}, {"AnneeCont", 1}, {"Emotion", 0}},
         "Refus de négocier", mood},
        {"six seasons, sad goalie", CardKind::Goalie, 20,
         {{"Age", 24}, {"Experience", 6}, {"AnneeCont", 1}, {"Emotion", -1}}, "Refus de négocier", mood},
        {"27 in his last year, inspired", CardKind::Skater, 20, {{"Age", 27}, {"AnneeCont", 1}, {"Emotion", 1}}, "",
         ""},
        {"27 with two years, frustrated", CardKind::Skater, 20, {{"Age", 27}, {"AnneeCont", 2}, {"Emotion", -2}}, "",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardLeague league;
        FakeOfferScreen offer;
        const bool goalie = c.kind == CardKind::Goalie;
        // The week 41 case changes no field, so there is nothing to update.
        if (!c.row.empty())
            league.Update(goalie ? "tblGardiens" : "tblJoueurs", c.row, "Nom = ?", {goalie ? "Gil" : "Zed"});
        ::Run.CurrentRound = static_cast<qint16>(c.round);
        {
            ScriptedDialogs dialogs;
            if (!c.title.isEmpty())
                dialogs.expectBox(MsgAnswer::OK, c.title, c.text);
            EXPECT_EQ(RenegotiateContract(c.kind, goalie ? "Gil" : "Zed"),
                      c.title.isEmpty() ? CardActionOutcome::Done : CardActionOutcome::Refused);
        }
        // The screen must be loaded exactly when no refusal is expected; a refusal that still
        // opened it would fail here.
        EXPECT_EQ(offer.shown(), c.title.isEmpty());
        EXPECT_TRUE(Actions(league).empty());
    }
}

TEST(Renegotiation, MoodRefusalKeepsTheDemandPrepared)
{
    CardLeague league;
    // 33 years old, in his last year and with an Emotion of 0, Zed meets the mood refusal. His age
    // also gives the two years expected below.
    league.Update("tblJoueurs", {{"Age", 33}, {"AnneeCont", 1}, {"Emotion", 0}}, "Nom = 'Zed'");
    ScriptedDialogs dialogs;
    dialogs.expectBox(MsgAnswer::OK, "Refus de négocier");
    EXPECT_EQ(RenegotiateContract(CardKind::Skater, "Zed"), CardActionOutcome::Refused);
    // Ceiling, years and demand are worked out before the mood is tested, so they stay in ::Run
    // after the refusal. Only the mode, set when the offer goes ahead, is left alone.
    EXPECT_EQ(::Run.SalaryCeiling, 10000000.0f);
    EXPECT_EQ(::Run.ContractYears, 2);
    EXPECT_GE(::Run.AskedSalary, 525000.0f);
    EXPECT_NE(::Run.ContractMode, "ReNegociate");
}

struct PositionScreens {
    // Position changes open the real dialog, so its name must be registered before the request.
    PositionScreens() { RegisterAllScreens(); }
};

TEST(PositionChange, OpensTheDialogOnTheSkatersRow)
{
    CardLeague league;
    PositionScreens screens;
    ::Run.CallerTag = "Trios";
    ScriptedDialogs noBox;
    EXPECT_EQ(RequestPositionChange("Zed"), CardActionOutcome::Done);
    // The dialog is told which player it is for through ::Run, together with the current row
    // checked below.
    EXPECT_EQ(::Run.PositionChangePlayer, "Zed");
    EXPECT_TRUE(FindLoadedScreen("frmChangePosition"));
    EXPECT_TRUE(::Run.ScreenOpen);
    ASSERT_TRUE(::Run.MainRecordset.HasCurrent());
    EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), "Zed");
    EXPECT_TRUE(Actions(league).empty());
}

TEST(PositionChange, RefusalsInTheirOrder)
{
    const QString title = QStringLiteral("Erreur Changement Position");
    // Overlapping rows fix part of the order: waivers before coming free agent, and both the trade
    // offer and the coming free agent before the one change per season. The waivers row would also
    // qualify as a coming free agent, being 30 and in his last year.
    struct Case {
        const char* name;
        const char* player;
        // Says where the card was opened from. The trade-offer refusal depends on this tag alone,
        // as nothing in the player's row mentions an offer.
        const char* callerTag;
        Fields row;
        QString text;
    } cases[] = {
        {"another club's player", "Other", "Leader", {},
         "Vous ne pouvez pas changer la position d'un joueur qui n'est pas sous contrat avec votre équipe"},
        {"on waivers in his last year", "Zed", "Trios", {{"Ballot", true}, {"Age", 30}, {"AnneeCont", 1}},
         QString::fromUtf8("Vous ne pouvez pas changer la position d'un joueur qui est au ballottage.")},
        {"in a trade offer received", "Zed", "TradeOffer", {{"AlreadyPosChange", true}},
         QString::fromUtf8("Vous ne pouvez pas changer la position d'un joueur s'il est présentement impliqué dans une "
                           "offre d'échange reçue par un autre DG.")},
        {"coming free agent", "Zed", "Trios", {{"Experience", 6}, {"AnneeCont", 1}, {"AlreadyPosChange", true}},
         QString::fromUtf8("Étant donné que ce joueur tombe autonome à la fin de la saison, il refuse de changer de "
                           "position, de peur d'affecter sa valeur.")},
        {"already changed this season", "Zed", "Trios", {{"AlreadyPosChange", true}},
         QString::fromUtf8("Vous ne pouvez pas effectuer plus d'un changement de position par joueur, par saison")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardLeague league;
        PositionScreens screens;
        // The other club's player needs no changed field; his club is enough for the refusal.
        if (!c.row.empty())
            league.Update("tblJoueurs", c.row, "Nom = ?", {c.player});
        ::Run.CallerTag = c.callerTag;
        ::Run.ScreenOpen = false;
        {
            ScriptedDialogs dialogs;
            dialogs.expectBox(MsgAnswer::OK, title, c.text);
            EXPECT_EQ(RequestPositionChange(c.player), CardActionOutcome::Refused);
        }
        EXPECT_FALSE(FindLoadedScreen("frmChangePosition"));
        EXPECT_FALSE(::Run.ScreenOpen);
        // Both Zed and Other start as centres, so "C" means the position was not touched in any
        // case.
        EXPECT_EQ(league.Skater("Position", c.player).toString(), "C");
    }
}

}  // namespace
