/*
 * Opens real cards over a small league and checks what their widgets show, what their buttons
 * store and where they leave the shared state. SetUp fills the tables and ::Run before a card is
 * opened, because the user's club and the week decide which period and which buttons it starts
 * with. A test then clicks a button or changes Combo1 and reads back labels, tables or ::Run.
 * Opening a card and walking to another player both have to leave ::Run.MainRecordset on the one
 * row of the player shown. Answers to message boxes are queued before the click that raises them.
 */
#include "TestLeague.h"

#include "desk/CardProtocol.h"
#include "cards/CardScreens.h"
#include "cards/frmCarteGardien.h"
#include "cards/frmCarteJoueur.h"
#include "platform/AnimatedPicture.h"
#include "platform/PictureBox.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// The salary label groups its thousands with this no-break space; a plain blank would not compare
// equal.
const QString cardScreensTestNbsp(QChar(0x00A0));

// A small league: the user's club, another club, a skater with every field the card shows, his
// teammates and a goalie.
class Cards : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 41 is half of 82 games, so a projection on the club's games doubles a figure exactly and
        // no rounding blurs the expectations.
        league.AddTeam("Montreal", {{"Match", 41}});
        league.AddTeam("Boston", {{"Match", 40}});
        league.Insert("tblResponsabilites", {{"Equipe", "Montreal"}, {"ApplyAlgo", false}});
        // The six attributes from LancerFrap to QualPass lie on the edges of the bar colours and
        // at both ends of the scale. The season, last-season and career figures differ, so a label
        // filled from the wrong period is noticed. OverallTrade starts at 0, which tells a
        // refreshed value from the inserted one.
        league.AddSkater("Bob.Gainey", "Montreal", "LW",
                         {{"Poids", "205 lbs"}, {"Grandeur", "6' 2\""}, {"Age", 30}, {"Nationalite", "Canada"},
                          {"Experience", 8}, {"Salaire", 1250000.0}, {"AnneeCont", 1}, {"EquipeRep", "Montreal"},
                          {"AnneeRep", 1973}, {"RangOvRep", 8}, {"Emotion", 0}, {"TradeAvail", false},
                          {"LancerFrap", 10}, {"TirPoig", 11}, {"Revers", 14}, {"Vitesse", 15}, {"ContRond", 20},
                          {"QualPass", 0}, {"Robust", 12}, {"Bagarre", 9}, {"Endurance", 16}, {"Leadership", 18},
                          {"QualiteVie", 13}, {"Overall", 60}, {"Potentiel", 14}, {"OverallTrade", 0},
                          {"CurMatch", 40}, {"CurButs", 21}, {"CurPasses", 19}, {"CurPoints", 40},
                          {"CurPlusMinus", -3}, {"CurPIM", 12}, {"CurBAN", 4}, {"CurBDN", 1}, {"CurBANA", 2},
                          {"CurBDNA", 0}, {"CurBF", 3}, {"CurBG", 5}, {"LastMatch", 80}, {"LastButs", 33},
                          {"CarMatch", 600}, {"CarButs", 201}});
        league.AddSkater("Aaron.Ward", "Montreal", "D", {{"AnneeCont", 2}, {"Salaire", 800000.0}});
        league.AddSkater("Yvan.Cournoyer", "Montreal", "RW", {{"AnneeCont", 3}, {"Salaire", 900000.0}, {"Experience", 4}});
        league.AddSkater("Bobby.Orr", "Boston", "D", {{"AnneeCont", 1}, {"Salaire", 2000000.0}});
        // Save percentages are stored in thousandths: 912 is shown as .912 and 1000 as 1.000. The
        // club "NA" in EquipeRep makes him undrafted.
        league.AddGoalie("Ken.Dryden", "Montreal",
                         {{"Salaire", 1000000.0}, {"AnneeCont", 2}, {"EquipeRep", "NA"}, {"Experience", 5},
                          {"Reflexes", 18}, {"CurMatch", 30}, {"CurMinutes", 1800}, {"CurV", 20}, {"CurBL", 1},
                          {"CurMBA", 2.456}, {"CurPCT", 912.0}, {"LastPCT", 1000.0}, {"LastMBA", 1.5}});
        ::Run.UserTeam = "Montreal";
        ::Run.CurrentRound = 30;
        ::Run.SoundOn = false;
        RegisterCardScreens();
    }

    // The cast gives null when no card opened or when it is of the other type, so callers assert
    // the result before using it. The kind is not passed, yet Ken.Dryden still opens as a goalie
    // card.
    template <typename Card>
    Card* open(const QString& nom, const QString& word)
    {
        return qobject_cast<Card*>(ShowPlayerCard(nom, word));
    }
    // Reads the figures in the order of StatLabels, which is the order of the columns and not that
    // of the label numbers.
    static QStringList stats(CardScreen* card)
    {
        QStringList shown;
        for (QLabel* l : card->StatLabels)
            shown << l->text();
        return shown;
    }

    TestLeague league;
    ScriptedDialogs dialogs;
};

