#include "platform/SafeFileName.h"
#include "data/LeagueSchema.h"

#include <gtest/gtest.h>

namespace {

// The league's names and the clubs' keys as the leagues have them pass; a name that could leave
// its folder, match other files, be cut short by the system's calls, hide in a listing, or that
// the commissioner's system refuses or takes for a device does not.
TEST(SafeFileName, OneRuleForEveryNameThatBecomesPartOfAFileName)
{
    for (const char* ok : {"Quillmere", "Ligue", "NY Igloos", "St.Louis", "Los Angeles", "Ligue 2013-14", "Québec",
                           "L'Île-d'Orléans", "a.b", " Ligue", "CONCORDE", "Console", "COM10", "LPT0", "NULS.x", "AUXI",
                           "Con-Nul", "\u00A0Ligue", "CONIN", "CONOUTS", "CONIN$X", "한국",
                           // A whole UTF-16 pair is one character like any other.
                           "Ligue 🏒", "🏒", "𝔄lbany"})
        EXPECT_TRUE(IsSafeFileNamePart(QString::fromUtf8(ok))) << ok;
    for (const QString& key : TeamKeys())
        EXPECT_TRUE(IsSafeFileNamePart(key)) << key.toStdString();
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
        // A lone half of a pair, wherever it stands, or two halves in the wrong order.
        QChar(0xDC00) + QStringLiteral("a"),
        QStringLiteral("a") + QChar(0xD83C) + QStringLiteral("b"),
        QStringLiteral("a") + QChar(0xDFD2) + QChar(0xD83C),
        // A format character above the first plane (a tag) hides as well as one below.
        QStringLiteral("Quill") + QString::fromUcs4(U"\U000E0041") + QStringLiteral("mere"),
        // The commissioner's system drops a trailing dot or space: the name would be another's.
        QStringLiteral(" "),
        QStringLiteral("   "),
        QStringLiteral("."),
        QStringLiteral("Ligue."),
        QStringLiteral("Ligue "),
        // Its devices, in any case, alone or before a dot.
        QStringLiteral("CON"),
        QStringLiteral("nul"),
        QStringLiteral("Prn"),
        QStringLiteral("AUX"),
        QStringLiteral("NUL.txt"),
        QStringLiteral("con.tar.gz"),
        QStringLiteral("NUL .txt"),
        QStringLiteral("COM1"),
        QStringLiteral("com9"),
        QStringLiteral("LPT1"),
        QStringLiteral("LPT9.mdb"),
        QStringLiteral("COM") + QChar(0x00B9),
        QStringLiteral("LPT") + QChar(0x00B3),
        QStringLiteral("CONIN$"),
        QStringLiteral("conout$"),
        QStringLiteral("CONOUT$.txt"),
        QStringLiteral("Conin$ .mdb"),
        // What a listing does not show.
        QStringLiteral("Quill") + QChar(0x200B) + QStringLiteral("mere"),
        QStringLiteral("Quill") + QChar(0x202E) + QStringLiteral("mere"),
        QChar(0xFEFF) + QStringLiteral("Quillmere"),
        QStringLiteral("Quill") + QChar(0x00AD) + QStringLiteral("mere"),
        QStringLiteral("Quill") + QChar(0x2028) + QStringLiteral("mere"),
        QStringLiteral("Quill") + QChar(0x2029) + QStringLiteral("mere"),
        // Letters that draw nothing.
        QString(QChar(0x3164)),
        QStringLiteral("Quill") + QChar(0x115F) + QStringLiteral("mere"),
        QStringLiteral("Quill") + QChar(0x1160) + QStringLiteral("mere"),
        QStringLiteral("Quillmere") + QChar(0xFFA0),
        QChar(0x2800) + QStringLiteral("Quillmere"),
    };
    for (const QString& bad : refused)
        EXPECT_FALSE(IsSafeFileNamePart(bad)) << bad.toStdString();
}

// A name shown in a message: what a listing does not show, the rule's own invisible characters,
// made visible; everything else as it is.
TEST(SafeFileName, ANameShownMakesWhatAListingHidesVisible)
{
    const struct {
        QString name;
        const char* shown;
    } cases[] = {
        {QStringLiteral("L'Île-d'Orléans \u00A0Québec"), "L'Île-d'Orléans \u00A0Québec"},
        {QStringLiteral("Mont") + QChar(0x200B) + QStringLiteral("real"), "Mont\\x200breal"},
        {QStringLiteral("a\tb") + QChar(0) + QChar(0x7F), "a\\x09b\\x00\\x7f"},
        {QChar(0x202E) + QStringLiteral("x") + QChar(0xFEFF) + QChar(0x00AD), "\\x202ex\\xfeff\\xad"},
        {QChar(0x2028) + QStringLiteral("x") + QChar(0x2029), "\\x2028x\\x2029"},
        {QString(QChar(0x3164)) + QChar(0x115F) + QChar(0x1160) + QChar(0xFFA0) + QChar(0x2800),
         "\\x3164\\x115f\\x1160\\xffa0\\x2800"},
        {QStringLiteral("a") + QChar(0xD800), "a\\xd800"},
        // A whole pair is shown as it is; a lone half, or two in the wrong order, each escaped.
        {QStringLiteral("Ligue 🏒"), "Ligue 🏒"},
        {QStringLiteral("🏒") + QChar(0xD83C), "🏒\\xd83c"},
        {QString(QChar(0xDFD2)) + QChar(0xD83C) + QStringLiteral("x"), "\\xdfd2\\xd83cx"},
        {QStringLiteral("Quill") + QString::fromUcs4(U"\U000E0041") + QStringLiteral("mere"), "Quill\\xe0041mere"},
    };
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(ShownName(name).toStdString(), shown);
}

}  // namespace
