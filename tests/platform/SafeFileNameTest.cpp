#include "platform/SafeFileName.h"
#include "data/LeagueSchema.h"

#include <gtest/gtest.h>

namespace {

// One character as a text: a code of the first plane as the one unit it is (a lone half, U+FEFF
// included, which a conversion from UCS-4 would drop), a pair above.
QString SafeFileNameChar(char32_t u) { return u < 0x10000 ? QString(QChar(char16_t(u))) : QString::fromUcs4(&u, 1); }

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
    // Every default-ignorable character of Unicode, at both ends of each of its ranges, whatever
    // its class (a mark, an unassigned code, a letter): a name holding one reads as another.
    for (const char32_t u : {0x00ADu, 0x034Fu, 0x061Cu, 0x115Fu, 0x1160u, 0x17B4u, 0x17B5u, 0x180Bu, 0x180Fu, 0x200Bu,
                             0x200Fu, 0x202Au, 0x202Eu, 0x2060u, 0x2065u, 0x206Fu, 0x3164u, 0xFE00u, 0xFE0Fu, 0xFEFFu,
                             0xFFA0u, 0xFFF0u, 0xFFF8u, 0x1BCA0u, 0x1BCA3u, 0x1D173u, 0x1D17Au, 0xE0000u, 0xE0041u,
                             0xE0100u, 0xE01EFu, 0xE0FFFu})
        EXPECT_FALSE(IsSafeFileNamePart(QStringLiteral("Quill") + SafeFileNameChar(u) + QStringLiteral("mere")))
            << std::hex << uint(u);
    // Their neighbours are characters like any other.
    for (const char32_t u : {0x034Eu, 0x17B6u, 0x180Au, 0xFE10u, 0xFFFCu, 0x1D172u, 0x1D17Bu, 0xE1000u})
        EXPECT_TRUE(IsSafeFileNamePart(QStringLiteral("Quill") + SafeFileNameChar(u) + QStringLiteral("mere")))
            << std::hex << uint(u);
}

// What a shown name reads back to, by the one way it reads: "\x" and every hexadecimal digit
// after it is one character (two digits: up to U+007F; more: the character of that code), any
// other character itself. A byte that is not UTF-8 (two digits above 7f) reads as U+DC00 plus it.
QString ReadBackShown(const QString& shown)
{
    QString name;
    for (qsizetype at = 0; at < shown.size();) {
        if (!shown.mid(at).startsWith(QLatin1String("\\x"))) {
            name += shown.at(at++);
            continue;
        }
        qsizetype end = at + 2;
        while (end < shown.size() && QStringLiteral("0123456789abcdefABCDEF").contains(shown.at(end)))
            ++end;
        const uint code = shown.mid(at + 2, end - at - 2).toUInt(nullptr, 16);
        const char32_t read = end - at == 4 && code > 0x7F ? 0xDC00 + code : code;
        name += read >= 0x10000 ? QString::fromUcs4(&read, 1) : QString(QChar(char16_t(read)));
        at = end;
    }
    return name;
}

// No two names show alike: every character of the first plane, and those of the escaped ranges
// above it, read back from what they show as, alone and before what could run into an escape (a
// hexadecimal digit, a backslash, the text of an escape).
TEST(SafeFileName, AShownNameReadsBackOneWayOnly)
{
    const QString after[] = {QString(), QStringLiteral("b"), QStringLiteral("4f"), QStringLiteral("\\"),
                             QStringLiteral("\\x200b")};
    auto check = [&](char32_t u) {
        for (const QString& tail : after) {
            const QString name = SafeFileNameChar(u) + tail;
            const QString shown = ShownName(name);
            if (ReadBackShown(shown) != name) {
                ADD_FAILURE() << "U+" << std::hex << uint(u) << " + " << tail.toStdString() << " shows as "
                              << shown.toStdString();
                return false;
            }
        }
        return true;
    };
    for (char32_t u = 0; u < 0x10000; ++u)
        if (!check(u))
            return;
    for (const auto& [first, last] : {std::pair<char32_t, char32_t>{0x1BC9F, 0x1BCA4}, {0x1D172, 0x1D17B}, {0xE0000, 0xE1000}})
        for (char32_t u = first; u <= last; ++u)
            if (!check(u))
                return;
}

