// The call-up without its dialog: the manager's answer to the waiver question comes from the
// caller, asked only for a veteran, and nothing is shown, the refusal of a small organisation
// included.
#include "support/ScriptedDialogs.h"
#include "support/TestLeague.h"
#include "team/FarmMoves.h"

#include <gtest/gtest.h>

namespace {

const QString kCallUpWithTeam = QStringLiteral("Montreal");

struct CallUpWithCase {
    const char* label;
    int experience;  // the club man's
    int others;      // skaters of the organisation besides the two, off waivers
    bool answer;
    bool asked;
    CallUpResult result;
    bool ballot;
};

TEST(CallUpWith, TheCallersAnswerStandsForTheWaiverQuestionAndNothingIsShown)
{
    const CallUpWithCase cases[] = {
        {"three seasons: no question", 3, 0, false, false, CallUpResult::Done, false},
        {"a veteran, yes", 4, 26, true, true, CallUpResult::Done, true},
        {"a veteran, no", 4, 26, false, true, CallUpResult::Declined, false},
        {"a veteran, yes, 27 in the organisation", 4, 25, true, true, CallUpResult::NotEnoughPlayers, false},
    };
    for (const CallUpWithCase& c : cases) {
        SCOPED_TRACE(c.label);
        TestLeague league;
        ::Run.UserTeam = kCallUpWithTeam;
        for (int i = 1; i <= c.others; ++i)
            league.AddSkater(QStringLiteral("Club%1").arg(i), kCallUpWithTeam, "C", {{"LineNormal", 30 + i}});
        league.AddSkater("Vet", kCallUpWithTeam, "LW", {{"LineNormal", 2}, {"LinePP", 2}, {"Experience", c.experience}});
        league.AddSkater("Kid", kCallUpWithTeam, "LW", {{"LineNormal", 23}});
        // Any message box fails the test.
        ScriptedDialogs dialogs;
        bool asked = false;
        EXPECT_EQ(CallUpGoesThroughWaivers(PlayerKind::Skater, "Vet"), c.experience > 3);
        EXPECT_EQ(CallUpWith(kCallUpWithTeam, PlayerKind::Skater, "Kid", "Vet",
                             [&] {
                                 asked = true;
                                 return c.answer;
                             }),
                  c.result);
        EXPECT_EQ(asked, c.asked);
        const bool done = c.result == CallUpResult::Done;
        EXPECT_EQ(league.Get("tblJoueurs", "Ballot", "Nom = 'Vet'").toBool(), c.ballot);
        EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'Vet'").toInt(), done ? 23 : 2);
        EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'Kid'").toInt(), done ? 2 : 23);
    }
}

}  // namespace
