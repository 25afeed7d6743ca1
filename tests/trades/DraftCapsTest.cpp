/*
 * Checks two roster rules on a small league: the ceilings that a draft round puts on a player's
 * skills, and the least number of available players by position. The first changes the stored
 * ratings in place. The second stops at the first shortage, shows one error box and leaves its
 * result in ::Run.WaitFlag, raised on a shortage and lowered once the line-up is complete.
 */
#include "TradesFixture.h"

#include "trades/DraftCaps.h"

#include <gtest/gtest.h>

namespace {

TEST(DraftCaps, CeilingsByRoundAndOnlyFromTwoThousandSix)
{
    TradeLeague league;
    // Round 3 has a ceiling of 15: 17 comes down to it, 15 stays, and Robust keeps its 19 because
    // that column is not capped.
    league.AddSkater("R.Trois", "Boston", "C", {{"AnneeRep", 2006}, {"RondeRep", 3}, {"Vitesse", 17}, {"QualPass", 15},
                                                {"Robust", 19}});
    league.AddSkater("R.Deux", "Boston", "C", {{"AnneeRep", 2006}, {"RondeRep", 2}, {"Vitesse", 19}});
    league.AddSkater("R.Vieux", "Boston", "C", {{"AnneeRep", 2005}, {"RondeRep", 3}, {"Vitesse", 18}});
    league.AddGoalie("G.Huit", "Boston", {{"AnneeRep", 2007}, {"RondeRep", 8}, {"Reflexes", 14}, {"Chance", 9}});
    CapDraftedSkillsByRound();
    EXPECT_EQ(league.Get("tblJoueurs", "Vitesse", "Nom = 'R.Trois'").toInt(), 15);
    EXPECT_EQ(league.Get("tblJoueurs", "QualPass", "Nom = 'R.Trois'").toInt(), 15);
    EXPECT_EQ(league.Get("tblJoueurs", "Robust", "Nom = 'R.Trois'").toInt(), 19);
    EXPECT_EQ(league.Get("tblJoueurs", "Vitesse", "Nom = 'R.Deux'").toInt(), 19);
    EXPECT_EQ(league.Get("tblJoueurs", "Vitesse", "Nom = 'R.Vieux'").toInt(), 18);
    EXPECT_EQ(league.Get("tblGardiens", "Reflexes", "Nom = 'G.Huit'").toInt(), 10);
    EXPECT_EQ(league.Get("tblGardiens", "Chance", "Nom = 'G.Huit'").toInt(), 9);
}

TEST(DraftCaps, LineupMinimumsFirstShortageOnlyAndTwentyThreeCounts)
{
    TradeLeague league;
    // The prefix keeps names apart: a second batch at the same position would otherwise reuse a
    // name such as A.D0.
    auto add = [&](const char* pos, int n, const QString& prefix, int line = 5) {
        for (int i = 0; i < n; ++i)
            league.AddSkater(QStringLiteral("%1.%2%3").arg(prefix).arg(QLatin1String(pos)).arg(i), "Boston", pos,
                             {{"LineNormal", line}});
    };
    add("C", 3, "A");
    league.AddSkater("X.Blesse", "Boston", "C", {{"LineNormal", 2}, {"Injury", true}});
    league.AddSkater("X.Ballot", "Boston", "C", {{"LineNormal", 2}, {"Ballot", true}});
    league.AddSkater("X.Zero", "Boston", "C", {{"LineNormal", 0}});
    league.AddSkater("X.Vingt4", "Boston", "C", {{"LineNormal", 24}});
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Alignement"),
                             QStringLiteral("Vous devez compter au moins 4 centres dans votre alignement actif."));
    // There are no wingers or defencemen yet either, but the centres' shortage is found first and
    // is the one box shown.
    CheckActiveLineupMinimums();
    EXPECT_TRUE(::Run.WaitFlag);

    league.AddSkater("X.Vingt3", "Boston", "C", {{"LineNormal", 23}});
    add("LW", 4, "A");
    add("RW", 4, "A");
    add("D", 5, "A");
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Alignement"),
                             QStringLiteral("Vous devez compter au moins 6 défenseurs dans votre alignement actif."));
    CheckActiveLineupMinimums();
    EXPECT_TRUE(::Run.WaitFlag);
    add("D", 1, "B");
    // The flag is still up from the previous check, so this call must lower it itself.
    CheckActiveLineupMinimums();
    EXPECT_FALSE(::Run.WaitFlag);
}

}  // namespace