TEST_F(Cards, ANameHeldTwiceIsAcceptedAndItsCardShowsTheFirstRow)
{
    // The added rows come second and name another club, so the club on the card tells which of the
    // two rows was loaded.
    league.AddSkater("Bobby.Orr", "FA", "C", {{"Age", 40}});
    league.AddGoalie("Ken.Dryden", "Boston", {{"Age", 41}});
    EXPECT_EQ(league.Count("tblJoueurs", "Nom = 'Bobby.Orr'"), 2);
    EXPECT_EQ(league.Count("tblGardiens", "Nom = 'Ken.Dryden'"), 2);
    auto* card = open<frmCarteJoueur>("Bobby.Orr", CallerTags::FindPlayer);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Label6->text(), "Boston");
    UnloadChildScreens();
    auto* goalie = qobject_cast<frmCarteGardien*>(ShowPlayerCard("Ken.Dryden", CallerTags::FindPlayer, CardKind::Goalie));
    ASSERT_TRUE(goalie);
    EXPECT_EQ(goalie->Label6->text(), "Montreal");
}

TEST_F(Cards, PlayerCardShowsTheFieldsOfHisRow)
{
    auto* card = open<frmCarteJoueur>("Bob.Gainey", CallerTags::FindPlayer);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->windowTitle(), "Carte de joueur");
    EXPECT_EQ(card->Label1->text(), "Bob.Gainey");
    EXPECT_EQ(card->Label2->text(), "205 lbs");
    EXPECT_EQ(card->Label3->text(), "6' 2\"");
    EXPECT_EQ(card->Label4->text(), "30 ans");
    EXPECT_EQ(card->Label5->text(), "Canada");
    EXPECT_EQ(card->Label6->text(), "Montreal");
    EXPECT_EQ(card->Label7->text(), "8 ans");
    EXPECT_EQ(card->Label8->text(), "1" + cardScreensTestNbsp + "250" + cardScreensTestNbsp + "000 $ pendant 1 ans");
    EXPECT_EQ(card->Label9->text(), "LW (Double-cliquez pour changer sa position)");
    // text() returns the whole string even when the label is too narrow to draw it, so the width
    // is measured in the label's own font.
    EXPECT_LE(card->Label9->fontMetrics().horizontalAdvance(card->Label9->text()), card->Label9->width())
        << "the whole hint shows";
    EXPECT_EQ(card->Label11->text(), QString::fromUtf8("Repêché par Montreal en 1973 (8e)"));
    EXPECT_EQ(card->Command1->property("Picture").toString(), "\\Images\\Autres\\TradeNo.jpg");
    EXPECT_EQ(card->WebBrowser2->toolTip(), "Heureux");
    // file() ends in forward slashes here, while the Picture properties keep the backslashes of
    // the stored path.
    EXPECT_TRUE(card->WebBrowser2->file().endsWith("Images/Mood/Content.gif"));
    EXPECT_EQ(card->WebBrowser1->toolTip(), "Canada");
    EXPECT_TRUE(card->Image2->file().endsWith("Images/Logos/Montreal.gif"));
    // No picture of his own: the generic picture of his initial.
    EXPECT_EQ(card->Image1->property("Tag").toString(), ::Run.AppFolder + "\\Images\\CustomJoueurs\\Joueur2.jpg");

    // Bars in the order of the attributes: LancerFrap 10, TirPoig 11, Revers 14, Vitesse 15, ContRond 20, QualPass 0.
    const QStringList pictures{"Rouge", "Jaune", "Jaune", "Verte", "Verte", "Rouge"};
    // Each width is 113 × value / 20. For 10 that is 56.5, which goes to the even 56; 11 gives
    // 62.15 and so 62; 15 gives 84.75 and so 85.
    const int widths[] = {56, 62, 79, 85, 113, 0};
    for (int i = 0; i < 6; ++i) {
        PictureBox* bar = card->BarImages[static_cast<size_t>(i)];
        EXPECT_EQ(bar->property("Picture").toString(), "\\Images\\Barres\\" + pictures[i] + ".jpg") << i;
        EXPECT_EQ(bar->width(), widths[i]) << i;
    }
    EXPECT_EQ(card->BarImages[0]->objectName(), "Image6");
    EXPECT_EQ(card->BarImages[0]->parentWidget()->objectName(), "Picture2");

    // Week 30: this season, in the order of the row, Label44 and Label46 before Label29 and Label31.
    EXPECT_EQ(card->Combo1->currentText(), "Cette saison");
    EXPECT_EQ(stats(card), QStringList({"40", "21", "19", "40", "-3", "12", "4", "1", "2", "0", "3", "5"}));
    // Position 8 holds the "2" of CurBANA. Sorting the labels by number would put this figure
    // under another heading.
    EXPECT_EQ(card->StatLabels[8]->objectName(), "Label44");
    // His own player: every button, renegotiation in his last contract year.
    for (QPushButton* b : {card->Command1, card->Command2, card->Command3, card->Command6, card->Command4, card->Command5})
        EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
}

