// Writes a demo program folder: a complete league file for the chosen week, the identity file of
// one club and simple pictures.
//   orvalis-demo-league --out <dossier> [--week N] [--team CLÉ] [--seed N] [--first-turn] [--force]
#include "demo/DemoLeague.h"
#include "platform/SafeFileName.h"

#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

#include <climits>
#include <cstdio>
#include <unistd.h>

namespace {

void Usage(QTextStream& err)
{
    err << QString::fromUtf8(
        "Usage : orvalis-demo-league --out <dossier> [--week N] [--team CLÉ] [--seed N] [--first-turn] [--force]\n"
        "  --out         dossier du programme à remplir (créé au besoin)\n"
        "  --week        semaine de la ligue, de 1 à 119 (défaut : 20)\n"
        "  --team        club du directeur-général humain (défaut : Montreal)\n"
        "  --seed        graine du générateur (défaut : 2012)\n"
        "  --first-turn  premier tour du directeur-général : son profil reste à créer\n"
        "  --force       remplace un fichier ligue existant\n");
}

// A relative folder is taken from the current one, whose name must then reach the disk as the
// bytes it is as well.
bool CurrentFolderCarries(const QString& folder, QTextStream& err)
{
    char current[PATH_MAX];
    if (folder.startsWith(QLatin1Char('/')) || !::getcwd(current, sizeof current)
        || IsFileNameKeptByToolkitText(QByteArray(current)))
        return true;
    err << QString::fromUtf8("Erreur : Le dossier courant, « %1 », d'où part le chemin donné à --out, n'a pas un nom "
                             "écrit en UTF-8 : le créateur de ligues n'écrit rien plutôt que d'écrire sous un autre "
                             "nom. Donnez à --out un chemin complet écrit en UTF-8, puis réessayez.\n")
               .arg(ShownBytes(QByteArray(current)));
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    // Drawing letters on the pictures needs a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);

    DemoLeagueOptions o;
    // The arguments as the system gave them (the toolkit has taken its own out of argv): a value
    // is shown as those bytes, and a name that becomes a path is used only when its text is them.
    QList<QByteArray> raw;
    for (int i = 1; i < argc; ++i)
        raw << QByteArray(argv[i]);
    QStringList args;
    for (const QByteArray& bytes : raw)
        args << QFile::decodeName(bytes);
    auto number = [&](const QString& name, int at, qint64 lo, qint64 hi, qint64* value) {
        bool ok = false;
        const qint64 v = args[at].toLongLong(&ok);
        if (!ok || v < lo || v > hi) {
            err << QString::fromUtf8("Valeur invalide pour %1 : « %2 ».\n").arg(name, ShownBytes(raw[at]));
            return false;
        }
        *value = v;
        return true;
    };
    // A folder or a club named by bytes that are not UTF-8 would reach the disk as another name.
    auto carried = [&](const QString& name, int at) {
        if (IsFileNameKeptByToolkitText(raw[at]))
            return true;
        err << QString::fromUtf8("Erreur : La valeur de %1, « %2 », n'est pas un texte UTF-8 : le créateur de ligues "
                                 "n'écrit rien plutôt que d'écrire sous un autre nom. Donnez un nom écrit en UTF-8 "
                                 "(renommez le dossier au besoin), puis réessayez.\n")
                   .arg(name, ShownBytes(raw[at]));
        return false;
    };
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        qint64 v = 0;
        if (a == QLatin1String("--first-turn")) {
            o.firstTurn = true;
        } else if (a == QLatin1String("--force")) {
            o.force = true;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            Usage(out);
            return 0;
        } else if (!hasValue && (a == "--out" || a == "--week" || a == "--team" || a == "--seed")) {
            err << QString::fromUtf8("L'option %1 attend une valeur.\n").arg(a);
            return 1;
        } else if (a == QLatin1String("--out")) {
            if (!carried(a, ++i))
                return 1;
            o.folder = args[i];
        } else if (a == QLatin1String("--team")) {
            if (!carried(a, ++i))
                return 1;
            o.team = args[i];
        } else if (a == QLatin1String("--week")) {
            // Range checked by the maker, so that its message names the limits.
            if (!number(a, ++i, -1000000, 1000000, &v))
                return 1;
            o.week = int(v);
        } else if (a == QLatin1String("--seed")) {
            if (!number(a, ++i, 0, 4294967295LL, &v))
                return 1;
            o.seed = quint32(v);
        } else {
            err << QString::fromUtf8("Option inconnue : %1\n").arg(ShownBytes(raw[i]));
            Usage(err);
            return 1;
        }
    }
    if (o.folder.isEmpty()) {
        err << QString::fromUtf8("Indiquez le dossier du programme avec --out.\n");
        Usage(err);
        return 1;
    }
    if (!CurrentFolderCarries(o.folder, err))
        return 1;
    QString error, told;
    const bool made = MakeDemoLeague(o, &error, &told);
    if (!told.isEmpty()) {
        out << told << '\n';
        out.flush();
    }
    if (!made) {
        err << QString::fromUtf8("Erreur : ") << error << '\n';
        return 1;
    }
    // The folder as given, shown as every name from outside is.
    out << QString::fromUtf8("Ligue %1 créée (semaine %2, équipe %3) :\n  %4\n  %5\n")
               .arg(ShownName(o.leagueName))
               .arg(o.week)
               .arg(ShownName(o.team), ShownName(DemoLeagueFilePath(o)), ShownName(DemoIdentityFilePath(o)));
    return 0;
}