// A name as the system gave it, in bytes: UTF-8 read as such and shown as ShownName shows it,
// every byte outside a well-formed sequence (an overlong form, half of a UTF-16 pair written
// out, a cut sequence, a code above U+10FFFF) escaped on its own. Only a name whose bytes the
// toolkit's text gives back is carried to the disk.
TEST(SafeFileName, ANameInBytesShowsEachByteThatIsNotUtf8)
{
    const struct {
        QByteArray bytes;
        const char* shown;
        bool carried;
    } cases[] = {
        {"caf\xc3\xa9", "café", true},
        {"caf\xe9", "caf\\xe9", false},
        {"h-lat\xe9/Sauvegarde", "h-lat\\xe9/Sauvegarde", false},
        // A byte escaped, then a letter that is a hexadecimal digit.
        {"\xe9" "cole", "\\xe9\\x63ole", false},
        // U+0085 written in UTF-8 and the lone byte 85 never show alike.
        {"a\xc2\x85", "a\\x0085", true},
        {"a\x85", "a\\x85", false},
        {"Mont\xe2\x80\x8breal", "Mont\\x200breal", true},
        {"a\\x200bb", "a\\x5cx200bb", true},
        {"\xc0\xaf", "\\xc0\\xaf", false},
        // A three-byte overlong form of "/": read as UTF-8, the name would show as "a/b".
        {"a\xe0\x80\xaf" "b", "a\\xe0\\x80\\xaf\\x62", false},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80", false},
        {"x\xe2\x80", "x\\xe2\\x80", false},
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80", false},
        {"\xf0\x9f\x8f\x92", "🏒", true},
        {"Quill\xf3\xa0\x81\x81mere", "Quill\\xe0041mere", true},
        {"", "", true},
    };
    for (const auto& [bytes, shown, carried] : cases) {
        SCOPED_TRACE(bytes.toStdString());
        EXPECT_EQ(ShownBytes(bytes).toStdString(), shown);
        EXPECT_EQ(IsFileNameKeptByToolkitText(bytes), carried);
    }
}

// A text that holds shown names (a sentence, a field of the log) keeps their escapes as they are
// and still hides nothing.
TEST(SafeFileName, ATextHoldingShownNamesKeepsTheirEscapes)
{
    const QString sentence = QStringLiteral("Le dossier « %1 » refuse").arg(ShownName(QStringLiteral("a\\b") + QChar(0x200B)));
    EXPECT_EQ(ShownText(sentence).toStdString(), "Le dossier « a\\x5c\\x62\\x200b » refuse");
    EXPECT_EQ(ShownText(QStringLiteral("x") + QChar(0xFE0F) + QStringLiteral("\\x")).toStdString(), "x\\xfe0f\\x");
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
        // A hexadecimal digit right after an escape is escaped too: the escape ends with its digits.
        {QStringLiteral("a\tb") + QChar(0) + QChar(0x7F), "a\\x09\\x62\\x00\\x7f"},
        {QChar(0x202E) + QStringLiteral("x") + QChar(0xFEFF) + QChar(0x00AD), "\\x202ex\\xfeff\\x00ad"},
        {QStringLiteral("a") + QChar(0x200B) + QStringLiteral("b"), "a\\x200b\\x62"},
        {QStringLiteral("a\\x200bb"), "a\\x5cx200bb"},
        {QString(QChar(0x0003)) + QStringLiteral("4f"), "\\x03\\x34\\x66"},
        {QString(QChar(0x034F)), "\\x034f"},
        {QStringLiteral("C:\\Ligue\\"), "C:\\x5cLigue\\x5c"},
        // What shows nothing outside the control and format classes: marks, unassigned codes.
        {QStringLiteral("Mont") + QChar(0xFE0F) + QChar(0x034F) + QChar(0x180B) + QChar(0x2065) + QChar(0x17B4)
             + QChar(0xFFF0) + QStringLiteral("real"),
         "Mont\\xfe0f\\x034f\\x180b\\x2065\\x17b4\\xfff0real"},
        {QStringLiteral("Quill") + QString::fromUcs4(U"\U000E0100\U0001D173") + QStringLiteral("mere"),
         "Quill\\xe0100\\x1d173mere"},
        {QStringLiteral("a") + QChar(0x0085) + QStringLiteral("z"), "a\\x0085z"},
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
