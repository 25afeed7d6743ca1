#include "platform/SafeFileName.h"

#include <gtest/gtest.h>

namespace {

// The league's names and the clubs' keys as the leagues have them pass; a name that could leave
// its folder, match other files, be cut short by the system's calls or hide in a listing does not.
TEST(SafeFileName, OneRuleForEveryNameThatBecomesPartOfAFileName)
{
    for (const char* ok : {"Quillmere", "Ligue", "NY Igloos", "St.Louis", "Los Angeles", "Ligue 2013-14", "Québec",
                           "L'Île-d'Orléans", "a.b", " "})
        EXPECT_TRUE(IsSafeFileNamePart(QString::fromUtf8(ok))) << ok;
    const QString refused[] = {
        QString(),
        QStringLiteral(".."),
        QStringLiteral("../Ligue"),
        QStringLiteral("x..y"),
        QStringLiteral("a/b"),
        QStringLiteral("a\\b"),
        QStringLiteral("C:"),
        QStringLiteral("Ligue*"),
        QStringLiteral("Lig?e"),
        QStringLiteral("Ligue[1]"),
        QStringLiteral("a]"),
        QStringLiteral("<a>"),
        QStringLiteral("a|b"),
        QStringLiteral("\"a\""),
        QStringLiteral("notes.txt") + QChar(0) + QStringLiteral(".mdb"),
        QStringLiteral("a\tb"),
        QStringLiteral("Ligue\n"),
        QStringLiteral("a") + QChar(0x7F),
        QStringLiteral("a") + QChar(0x85),
        QStringLiteral("a") + QChar(0xD800),
    };
    for (const QString& bad : refused)
        EXPECT_FALSE(IsSafeFileNamePart(bad)) << bad.toStdString();
}

}  // namespace
