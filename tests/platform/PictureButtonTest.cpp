// A picture button shows its face, its disabled face when it is off, and its text when the
// picture is missing.
#include "platform/PictureButton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Saves a picture of a single colour. JPEG is lossy, so the tests compare one channel with a
// threshold instead of an exact colour.
QString pictureButtonTestFace(const QTemporaryDir& dir, const char* name, const QColor& colour)
{
    QImage img(60, 20, QImage::Format_RGB32);
    img.fill(colour);
    const QString path = dir.filePath(QString::fromLatin1(name));
    img.save(path, "JPG", 95);
    return path;
}

// Renders the button and samples its middle pixel, so the tests judge what is painted, not what
// the style sheet says.
QColor pictureButtonTestCentre(QPushButton& b)
{
    const QImage shot = b.grab().toImage();
    return shot.pixelColor(shot.width() / 2, shot.height() / 2);
}

TEST(PictureButton, ShowsItsFaceAndItsDisabledFaceAndKeepsItsText)
{
    QTemporaryDir dir;
    const QString on = pictureButtonTestFace(dir, "on.jpg", QColor(200, 30, 30));
    const QString off = pictureButtonTestFace(dir, "off d\"un.jpg", QColor(30, 30, 200));
    QPushButton b(QStringLiteral("&QUITTER"));
    b.setObjectName(QStringLiteral("Command1"));
    b.resize(60, 20);
    SetButtonPicture(&b, on, off);
    b.show();
    QApplication::processEvents();
    EXPECT_EQ(b.text(), QStringLiteral("&QUITTER"));
    // The enabled face has red 200 and the disabled one red 30, so a limit of 150 tells them
    // apart.
    EXPECT_GT(pictureButtonTestCentre(b).red(), 150);
    b.setEnabled(false);
    QApplication::processEvents();
    EXPECT_GT(pictureButtonTestCentre(b).blue(), 150) << "a quote in the path does not break the sheet";
}

TEST(PictureButton, MissingPictureLeavesTheButtonAsItWas)
{
    QPushButton b(QStringLiteral("OK"));
    SetButtonPicture(&b, QStringLiteral("/nulle/part/face.jpg"));
    EXPECT_TRUE(b.styleSheet().isEmpty());
    // An invalid QVariant means the property was not set: a missing picture must leave no trace on
    // the button.
    EXPECT_FALSE(b.property("facePicture").isValid());
}

}  // namespace
