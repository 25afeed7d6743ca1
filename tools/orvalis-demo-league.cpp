// Writes a demo program folder: a complete league file for the chosen week, the identity file of
// one club and simple pictures.
//   orvalis-demo-league --out <dossier> [--week N] [--team CLÉ] [--seed N] [--first-turn] [--force]
#include "demo/DemoLeague.h"
#include "platform/SafeFileName.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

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

}  // namespace

int main(int argc, char** argv)
{
    // Drawing letters on the pictures needs a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);

    DemoLeagueOptions o;
    const QStringList args = app.arguments().mid(1);
    auto number = [&](const QString& name, const QString& text, qint64 lo, qint64 hi, qint64* value) {
        bool ok = false;
        const qint64 v = text.toLongLong(&ok);
        if (!ok || v < lo || v > hi) {
            err << QString::fromUtf8("Valeur invalide pour %1 : « %2 ».\n").arg(name, ShownName(text));
            return false;
        }
        *value = v;
        return true;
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
            o.folder = args[++i];
        } else if (a == QLatin1String("--team")) {
            o.team = args[++i];
        } else if (a == QLatin1String("--week")) {
            // Range checked by the maker, so that its message names the limits.
            if (!number(a, args[++i], -1000000, 1000000, &v))
                return 1;
            o.week = int(v);
        } else if (a == QLatin1String("--seed")) {
            if (!number(a, args[++i], 0, 4294967295LL, &v))
                return 1;
            o.seed = quint32(v);
        } else {
            err << QString::fromUtf8("Option inconnue : %1\n").arg(ShownName(a));
            Usage(err);
            return 1;
        }
    }
    if (o.folder.isEmpty()) {
        err << QString::fromUtf8("Indiquez le dossier du programme avec --out.\n");
        Usage(err);
        return 1;
    }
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
