#include "demo/DemoLeague.h"

#include "demo/DemoKit.h"
#include "demo/DemoPictures.h"
#include "demo/DemoPlayoffs.h"
#include "demo/DemoManagers.h"
#include "demo/DemoSite.h"
#include "data/LeagueFile.h"
#include "platform/Cp1252.h"
#include "platform/SaveFile.h"
#include "desk/FileScramble.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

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
    const DemoLeagueDraws draws;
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
    const QString identityPath = DemoIdentityFilePath(o);
    if (QFileInfo::exists(leaguePath) && !o.force)
        return fail(S("Le fichier ligue %1 existe déjà (utilisez --force pour le remplacer).").arg(leaguePath));
    const QString key = o.key.isEmpty() ? LeagueKey(o.folder) : o.key;

    // The league and its copy are held as the desk holds them until the new files have taken
    // their names: a desk that has one open refuses the maker, and no desk opens one meanwhile.
    // The hold opens no connection, so nothing of the old file (a leftover journal) is played back.
    std::vector<std::unique_ptr<LeagueFileHold>> held;
    for (const QString& path : {leaguePath, copyPath}) {
        if (!QFileInfo::exists(path))
            continue;
        try {
            held.push_back(std::make_unique<LeagueFileHold>(path));
        } catch (const LeagueFileInUse& e) {
            return fail(e.message());
        } catch (const DbError&) {
            // A file that cannot even be opened is no league a desk could hold: it is replaced as is.
        }
    }

    // Every new file is written whole beside its final name first, and the old ones are replaced
    // only once all are there: a failure (a full disk) leaves the old league, its copy and its
    // identity file as they were, and no temporary file behind.
    const QString leagueTemp = leaguePath + QStringLiteral(".part");
    const QString copyTemp = copyPath + QStringLiteral(".part");
    const QString identityTemp = identityPath + QStringLiteral(".part");
    auto removeTemps = [&] {
        for (const QString& temp : {leagueTemp, copyTemp, identityTemp})
            for (const QString& suffix : {QString(), QStringLiteral("-journal")})
                QFile::remove(temp + suffix);
    };
    removeTemps();

    Maker maker(o);
    maker.build();
    try {
        auto db = CreateLeagueFile(leagueTemp, key);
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
        removeTemps();
        return fail(S("Écriture du fichier ligue impossible : %1").arg(e.message()));
    }
    if (!QFile::copy(leagueTemp, copyTemp) || QFileInfo(copyTemp).size() != QFileInfo(leagueTemp).size()) {
        removeTemps();
        return fail(S("Impossible de copier le fichier ligue vers %1. Le disque est peut-être plein : libérez de "
                      "l'espace, puis réessayez.")
                        .arg(copyPath));
    }
    const QString line = QStringLiteral("@@@%1@@@%2@@@%3@@@%4@@@%5@@@False@@@True@@@")
                             .arg(o.team, o.email, o.firstTurn ? QStringLiteral("True") : QStringLiteral("False"),
                                  maker.leagueIdent(), maker.turnId());
    if (!SaveFileAtomically(identityTemp, FileScramble(*EncodeCp1252(line)) + QByteArrayLiteral("\r\n"))) {
        removeTemps();
        return fail(S("Impossible d'écrire le fichier d'identité %1. Le disque est peut-être plein : libérez de "
                      "l'espace, puis réessayez.")
                        .arg(identityPath));
    }
    for (const auto& [temp, path] : {std::pair{leagueTemp, leaguePath}, std::pair{copyTemp, copyPath},
                                     std::pair{identityTemp, identityPath}}) {
        if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) != 0) {
            removeTemps();
            return fail(S("Impossible de remplacer le fichier %1.").arg(path));
        }
    }
    held.clear();

    // The desk takes the first club, in key order, whose identity file exists: an older league's
    // file for another club would win over the new one.
    for (const QString& other : TeamKeys()) {
        DemoLeagueOptions stale = o;
        stale.team = other;
        if (other != o.team)
            QFile::remove(DemoIdentityFilePath(stale));
    }

    QString pictureError;
    if (!WriteDemoPictures(o.folder, maker.userCoaches(), &pictureError))
        return fail(pictureError);
    return true;
}
