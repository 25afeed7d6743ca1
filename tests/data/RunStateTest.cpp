/*
 * Checks three parts of the run's state: the week counted as current, the sound setting read from
 * the league's folder, and the reset to start values.
 */
#include "TestLeague.h"

#include "data/RunState.h"

#include <gtest/gtest.h>

namespace {

TEST(RunStateTest, WeekOnceEveryGameIsPlayed)
{
    // With no game left the week becomes 119, whether it was 1 or 90, but week 7 stays 7.
    struct Case { qint16 week; bool gameLeft; qint16 expected; } cases[] = {
        {7, false, 7}, {7, true, 7}, {12, false, 119}, {12, true, 12}, {90, false, 119}, {1, false, 119},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EffectiveCurrentRound(c.week, c.gameLeft), c.expected) << "week " << c.week;
}

TEST(RunStateTest, SoundSettingReadsOnlyTheExactLine)
{
    TestLeague league;
    EXPECT_TRUE(ReadSoundSetting(league.folder())) << "no file means sound on";
    // An empty file turns sound off, unlike a missing one; the line end is optional.
    struct Case { QByteArray content; bool on; } cases[] = {
        {"Sound = True\r\n", true}, {"Sound = True", true}, {"Sound = False\r\n", false},
        {"", false}, {"sound = true\r\n", false}, {"Sound = True \r\n", false},
    };
    for (const Case& c : cases) {
        league.WriteFile("LocalSettings.mlt", c.content);
        EXPECT_EQ(ReadSoundSetting(league.folder()), c.on) << c.content.toStdString();
    }
}

// The :: is needed: in a test body plain Run finds gtest's Test::Run.
TEST(RunStateTest, ResetGivesTheStartValues)
{
    ::Run.CallerTag = CallerTags::Leader;
    ::Run.CurrentRound = 50;
    ::Run.SoundOn = false;
    ::Run.ArticleSlots[2].Priority = 3;
    ResetRunState();
    EXPECT_EQ(::Run.CurrentRound, 0);
    EXPECT_TRUE(::Run.SoundOn);
    EXPECT_EQ(::Run.ArticleSlots[2].Priority, 0);
    EXPECT_TRUE(::Run.CallerTag.isEmpty());
    EXPECT_EQ(::Run.MainRecordset.RecordCount(), 0);
}

}  // namespace
