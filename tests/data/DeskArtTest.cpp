// The desk's own picture set: every logo and bar the code names is in the shipped set, and the
// set fills the program folder's gaps without ever replacing a picture that is there.
#include "data/DeskArt.h"
#include "data/LeagueSchema.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

// The picture paths the sources name in the folders the set covers: literal names, and a club's
// logo built from its key ("Images\\Logos\\" + club + ".gif").
QSet<QString> deskArtNamedPictures()
{
    static const QRegularExpression literal(
        QStringLiteral(R"re(Images\\\\(Logos|Barres)\\\\([A-Za-z][A-Za-z .]*)\.(gif|jpg)")re"));
    static const QRegularExpression byClub(
        QStringLiteral(R"re(Images\\\\Logos\\\\"\)\s*\+\s*[\w.]+\s*\+\s*QStringLiteral\("\.(gif|jpg)"\))re"));
    QSet<QString> named;
    QDirIterator it(QStringLiteral(ORVALIS_SOURCE_DIR "/src"), {QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = literal.globalMatch(text); m.hasNext();) {
            const auto hit = m.next();
            named << QStringLiteral("Images/%1/%2.%3").arg(hit.captured(1), hit.captured(2), hit.captured(3));
        }
        for (auto m = byClub.globalMatch(text); m.hasNext();) {
            const QString ext = m.next().captured(1);
            for (const QString& key : TeamKeys())
                named << QStringLiteral("Images/Logos/%1.%2").arg(key, ext);
        }
    }
    return named;
}

TEST(DeskArt, EveryLogoAndBarTheCodeNamesIsShipped)
{
    const QSet<QString> named = deskArtNamedPictures();
    ASSERT_GE(named.size(), 60) << "the scan found the club logos";
    const QStringList set = DeskPicturePaths();
    for (const QString& path : named) {
        EXPECT_TRUE(set.contains(path)) << path.toStdString() << " is not in the set";
        const QImage shipped(QStringLiteral(":/art/") + path);
        EXPECT_FALSE(shipped.isNull()) << path.toStdString() << " is not in the resources";
    }
    // The league's own logo, named through a constant.
    EXPECT_TRUE(set.contains("Images/Logos/DUV.gif"));
    EXPECT_TRUE(set.contains("Images/Logos/duv.gif"));
}

TEST(DeskArt, InstallingFillsTheGapsAndKeepsTheCommissionersPictures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString own = dir.filePath("Images/Logos/Montreal.gif");
    QDir().mkpath(QFileInfo(own).absolutePath());
    {
        QFile f(own);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("le logo du commissaire");
    }
    const int written = InstallDeskPictures(dir.path());
    EXPECT_EQ(written, DeskPicturePaths().size() - 1);
    QFile f(own);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("le logo du commissaire"));

    const QImage logo(dir.filePath("Images/Logos/NY Igloos.gif"), "GIF");
    EXPECT_EQ(logo.size(), QSize(120, 120)) << "a real GIF the desk can read";
    EXPECT_FALSE(QImage(dir.filePath("Images/Barres/Verte.jpg")).isNull());
    EXPECT_TRUE(QFileInfo(dir.filePath("Images/Barres/Verte.jpg")).isWritable());
    EXPECT_EQ(InstallDeskPictures(dir.path()), 0) << "a second start writes nothing";
}

}  // namespace
