#include "demo/DemoLeague.h"

#include "demo/DemoKit.h"
#include "demo/DemoPictures.h"
#include "demo/DemoPlayoffs.h"
#include "demo/DemoManagers.h"
#include "demo/DemoSite.h"
#include "data/LeagueFile.h"
#include "platform/Cp1252.h"
#include "desk/FileScramble.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace demo;

namespace demo {

bool SafeFileName(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return false;
    for (QChar c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            return false;
    return true;
}


bool WriteAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(bytes);
    return f.commit();
}

}  // namespace demo

QString DemoLeagueFilePath(const DemoLeagueOptions& o)
{
    return QDir(o.folder).filePath(QStringLiteral("Sauvegarde/") + o.leagueName + QStringLiteral(".mdb"));
}

QString DemoIdentityFilePath(const DemoLeagueOptions& o)
{
    return QDir(o.folder).filePath(QStringLiteral("Sauvegarde/") + o.leagueName + QLatin1Char('_') + o.team
                                   + QStringLiteral(".Idt"));
}


bool MakeDemoLeague(const DemoLeagueOptions& o, QString* error)
{
    auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    if (o.folder.isEmpty())
        return fail(S("Aucun dossier de programme n'a été indiqué."));
    if (o.week < 1 || o.week > 119)
        return fail(S("La semaine doit être comprise entre 1 et 119 (reçu : %1).").arg(o.week));
    if (!TeamKeys().contains(o.team))
        return fail(S("Équipe inconnue : « %1 ». Équipes possibles : %2.").arg(o.team, TeamKeys().join(QStringLiteral(", "))));
    if (!SafeFileName(o.leagueName))
        return fail(S("Nom de ligue refusé : « %1 ».").arg(o.leagueName));
    // The identity file's fields are Windows-1252 text between "@@@" marks.
    if (o.email.contains(QStringLiteral("@@@")) || !EncodeCp1252(o.email) || !EncodeCp1252(o.leagueName))
        return fail(S("Adresse ou nom de ligue impossible à écrire dans le fichier d'identité : « %1 ».").arg(o.email));

    QDir root(o.folder);
    for (const char* sub : {"Database", "Sauvegarde", "ActionsFile", "Musique", "Aide", "Matchs", "Images/Joueurs",
                            "Images/CustomJoueurs", "Images/Logos", "Images/Coaches", "Images/CustomGM",
                            "Images/Events", "Images/Animations", "Images/Autres", "Images/Barres", "Images/Mood"})
        if (!root.mkpath(S(sub)))
            return fail(S("Impossible de créer le dossier %1.").arg(root.filePath(S(sub))));

    const QString leaguePath = DemoLeagueFilePath(o);
    const QString copyPath = root.filePath(QStringLiteral("Database/Vespra.mdb"));
    if (QFileInfo::exists(leaguePath)) {
        if (!o.force)
            return fail(S("Le fichier ligue %1 existe déjà (utilisez --force pour le remplacer).").arg(leaguePath));
        QFile::remove(leaguePath);
    }
    const QString key = o.key.isEmpty() ? LeagueKey(o.folder) : o.key;

    Maker maker(o);
    maker.build();
    // Written beside the final name and renamed at the end, so a failure leaves no half league.
    const QString temp = leaguePath + QStringLiteral(".part");
    QFile::remove(temp);
    try {
        auto db = CreateLeagueFile(temp, key);
        Transaction tx(*db);
        maker.writeStart(*db);
        maker.playOnFile(db);
        maker.writeEnd(*db);
        DemoSeasonEnd(*db, o);
        // A league made for a playoff week has its playoffs played up to that week.
        PlayDemoPlayoffs(db, {o.folder, o.team, o.week, qint16(kSeasonYear), o.seed});
        AddDemoManagers(*db, o.seed, o.team);
        WriteDemoSite(*db, o.folder, o.seed);
        tx.Commit();
    } catch (const DbError& e) {
        QFile::remove(temp);
        return fail(S("Écriture du fichier ligue impossible : %1").arg(e.message()));
    }
    if (!QFile::rename(temp, leaguePath)) {
        QFile::remove(temp);
        return fail(S("Impossible de renommer le fichier ligue en %1.").arg(leaguePath));
    }
    QFile::remove(copyPath);
    if (!QFile::copy(leaguePath, copyPath))
        return fail(S("Impossible de copier le fichier ligue vers %1.").arg(copyPath));

    // The desk takes the first club, in key order, whose identity file exists: an older league's
    // file for another club would win over the new one.
    for (const QString& other : TeamKeys()) {
        DemoLeagueOptions stale = o;
        stale.team = other;
        if (other != o.team)
            QFile::remove(DemoIdentityFilePath(stale));
    }
    const QString line = QStringLiteral("@@@%1@@@%2@@@%3@@@%4@@@%5@@@False@@@True@@@")
                             .arg(o.team, o.email, o.firstTurn ? QStringLiteral("True") : QStringLiteral("False"),
                                  maker.leagueIdent(), maker.turnId());
    if (!WriteAtomically(DemoIdentityFilePath(o), FileScramble(*EncodeCp1252(line)) + QByteArrayLiteral("\r\n")))
        return fail(S("Impossible d'écrire le fichier d'identité %1.").arg(DemoIdentityFilePath(o)));

    QString pictureError;
    if (!WriteDemoPictures(o.folder, maker.userCoaches(), &pictureError))
        return fail(pictureError);
    return true;
}
