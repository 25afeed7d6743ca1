#include "demo/DemoPictures.h"

#include "maker/DemoProgramFolder.h"

#include "data/DeskUtilities.h"
#include "data/LeagueSchema.h"
#include "platform/FileLayer.h"
#include "platform/LaunchValues.h"
#include "platform/SaveFile.h"
#include "platform/ShippedFiles.h"
#include "platform/SafeFileName.h"

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cerrno>
#include <functional>
#include <sys/stat.h>
#include <vector>

namespace {

bool CanDrawText() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

// A colour of its own for each index, spread around the colour wheel.
QColor Hue(int index, int saturation = 170, int value = 200)
{
    return QColor::fromHsv((index * 137) % 360, saturation, value);
}

void Letters(QPainter& p, const QRect& box, const QString& text, int pixelSize, const QColor& colour)
{
    if (!CanDrawText())
        return;
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(pixelSize);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

QImage Logo(int index, const QString& key)
{
    QImage img(120, 120, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Hue(index));
    p.setPen(QPen(Hue(index + 7, 200, 90), 6));
    p.drawEllipse(QRect(8, 8, 104, 104));
    // The club's code, as the bracket and the desk's logos show it: no two clubs share one.
    const QString code = TeamShortCode(key).value_or(key.left(3).toUpper());
    Letters(p, img.rect(), code, code.size() > 2 ? 34 : 44, Qt::white);
    return img;
}

// A head and shoulders over a plain background.
QImage Portrait(const QColor& background, const QColor& shirt, const QString& letter, bool tie)
{
    QImage img(90, 110, QImage::Format_RGB32);
    img.fill(background);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(shirt);
    QPainterPath body;
    body.moveTo(8, 110);
    body.cubicTo(10, 78, 80, 78, 82, 110);
    p.drawPath(body);
    p.setBrush(QColor(232, 196, 160));
    p.drawEllipse(QRect(27, 22, 36, 44));
    if (tie) {
        p.setBrush(QColor(150, 20, 30));
        p.drawPolygon(QPolygon({QPoint(45, 80), QPoint(40, 110), QPoint(50, 110)}));
    }
    if (!letter.isEmpty())
        Letters(p, QRect(0, 84, 90, 26), letter, 18, Qt::white);
    return img;
}

// A note of the pictures: a sentence told as it is, or pictures of one folder that could not be
// written for one reason, told together.
struct DemoPictureNote {
    QString text;
    QString folder;
    int error = 0;
    QStringList pictures;
};
std::vector<DemoPictureNote> demoPictureNotes;
// The pictures' folders the system refused: none of their pictures is tried.
QStringList demoPictureFoldersRefused;
// The pictures written, each with the identity of the file written, from the descriptor it was
// written through.
struct DemoPictureWritten {
    QString path;
    FileId id;
};
std::vector<DemoPictureWritten> demoPicturesWritten;
const LaunchReset demoPictureNotesAtLaunch([] {
    demoPictureNotes.clear();
    demoPictureFoldersRefused.clear();
    demoPicturesWritten.clear();
});

void pictureNoteText(const QString& text)
{
    for (const DemoPictureNote& note : demoPictureNotes)
        if (note.text == text)
            return;
    demoPictureNotes.push_back({text, {}, 0, {}});
}

void pictureNoteNotWritten(const QString& path, int error)
{
    const QString folder = QFileInfo(path).path();
    for (DemoPictureNote& note : demoPictureNotes)
        if (note.text.isEmpty() && note.folder == folder && note.error == error) {
            note.pictures << path;
            return;
        }
    demoPictureNotes.push_back({{}, folder, error, {path}});
}

// Only a full disk stops the pictures: anything else keeps out one picture, or one folder's.
bool pictureFullDisk(int error) { return error == ENOSPC || error == EDQUOT; }

// A picture goes only where nothing stands: a file there is the manager's, and anything else is
// left as it is too, never opened (a FIFO would hold the maker) nor followed (a link may lead out
// of the folder). Drawn only when its place is free.
bool Save(const std::function<QImage()>& draw, const QString& folder, const QString& relative, QString* error)
{
    const QString path = QDir(folder).filePath(relative);
    if (LookAtName(path).isFile())
        return true;
    if (demoPictureFoldersRefused.contains(QFileInfo(path).path()))
        return true;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!draw().save(&buffer, "JPG", 80)) {
        if (error)
            *error = QStringLiteral("Impossible de dessiner l'image %1.").arg(ShownPath(path));
        return false;
    }
    const NewFileInstall installed = InstallNewFile(folder, relative, bytes);
    switch (installed.state) {
    case NewFileInstall::Written:
        demoPicturesWritten.push_back({path, installed.id()});
        return true;
    case NewFileInstall::Kept:
        if (installed.blocking == path && S_ISREG(installed.mode))
            return true;
        // A folder in the way is told once for all its pictures.
        pictureNoteText(installed.blocking == path
                            ? QStringLiteral("L'image %1 n'a pas été écrite : ce nom est déjà pris (%2), et le "
                                             "créateur de ligues n'y touche pas.")
                                  .arg(ShownPath(path), DemoStandingText(installed.mode))
                            : QStringLiteral("Les images du dossier %1 n'ont pas été écrites : « %2 » n'est pas un "
                                             "dossier (%3), et le créateur de ligues n'y touche pas.")
                                  .arg(ShownPath(QFileInfo(path).path()), ShownPath(installed.blocking),
                                       DemoStandingText(installed.mode)));
        return true;
    case NewFileInstall::Failed:
        break;
    }
    if (!pictureFullDisk(installed.error)) {
        pictureNoteNotWritten(path, installed.error);
        return true;
    }
    if (error)
        *error = QStringLiteral("Impossible d'écrire l'image %1 (%2). %3, puis réessayez.")
                     .arg(ShownPath(path), SaveFileErrorText(installed.error, path), SaveFileAdvice(installed.error, path));
    return false;
}

}  // namespace

