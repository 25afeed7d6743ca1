// Draws the desk's own picture set into a folder, with the resource list that ships it:
//   orvalis-art --out <dossier>
#include "art/DeskArt.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QTextStream>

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
    if (!icon.save(iconPath, "PNG")) {
        err << QString::fromUtf8("Erreur : impossible d'écrire orvalis.png\n");
        return 1;
    }
    // The list names the pictures and carries a digest of their bytes. It is rewritten only when
    // it changes, so that an unchanged set is not compiled into the resources again.
    QCryptographicHash digest(QCryptographicHash::Sha1);
    QString list = QStringLiteral("<RCC>\n  <qresource prefix=\"/art\">\n");
    for (const QString& path : DeskPicturePaths()) {
        QFile picture(QDir(folder).filePath(path));
        if (picture.open(QIODevice::ReadOnly))
            digest.addData(picture.readAll());
        list += QStringLiteral("    <file>") + path.toHtmlEscaped() + QStringLiteral("</file>\n");
    }
    QFile iconFile(iconPath);
    if (iconFile.open(QIODevice::ReadOnly))
        digest.addData(iconFile.readAll());
    list += QStringLiteral("  </qresource>\n  <qresource prefix=\"/icon\">\n    <file>orvalis.png</file>\n");
    list += QStringLiteral("  </qresource>\n</RCC>\n<!-- ") + QString::fromLatin1(digest.result().toHex())
            + QStringLiteral(" -->\n");
    const QByteArray bytes = list.toUtf8();
    const QString qrcPath = QDir(folder).filePath(QStringLiteral("art.qrc"));
    QFile current(qrcPath);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == bytes)
        return 0;
    current.close();
    QSaveFile qrc(qrcPath);
    if (!qrc.open(QIODevice::WriteOnly) || qrc.write(bytes) != bytes.size() || !qrc.commit()) {
        err << QString::fromUtf8("Erreur : impossible d'écrire art.qrc\n");
        return 1;
    }
    return 0;
}