TEST_F(Cards, PeriodsSwitchAndProjectOnTheClubsGames)
{
    auto* card = open<frmCarteJoueur>("Bob.Gainey", CallerTags::Leader);
    ASSERT_TRUE(card);
    QStringList captions;
    for (int i = 0; i < card->Combo1->count(); ++i)
        captions << card->Combo1->itemText(i);
    // Eight entries, as week 30 lies in the weeks that offer a projection. The positions used
    // below are those of this list.
    EXPECT_EQ(captions, QStringList({"Cette saison", QString::fromUtf8("Saison précédente"), QString::fromUtf8("Carrière"),
                                     QString::fromUtf8("Séries"), "Mineurs", "Mois courant", "Semaine courante",
                                     "Projection"}));
    // Setting the index from code has the same effect as a choice by the user: the labels are
    // filled again before the call returns.
    card->Combo1->setCurrentIndex(1);
    EXPECT_EQ(stats(card).mid(0, 2), QStringList({"80", "33"}));
    card->Combo1->setCurrentIndex(2);
    EXPECT_EQ(stats(card).mid(0, 2), QStringList({"600", "201"}));
    // The club has played 41 games: 40 → 80, 21 → 42, 19 → 38, -3 → -6.
    card->Combo1->setCurrentIndex(7);
    EXPECT_EQ(stats(card).mid(0, 5), QStringList({"80", "42", "38", "80", "-6"}));
    // Back on this season the stored 40 and 21 return, so the projection has not overwritten the
    // figures it was worked out from.
    card->Combo1->setCurrentIndex(0);
    EXPECT_EQ(stats(card).mid(0, 2), QStringList({"40", "21"}));
}

