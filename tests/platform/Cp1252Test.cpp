/*
 * Checks the conversion between Qt strings and Windows-1252 bytes, in memory and through files
 * handled as lists of lines. The file tests work in a temporary folder and compare raw bytes,
 * which pins the line ends as well as the characters. The folding table holds one expected text
 * per input, and three functions have to agree with it.
 */
#include "platform/Cp1252.h"

#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(Cp1252Test, TheCharactersOfFrenchTextsRoundTripThroughSingleBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("LocalSettings.mlt");
    const QStringList lines = {"œ é ’ € «»", "Sound = True"};
    ASSERT_TRUE(WriteCp1252Lines(path, lines));

    // œ, ’ and € take 0x9C, 0x92 and 0x80, which are control codes in Latin-1, so a Latin-1
    // conversion would fail here. The last line ends with CR LF too.
    EXPECT_EQ(FileBytes(path), QByteArray("\x9C \xE9 \x92 \x80 \xAB\xBB\r\nSound = True\r\n"));
    EXPECT_EQ(ReadCp1252Lines(path), std::optional<QStringList>(lines));
}

TEST(Cp1252Test, ACharacterWithoutAByteIsWrittenInItsClosestFormAndAFailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Vespra_Boston.act");
    ASSERT_TRUE(WriteCp1252Lines(path, {"Ancien"}));

    // Encoding alone refuses a text for one character without a byte, whereas writing lines puts
    // "?" there.
    EXPECT_FALSE(EncodeCp1252("€ 漢").has_value());
    ASSERT_TRUE(WriteCp1252Lines(path, {"Offre", "€ 漢"}));
    EXPECT_EQ(FileBytes(path), QByteArray("Offre\r\n\x80 ?\r\n"));
    // No working file may stay beside the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Vespra_Boston.act"});

    EXPECT_FALSE(WriteCp1252Lines(dir.filePath("absent/x.txt"), {"a"}));
    EXPECT_EQ(FileBytes(path), QByteArray("Offre\r\n\x80 ?\r\n"));
}

TEST(Cp1252Test, FoldingKeepsTheAccentsTheCodePageHasAndFallsBackToTheBaseLetterThenAQuestionMark)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Émile Bouchard", "Émile Bouchard"},
        {"Łukasz", "Lukasz"},
        {"Ľubomír Višňovský", "Lubomír Višnovský"},
        {"Dominik Hašek", "Dominik Hašek"},
        {"Đuro Ħal ı", "Duro Hal i"},
        {"ǘ", "ü"},                          // u with diaeresis and acute: the diaeresis is kept
        {"ﬁn", "fin"},                       // a ligature becomes its letters
        {"Le Chef \U0001F3D2", "Le Chef ?"},  // an emoji is one "?"
        {"Ω 漢", "? ?"},
    };
    for (const Case& c : cases) {
        const QString in = QString::fromUtf8(c.in);
        const QString out = QString::fromUtf8(c.out);
        EXPECT_EQ(FoldToCp1252(in), out) << c.in;
        // A text fits exactly when folding leaves it unchanged.
        EXPECT_EQ(FitsCp1252(in), in == out) << c.in;
        EXPECT_EQ(EncodeCp1252Folded(in), *EncodeCp1252(out)) << c.in;
    }
}

TEST(Cp1252Test, LinesAreReadWhateverTheirEnds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("in.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("un\r\ndeux\ntrois\rquatre\x92s\r\n\r\n");
    f.close();
    // The last CR LF closes the empty fifth line and starts no sixth.
    EXPECT_EQ(ReadCp1252Lines(path), std::optional<QStringList>({"un", "deux", "trois", "quatre’s", ""}));
    EXPECT_EQ(ReadCp1252Lines(dir.filePath("absent.txt")), std::nullopt);
}

}  // namespace
