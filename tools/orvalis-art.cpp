// Draws the desk's own picture set into a folder, with the resource list that ships it:
//   orvalis-art --out <dossier>
#include "art/DeskArt.h"
#include "platform/SaveFile.h"
#include "platform/RegularFile.h"
#include "platform/PictureFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

// The pictures and the list read back whole, as every file of a folder is: far past any of them.
constexpr qint64 kArtToolLimit = 64 * 1024 * 1024;

int main(int argc, char** argv)
{
    // Drawing letters needs a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2 || args[0] != QLatin1String("--out")) {
        err << QString::fromUtf8("Usage : orvalis-art --out <dossier>\n");
        return 1;
    }
    const QString folder = args[1];
    QString error;
    if (!DrawDeskPictures(folder, &error)) {
        err << QString::fromUtf8("Erreur : ") << error << '\n';
        return 1;
    }
    // The desk's icon, for its windows and for the desktop entry that `cmake --install` puts in place.
    const QImage icon = DeskIcon(256);
    const QString iconPath = QDir(folder).filePath(QStringLiteral("orvalis.png"));
    if (!SavePictureFile(icon, iconPath, "PNG")) {
        err << QString::fromUtf8("Erreur : impossible d'écrire orvalis.png\n");
        return 1;
    }
    // The list names the pictures and carries a digest of their bytes. It is rewritten only when
    // it changes, so that an unchanged set is not compiled into the resources again.
    QCryptographicHash digest(QCryptographicHash::Sha1);
    QString list = QStringLiteral("<RCC>\n  <qresource prefix=\"/art\">\n");
    for (const QString& path : DeskPicturePaths()) {
        if (const RegularFileBytes picture = ReadRegularFile(QDir(folder).filePath(path), kArtToolLimit); picture.read())
            digest.addData(picture.bytes);
        list += QStringLiteral("    <file>") + path.toHtmlEscaped() + QStringLiteral("</file>\n");
    }
    if (const RegularFileBytes iconFile = ReadRegularFile(iconPath, kArtToolLimit); iconFile.read())
        digest.addData(iconFile.bytes);
    list += QStringLiteral("  </qresource>\n  <qresource prefix=\"/icon\">\n    <file>orvalis.png</file>\n");
    list += QStringLiteral("  </qresource>\n</RCC>\n<!-- ") + QString::fromLatin1(digest.result().toHex())
            + QStringLiteral(" -->\n");
    const QByteArray bytes = list.toUtf8();
    const QString qrcPath = QDir(folder).filePath(QStringLiteral("art.qrc"));
    if (const RegularFileBytes current = ReadRegularFile(qrcPath, kArtToolLimit); current.read() && current.bytes == bytes)
        return 0;
    if (!SaveFileAtomically(qrcPath, bytes)) {
        err << QString::fromUtf8("Erreur : impossible d'écrire art.qrc\n");
        return 1;
    }
    return 0;
}