TEST_F(Cards, TheSeasonsEndOpensOnLastSeason)
{
    ::Run.SeasonOver = true;
    // The flag has to be set before the card opens, as the first period is chosen while it loads.
    // It outweighs week 30, which would give this season.
    auto* card = open<frmCarteJoueur>("Bob.Gainey", CallerTags::FindPlayer);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Combo1->currentText(), QString::fromUtf8("Saison précédente"));
    EXPECT_EQ(stats(card).mid(0, 2), QStringList({"80", "33"}));
}

TEST_F(Cards, GoalieCardFormatsItsAveragesAndProjectsTheRest)
{
    auto* card = open<frmCarteGardien>("Ken.Dryden", CallerTags::FindPlayer);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->windowTitle(), "Carte de gardien");
    // The label numbers differ between the two cards: experience is Label9 here and Label7 on the
    // skater's card, where Label9 is the position.
    EXPECT_EQ(card->Label9->text(), "5 ans");
    EXPECT_EQ(card->Label7->text(), QString::fromUtf8("Non repêché"));
    EXPECT_EQ(card->BarImages[0]->property("Picture").toString(), "\\Images\\Barres\\Verte.jpg");
    // PJ MIN BC MBA V D DP DF BCF BL TIRS PCT
    EXPECT_EQ(stats(card), QStringList({"30", "1800", "0", "2,46", "20", "0", "0", "0", "0", "1", "0", ".912"}));
    card->Combo1->setCurrentIndex(1);
    // The average takes a decimal comma and the percentage below a point, so the two cannot share
    // one format.
    EXPECT_EQ(stats(card)[3], "1,50");
    EXPECT_EQ(stats(card)[11], "1.000");
    // 41 club games: V 20 → 40, BL 1 → 2; the averages stay as stored.
    card->Combo1->setCurrentIndex(7);
    const QStringList projected = stats(card);
    EXPECT_EQ(projected[4], "40");
    EXPECT_EQ(projected[9], "2");
    EXPECT_EQ(projected[3], "2,46");
    EXPECT_EQ(projected[11], ".912");
}

TEST_F(Cards, OpeningRefreshesTheTradeValueAndEndsOnThePlayersRow)
{
    // His row was inserted with a trade value of 0, so the 62 expected below can only come from
    // the refresh that opening runs.
    auto* card = open<frmCarteJoueur>("Bob.Gainey", CallerTags::FindPlayer);
    ASSERT_TRUE(card);
    // Fixed mode: overall 60 and potential 14 are worth 62; his club sets no last-year loss.
    EXPECT_EQ(league.Get("tblJoueurs", "OverallTrade", "Nom = 'Bob.Gainey'").toInt(), 62);
    EXPECT_TRUE(card->RichTextBox1->toPlainText().startsWith("    "));
    // The report is indented by four blanks, so more than four characters means that there is text
    // behind them.
    EXPECT_GT(card->RichTextBox1->toPlainText().size(), 4);
    EXPECT_EQ(::Run.MainRecordset.RecordCount(), 1);
    EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), "Bob.Gainey");
    // The name is bound to the placeholder and not written into the query, so this text is the
    // same for whichever skater is shown.
    EXPECT_EQ(::Run.QueryText, "Select * From tblJoueurs Where Nom = ?");
}

