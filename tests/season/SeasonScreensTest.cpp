/*
 * Checks, over a table of cases, that screens created by name through the registry carry that name
 * as their object name and show their French caption as window title.
 */
#include "TestLeague.h"

#include "desk/ScreenRegistry.h"
#include "support/RecordingAudio.h"

#include <QWidget>
#include <memory>

#include <gtest/gtest.h>

namespace {

TEST(SeasonScreens, RegisteredUnderTheirNamesWithTheirCaptions)
{
    TestLeague league;
    RecordingAudio audio;
    league.SetSettings({{"GMAward", false}});
    RegisterAllScreens();
    struct Case { const char* name; const char* caption; } cases[] = {
        {"frmCeremonie", "Cérémonie"},
        {"frmRetirement", "Retraites"},
        {"frmPlayOffs", "Arbre des séries"},
        {"frmVotes", "Votes de fin de saison"},
        {"frmGagnantCoupe", "Vous êtes champions !!!"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QWidget> w(CreateScreen(c.name));
        // A null widget must end the test here, because the lines below dereference it.
        ASSERT_TRUE(w) << c.name;
        EXPECT_EQ(w->objectName(), c.name);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
    }
}

}  // namespace
