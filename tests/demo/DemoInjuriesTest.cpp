// The injuries a demo game brings, season and playoffs alike: a man drawn among those who played,
// out for one to five weeks, and back once the league's injury step has run as many turns.
#include "demo/DemoInjuries.h"

#include "demo/DemoManagerScreens.h"
#include "engine/InjuryRecovery.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(DemoInjuries, EveryInjuryLastsOneToFiveWeeksAndHealsAfterThatManyTurns)
{
    // Eighteen men, the third and the twelfth already hurt (no ice for them).
    std::vector<double> ice(18, 1.0);
    ice[2] = ice[11] = 0.0;
    std::map<int, std::vector<demo::DemoInjury>> byLength;
    int drawn = 0;
    for (quint32 seed = 1; seed <= 3000; ++seed) {
        demo::Dice dice(seed);
        const std::optional<demo::DemoInjury> injury = demo::DrawDemoInjury(dice, ice);
        if (!injury)
            continue;
        ++drawn;
        ASSERT_GE(injury->weeks, 1) << "seed " << seed;
        ASSERT_LE(injury->weeks, 5) << "seed " << seed;
        ASSERT_LT(injury->man, ice.size());
        EXPECT_GT(ice[injury->man], 0.0) << "seed " << seed;
        EXPECT_FALSE(injury->type.isEmpty());
        byLength[injury->weeks].push_back(*injury);
    }
    // One game side in twenty-five.
    EXPECT_GT(drawn, 80);
    EXPECT_LT(drawn, 160);
    ASSERT_EQ(byLength.size(), 5u);

    // A man of each length, hurt as a game hurts him, through the league's injury step of the
    // playoffs' turns: out while his weeks last, back after the last.
    TestLeague league;
    league.AddTeam(QStringLiteral("Montreal"));
    league.AddTeam(QStringLiteral("Boston"));
    for (const auto& [weeks, injuries] : byLength)
        league.AddSkater(QStringLiteral("J.Blesse%1").arg(weeks), QStringLiteral("Boston"), QStringLiteral("C"),
                         {{"LineNormal", weeks}, {"Injury", true}, {"InjuryTime", weeks}, {"InjuryType", injuries.front().type}});
    ::Run.UserTeam = QStringLiteral("Montreal");
    DemoManagerScreens manager;
    for (int turn = 1; turn <= 5; ++turn) {
        ::Run.CurrentRound = qint16(91 + turn);
        HealInjuries();
        for (int weeks = 1; weeks <= 5; ++weeks)
            EXPECT_EQ(league.Get("tblJoueurs", "Injury", "Nom = ?", {QStringLiteral("J.Blesse%1").arg(weeks)}).toBool(), turn < weeks)
                << weeks << " weeks, turn " << turn;
    }
}

}  // namespace
