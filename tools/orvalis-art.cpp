// Draws the desk's own picture set into a folder, with the resource list that ships it:
//   orvalis-art --out <dossier>
#include "data/DeskArt.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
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
    QSaveFile qrc(QDir(folder).filePath(QStringLiteral("art.qrc")));
    if (!qrc.open(QIODevice::WriteOnly)) {
        err << QString::fromUtf8("Erreur : impossible d'écrire art.qrc\n");
        return 1;
    }
    QTextStream out(&qrc);
    out << "<RCC>\n  <qresource prefix=\"/art\">\n";
    for (const QString& path : DeskPicturePaths())
        out << "    <file>" << path.toHtmlEscaped() << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    out.flush();
    return qrc.commit() ? 0 : 1;
}