TEST_F(Cards, ButtonsShowWhatTheirActionsDid)
{
    league.SetSettings({{"MaxPlafond", 50000000.0}});
    auto* card = open<frmCarteJoueur>("Yvan.Cournoyer", CallerTags::FindPlayer);
    ASSERT_TRUE(card);
    // One click has to reach both places: the flag in the table and the picture on the button.
    card->Command1->click();
    EXPECT_TRUE(league.Get("tblJoueurs", "TradeAvail", "Nom = 'Yvan.Cournoyer'").toBool());
    EXPECT_EQ(card->Command1->property("Picture").toString(), "\\Images\\Autres\\TradeYes.jpg");

    // A raise granted: the card loads again and shows the new salary.
    dialogs.expectBox(MsgAnswer::Yes, QStringLiteral("Confirmation Augmentation"));
    dialogs.expectBox(MsgAnswer::OK, QString::fromUtf8("En attente de l'impact..."));
    // Both boxes are raised and answered inside click(), which returns once the handler is done,
    // so the label can be read right after it.
    card->Command6->click();
    // 900 000 from SetUp has become 1 440 000, while the contract keeps its 3 years.
    EXPECT_EQ(card->Label8->text(), "1" + cardScreensTestNbsp + "440" + cardScreensTestNbsp + "000 $ pendant 3 ans");
    EXPECT_EQ(card->Label1->text(), "Yvan.Cournoyer");

    // A refused buy-out leaves the card open.
    QPointer<frmCarteJoueur> guard = card;
    ::Run.CurrentRound = 30;
    dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Impossible de racheter le contrat"));
    card->Command2->click();
    // The QPointer would be null had the click destroyed the card, so the visibility is asked only
    // of a card that still exists.
    EXPECT_TRUE(guard && guard->isVisible());
}

TEST_F(Cards, WalkThroughTheClubStopsAtEitherEnd)
{
    // Montreal in the order of Nom: Aaron.Ward, Bob.Gainey, Yvan.Cournoyer.
    auto* card = open<frmCarteJoueur>("Bob.Gainey", CallerTags::FindPlayer);
    ASSERT_TRUE(card);
    card->Command4->click();
    EXPECT_EQ(::Run.PlayerName, "Aaron.Ward");
    EXPECT_EQ(card->Label1->text(), "Aaron.Ward");
    // He is already the first of his club, so this step must change nothing: neither the label nor
    // the single row held in the recordset.
    card->Command4->click();
    EXPECT_EQ(card->Label1->text(), "Aaron.Ward");
    EXPECT_EQ(::Run.MainRecordset.RecordCount(), 1);
    EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), "Aaron.Ward");
    // Two steps forward from Aaron.Ward: Bob.Gainey, then Yvan.Cournoyer, the last. The next click
    // is the one that must stay put.
    card->Command5->click();
    card->Command5->click();
    EXPECT_EQ(card->Label1->text(), "Yvan.Cournoyer");
    card->Command5->click();
    EXPECT_EQ(::Run.PlayerName, "Yvan.Cournoyer");
    EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), "Yvan.Cournoyer");
    // The generic picture of a Y plays its effect on hover.
    RecordingAudio audio;
    league.WriteFile("Musique/Moustache.mp3", "ID3");
    ::Run.SoundOn = true;
    // Called directly in place of a mouse move, and only after SoundOn has been raised from the
    // false that SetUp gave it.
    card->Image1_MouseMove();
    // Asserted first, as back() on an empty list is undefined.
    ASSERT_FALSE(audio.events().empty());
    EXPECT_TRUE(audio.events().back().file.endsWith("Moustache.mp3"));
}

TEST_F(Cards, AnotherClubsPlayerKeepsOnlyTheMarketStateAndTheWalk)
{
    auto* card = open<frmCarteJoueur>("Bobby.Orr", CallerTags::Leader);
    ASSERT_TRUE(card);
    // The hint about changing the position is left out for a player of another club.
    EXPECT_EQ(card->Label9->text(), "D");
    EXPECT_FALSE(card->Command1->isHidden());
    EXPECT_TRUE(card->Command2->isHidden());
    // Bobby.Orr is in his last contract year, which would offer renegotiation for a player of the
    // user's. It is his club that hides it here.
    EXPECT_TRUE(card->Command3->isHidden());
    EXPECT_TRUE(card->Command6->isHidden());
    EXPECT_FALSE(card->Command4->isHidden());
}

}  // namespace
