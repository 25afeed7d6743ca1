/*
 * Checks AppPath through a table of stored paths resolved against one program folder, then two
 * calls that vary the folder argument itself.
 */
#include "platform/Paths.h"

#include <gtest/gtest.h>

namespace {

TEST(AppPathTest, StoredPathsBecomeNativePathsUnderTheProgramsFolder)
{
    const QString app = "/opt/orvalis";
    struct Case {
        QString stored;
        // Empty when `..` climbs out of the folder: `Images\..\..\x` ends one level above it,
        // while `\Images\..\Musique\A.mp3` comes back down inside.
        QString native;
    } cases[] = {
        {"\\Images\\Joueurs\\Alex Tremblay.jpg", "/opt/orvalis/Images/Joueurs/Alex Tremblay.jpg"},
        {"Images\\Joueurs\\X.jpg", "/opt/orvalis/Images/Joueurs/X.jpg"},
        {"/opt/orvalis\\Musique\\Depart.mp3", "/opt/orvalis/Musique/Depart.mp3"},
        {"/opt/orvalis/Musique/Depart.mp3", "/opt/orvalis/Musique/Depart.mp3"},
        {"/opt/orvalis", "/opt/orvalis"},
        {"/opt/orvalis-autre\\x.jpg", "/opt/orvalis/opt/orvalis-autre/x.jpg"},
        {"/home/dg/Ligue.mdb", "/home/dg/Ligue.mdb"},
        {"\\Images\\..\\Musique\\A.mp3", "/opt/orvalis/Musique/A.mp3"},
        {"\\..\\..\\etc\\passwd", ""},
        {"Images\\..\\..\\x", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        EXPECT_EQ(AppPath(c.stored, app), c.native);
    }
    // The folder's trailing slash must not be doubled in the result, and the `*` passes through as
    // it is.
    EXPECT_EQ(AppPath("\\Sauvegarde\\*.mdb", "/opt/orvalis/"), "/opt/orvalis/Sauvegarde/*.mdb");
    EXPECT_EQ(AppPath("\\Images\\X.jpg", ""), "Images/X.jpg") << "never the root of the file system";
}

}  // namespace
