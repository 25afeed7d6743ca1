/*
 * Paints a set of club badges, league logos and coloured bars, and separately copies bundled
 * pictures into an application folder. DeskPicturePaths builds the relative paths;
 * DrawDeskPictures walks them and gives each to deskArtDraw, which reads folder and stem back out
 * of the path to choose a badge or a bar. A path added to the list therefore needs a matching
 * branch in deskArtDraw, or the whole run ends in failure. InstallDeskPictures draws nothing and
 * takes its files from the resources under ":/art/".
 */
#include "data/DeskArt.h"

#include "data/LeagueSchema.h"
#include "platform/GifWriter.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>

namespace {

// One palette and one type face for the whole set: dark fills under white lettering.
const QColor kDeskArtInk(24, 36, 64);
const QColor kDeskArtPaper(246, 244, 238);
const char* const kDeskArtFace = "DejaVu Sans";
// Both spellings get a GIF of their own, which matters where file names are case-sensitive;
// elsewhere the second overwrites the first with the same picture.
const char* const kDeskArtLeagueLogo[] = {"duv", "DUV"};
struct DeskArtBar {
    const char* name;
    QColor colour;
};
const DeskArtBar kDeskArtBars[] = {
    {"Rouge", QColor(186, 36, 36)}, {"Jaune", QColor(222, 170, 20)}, {"Verte", QColor(40, 140, 60)}};

// The hue moves 137 degrees per club: indexes 0, 1, 2 and 3 give 0, 137, 274 and 51. As 137 and
// 360 share no factor, no hue repeats within 360 clubs. The index must not be negative, and
// reordering TeamKeys() recolours the clubs.
QColor deskArtClubColour(int index) { return QColor::fromHsv((index * 137) % 360, 190, 135); }

// Without a GUI application the text is skipped, yet the badge around it is still painted and
// saved.
void deskArtLetters(QPainter& p, const QRect& box, const QString& text, int pixelSize, const QColor& colour)
{
    // Drawing letters needs a GUI application (the tool makes one, without a display).
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QFont f(QString::fromLatin1(kDeskArtFace));
    f.setBold(true);
    f.setPixelSize(pixelSize);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

QImage deskArtBadge(const QColor& fill, const QString& letters)
{
    QImage img(120, 120, QImage::Format_RGB32);
    img.fill(kDeskArtPaper);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(fill);
    p.setPen(QPen(kDeskArtInk, 6));
    // The 6-pixel pen straddles the outline, 3 pixels each side, so the ring stays inside the
    // 8-pixel margin.
    p.drawEllipse(QRect(8, 8, 104, 104));
    deskArtLetters(p, img.rect(), letters, letters.size() > 2 ? 34 : 44, Qt::white);
    return img;
}

// Takes the first letter of each word, split at blanks and dots: "St. Louis" gives "SL". A single
// word yields one letter, so its first three are used instead: "Boston" gives "BOS".
QString deskArtInitials(const QString& key)
{
    QString initials;
    for (const QString& word : key.split(QRegularExpression(QStringLiteral("[ .]")), Qt::SkipEmptyParts))
        initials += word.left(1);
    if (initials.size() < 2)
        initials = key.left(3);
    return initials.left(3).toUpper();
}

QImage deskArtBar(const QColor& colour)
{
    QImage img(200, 14, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 14);
    g.setColorAt(0, colour.lighter(135));
    g.setColorAt(1, colour.darker(125));
    p.fillRect(img.rect(), g);
    return img;
}

// The picture of a path of the set; null when the path is not one of it.
QImage deskArtDraw(const QString& path)
{
    const QFileInfo info(path);
    const QString folder = info.dir().path();
    // Only the last suffix is cut, so a key holding a dot survives: "St. Louis.gif" gives "St.
    // Louis", which TeamKeys() can still match.
    const QString stem = info.completeBaseName();
    if (folder == QLatin1String("Images/Logos")) {
        // League stems are tried before club keys, and the comparison is case-sensitive.
        for (const char* league : kDeskArtLeagueLogo)
            if (stem == QLatin1String(league))
                return deskArtBadge(kDeskArtInk, QStringLiteral("LIGUE").left(3));
        const int index = TeamKeys().indexOf(stem);
        if (index >= 0)
            return deskArtBadge(deskArtClubColour(index), deskArtInitials(stem));
    }
    if (folder == QLatin1String("Images/Barres"))
        for (const DeskArtBar& bar : kDeskArtBars)
            if (stem == QLatin1String(bar.name))
                return deskArtBar(bar.colour);
    // The null image is what DrawDeskPictures takes as a failure.
    return QImage();
}

}  // namespace

// Two clubs would give nine paths: four club logos, two league logos and three bars.
QStringList DeskPicturePaths()
{
    QStringList paths;
    // The screens name a club's logo as a GIF, the newspaper's pages as a JPEG.
    for (const QString& key : TeamKeys())
        paths << QStringLiteral("Images/Logos/%1.gif").arg(key) << QStringLiteral("Images/Logos/%1.jpg").arg(key);
    for (const char* league : kDeskArtLeagueLogo)
        paths << QStringLiteral("Images/Logos/%1.gif").arg(QLatin1String(league));
    for (const DeskArtBar& bar : kDeskArtBars)
        paths << QStringLiteral("Images/Barres/%1.jpg").arg(QLatin1String(bar.name));
    return paths;
}

// Stops at the first picture that fails; those already written stay on disk.
bool DrawDeskPictures(const QString& folder, QString* error)
{
    const QDir root(folder);
    for (const QString& relative : DeskPicturePaths()) {
        const QImage image = deskArtDraw(relative);
        const QString target = root.filePath(relative);
        QDir().mkpath(QFileInfo(target).absolutePath());
        bool ok = !image.isNull();
        if (ok && relative.endsWith(QLatin1String(".gif")))
            ok = WriteGif({image}, target, 100, error);
        else if (ok)
            ok = image.save(target, "JPG", 90);
        if (!ok) {
            // A message already left by WriteGif is kept. The caller's text should start empty,
            // since old text would also block this one.
            if (error && error->isEmpty())
                *error = QStringLiteral("Impossible d'écrire l'image %1.").arg(target);
            return false;
        }
    }
    return true;
}

int InstallDeskPictures(const QString& appFolder)
{
    // An empty QDir path means the current directory, so without this test the pictures would land
    // there.
    if (appFolder.isEmpty())
        return 0;
    const QString prefix = QStringLiteral(":/art/");
    const QDir root(appFolder);
    int written = 0;
    QDirIterator it(prefix, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The prefix goes with its final slash: ":/art/Images/a.gif" becomes "Images/a.gif". A
        // leading slash left over would make the path absolute, and filePath would then ignore the
        // root.
        const QString target = root.filePath(source.mid(prefix.size()));
        // A file already there is never overwritten, so a repeated call only fills gaps and
        // returns the number it added.
        if (QFileInfo::exists(target))
            continue;
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (QFile::copy(source, target)) {
            // Copies out of the resources are read-only: the manager may replace the picture.
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
            ++written;
        }
    }
    return written;
}
