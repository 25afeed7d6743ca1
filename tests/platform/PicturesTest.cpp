/*
 * Checks that the widget for animated pictures and the one for still pictures show a readable file
 * and go blank otherwise. Each test loads a good file first and then a bad one into the same
 * widget, so it also proves that the earlier picture is cleared.
 */
#include "platform/AnimatedPicture.h"
#include "platform/PictureBox.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QMovie>
#include <QTemporaryDir>

namespace {

// A one-pixel GIF.
const QByteArray kGif = QByteArray::fromHex(
    "47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b");

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile f(dir.filePath(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return f.fileName();
}

TEST(PicturesTest, AnAnimatedPictureShowsItsGifOrStaysBlank)
{
    QTemporaryDir dir;
    const QString gif = writeFile(dir, "Load.gif", kGif);
    const QString junk = writeFile(dir, "Junk.gif", "pas une image");

    AnimatedPicture picture;
    picture.setFile(gif);
    // Stops the test if the picture is blank, because the next check dereferences `movie()`, which
    // is null then.
    ASSERT_FALSE(picture.isBlank());
    EXPECT_EQ(picture.movie()->state(), QMovie::Running);

    for (const QString& path : {dir.filePath("Absent.gif"), junk, QString()}) {
        SCOPED_TRACE(path.toStdString());
        picture.setFile(path);
        EXPECT_TRUE(picture.isBlank());
        EXPECT_EQ(picture.movie(), nullptr);
    }
}

TEST(PicturesTest, APictureBoxShowsItsFileStretchedOrStaysBlank)
{
    QTemporaryDir dir;
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString png = dir.filePath("Logo.png");
    ASSERT_TRUE(image.save(png));

    PictureBox box;
    box.resize(80, 40);
    EXPECT_TRUE(box.setFile(png));
    EXPECT_FALSE(box.isBlank());
    EXPECT_TRUE(box.hasScaledContents());

    EXPECT_FALSE(box.setFile(dir.filePath("Absent.jpg")));
    EXPECT_TRUE(box.isBlank());
    // The box keeps the path it was asked to show even though loading it failed.
    EXPECT_EQ(box.file(), dir.filePath("Absent.jpg"));
}

}  // namespace
