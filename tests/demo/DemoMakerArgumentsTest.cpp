// What the maker echoes of its command line shows what a listing would not, as every name is
// shown: an option or a value that holds an invisible character never reads as a valid one.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

TEST(DemoMakerArguments, WhatItEchoesShowsInvisibleCharacters)
{
    QTemporaryDir dir;
    const QString hidden = QString(QChar(0x200B));
    const struct {
        QStringList args;
        const char* said;
    } cases[] = {
        {{QStringLiteral("--week"), QStringLiteral("1") + hidden}, "Valeur invalide pour --week : « 1\\x200b »."},
        {{QStringLiteral("--te") + hidden + QStringLiteral("am"), QStringLiteral("Toronto")}, "Option inconnue : --te\\x200b\\x61m"},
        {{QStringLiteral("--team"), QStringLiteral("Mont") + hidden + QStringLiteral("real")},
         "Erreur : Équipe inconnue : « Mont\\x200breal »."},
    };
    for (const auto& [args, said] : cases) {
        SCOPED_TRACE(said);
        QProcess maker;
        maker.start(QStringLiteral(ORVALIS_BINARY_DIR "/orvalis-demo-league"), QStringList{QStringLiteral("--out"), dir.path()} + args);
        ASSERT_TRUE(maker.waitForFinished(60000));
        EXPECT_EQ(maker.exitCode(), 1);
        const QString errors = QString::fromUtf8(maker.readAllStandardError());
        EXPECT_TRUE(errors.contains(QString::fromUtf8(said))) << errors.toStdString();
    }
}

// A folder given with an escape sequence and a direction mark reaches the terminal escaped, in
// what a run made says and in what a second run, refused, says: no control or format character
// of it goes out raw.
TEST(DemoMakerArguments, AFolderWithControlCharactersIsShownEscaped)
{
    QTemporaryDir dir;
    const QString folder = QStringLiteral("w/a\x1b[2J") + QChar(0x202E) + QStringLiteral("x");
    const QString shown = QStringLiteral("w/a\\x1b[2J\\x202ex");
    for (const int exitCode : {0, 1}) {
        SCOPED_TRACE(exitCode);
        QProcess maker;
        maker.setWorkingDirectory(dir.path());
        maker.start(QStringLiteral(ORVALIS_BINARY_DIR "/orvalis-demo-league"),
                    {QStringLiteral("--out"), folder, QStringLiteral("--week"), QStringLiteral("1")});
        ASSERT_TRUE(maker.waitForFinished(60000));
        EXPECT_EQ(maker.exitCode(), exitCode);
        const QString said = QString::fromUtf8(maker.readAllStandardOutput() + maker.readAllStandardError());
        EXPECT_TRUE(said.contains(shown + QStringLiteral("/Sauvegarde/Quillmere.mdb"))) << said.toStdString();
        for (const QChar c : said)
            EXPECT_TRUE(c == QLatin1Char('\n') || (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format))
                << "U+" << std::hex << int(c.unicode()) << " in " << said.toStdString();
    }
}