bool WriteDemoPictures(const QString& folder, const QStringList& coachNames, QString* error)
{
    const QStringList& keys = TeamKeys();
    for (int i = 0; i < keys.size(); ++i)
        if (!Save([&] { return Logo(i, keys[i]); }, folder, QStringLiteral("Images/Logos/%1.jpg").arg(keys[i]), error))
            return false;
    for (int n = 1; n <= 26; ++n)
        if (!Save([&] { return Portrait(Hue(n, 60, 220), Hue(n + 3), QString(QChar('A' + n - 1)), false); }, folder,
                  QStringLiteral("Images/CustomJoueurs/Joueur%1.jpg").arg(n), error))
            return false;
    // The empty-slot pictures are the desk's own: it installs them where no file stands in the way.
    for (int n = 1; n <= 5; ++n)
        if (!Save([&] { return Portrait(Hue(n * 5, 40, 230), QColor(30, 30, 60), QString(), true); }, folder,
                  QStringLiteral("Images/CustomGM/DG%1.jpg").arg(n), error))
            return false;
    for (int n = 0; n < coachNames.size(); ++n)
        if (!Save([&] { return Portrait(Hue(n * 11, 30, 210), QColor(40, 40, 40), QString(), true); }, folder,
                  QStringLiteral("Images/Coaches/%1.jpg").arg(coachNames[n]), error))
            return false;
    return true;
}

bool WriteDemoPortraits(const QString& folder, const QStringList& noms, QString* error)
{
    for (const QString& nom : noms) {
        if (!IsSafePictureName(nom))
            continue;
        int index = 0;
        for (const QChar c : nom)
            index += c.unicode();
        if (!Save([&] { return Portrait(Hue(index, 50, 215), Hue(index + 5), nom.left(1).toUpper(), false); }, folder,
                  QStringLiteral("Images/Joueurs/%1.jpg").arg(nom), error))
            return false;
    }
    return true;
}

bool MakeDemoPictureFolders(const QString& folder, DemoFoldersMade& made, QString* error)
{
    for (const char* sub : {"Images/Joueurs", "Images/CustomJoueurs", "Images/Logos", "Images/Coaches", "Images/CustomGM",
                            "Images/Events", "Images/Animations", "Images/Autres", "Images/Barres", "Images/Mood"}) {
        const QString relative = QString::fromLatin1(sub);
        const NewFileInstall folderMade = made.make(folder, relative);
        if (folderMade.state != NewFileInstall::Failed)
            continue;
        const QString path = QDir(folder).filePath(relative);
        if (pictureFullDisk(folderMade.error)) {
            if (error)
                *error = QStringLiteral("Impossible de créer le dossier %1 (%2). %3, puis réessayez.")
                             .arg(ShownPath(path), SaveFileErrorText(folderMade.error, path), SaveFileAdvice(folderMade.error, path));
            return false;
        }
        demoPictureFoldersRefused << path;
        pictureNoteText(QStringLiteral("Le dossier %1 n'a pas pu être créé (%2), et ses images n'ont pas été écrites.")
                     .arg(ShownPath(path), SaveFileErrorText(folderMade.error, path)));
    }
    return true;
}

QStringList TakeDemoPictureNotes()
{
    QStringList texts;
    for (const DemoPictureNote& note : demoPictureNotes) {
        if (!note.text.isEmpty())
            texts << note.text;
        else if (note.pictures.size() == 1)
            texts << QStringLiteral("L'image %1 n'a pas pu être écrite (%2).")
                         .arg(ShownPath(note.pictures.front()), SaveFileErrorText(note.error, note.pictures.front()));
        else
            texts << QStringLiteral("%1 images du dossier %2 n'ont pas pu être écrites (%3).")
                         .arg(QString::number(note.pictures.size()), ShownPath(note.folder),
                              SaveFileErrorText(note.error, note.pictures.value(0)));
    }
    demoPictureNotes.clear();
    demoPictureFoldersRefused.clear();
    return texts;
}

void RemoveDemoPicturesWritten()
{
    for (const DemoPictureWritten& written : demoPicturesWritten)
        RemoveFileIfSame(written.path, written.id);
    demoPicturesWritten.clear();
}

void KeepDemoPicturesWritten() { demoPicturesWritten.clear(); }
