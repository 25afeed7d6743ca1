#include "demo/DemoLeague.h"

#include "demo/DemoKit.h"
#include "demo/DemoPictures.h"
#include "demo/DemoPlayoffs.h"
#include "demo/DemoFolderLock.h"
#include "demo/DemoReplacement.h"
#include "demo/DemoManagers.h"
#include "demo/DemoSite.h"
#include "data/LeagueFile.h"
#include "platform/Cp1252.h"
#include "platform/LeagueSettings.h"
#include "platform/SafeFileName.h"
#include "platform/SaveFile.h"
#include "platform/ShippedFiles.h"
#include "desk/FileScramble.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <utility>
#include <vector>

using namespace demo;

QString DemoLeagueFilePath(const DemoLeagueOptions& o)
{
    return QDir(o.folder).filePath(QStringLiteral("Sauvegarde/") + o.leagueName + QStringLiteral(".mdb"));
}

QString DemoIdentityFilePath(const DemoLeagueOptions& o)
{
    return QDir(o.folder).filePath(QStringLiteral("Sauvegarde/") + o.leagueName + QLatin1Char('_') + o.team
                                   + QStringLiteral(".Idt"));
}

namespace {

// The key the league is made under: the one asked, else the folder's. Settings that give no key
// the maker can read stop the run before anything is made: a league under another key than the
// manager's would open nowhere. Empty, with `refusal` said, then.
QString demoLeagueKey(const DemoLeagueOptions& o, QString* refusal)
{
    if (!o.key.isEmpty())
        return o.key;
    const LeagueKeyReading reading = ReadLeagueKey(o.folder);
    if (reading.refused())
        *refusal = reading.refusal() + S(" Aucune ligue n'a été créée : corrigez ce fichier, puis réessayez.");
    return reading.key;
}

}  // namespace


bool MakeDemoLeague(const DemoLeagueOptions& asked, QString* error, QString* told)
{
    const DemoLeagueDraws draws;
    auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    if (told)
        told->clear();
    TakeDemoPictureNotes();
    // What the pictures left in place is told after what the run did, success or not.
    auto noted = [&] {
        for (const QString& note : TakeDemoPictureNotes())
            if (told)
                *told += (told->isEmpty() ? QString() : QStringLiteral("\n")) + note;
    };
    if (asked.folder.isEmpty())
        return fail(S("Aucun dossier de programme n'a été indiqué."));
    // Every path below is the folder's: taken whole once, whatever form the folder was given in
    // (relative, "./x/", with "..").
    DemoLeagueOptions o = asked;
    o.folder = QDir::cleanPath(QDir(asked.folder).absolutePath());
    if (o.week < 1 || o.week > 119)
        return fail(S("La semaine doit être comprise entre 1 et 119 (reçu : %1).").arg(o.week));
    if (!TeamKeys().contains(o.team))
        return fail(S("Équipe inconnue : « %1 ». Équipes possibles : %2.")
                        .arg(ShownName(o.team), TeamKeys().join(QStringLiteral(", "))));
    if (!IsSafeFileNamePart(o.leagueName))
        return fail(S("Nom de ligue refusé : « %1 ».").arg(ShownName(o.leagueName)));
    // The identity file's fields are Windows-1252 text between "@@@" marks.
    if (o.email.contains(QStringLiteral("@@@")) || !EncodeCp1252(o.email) || !EncodeCp1252(o.leagueName))
        return fail(S("Adresse ou nom de ligue impossible à écrire dans le fichier d'identité : « %1 ».").arg(o.email));

    // The engine opens the new league under its waiting name, longer than the league's: the
    // maker's own limit is the engine's less that mark, told before anything is written. The
    // folder is whole already, as the engine would make it.
    const QString leagueAt = DemoLeagueFilePath(o);
    const QString waiting = DemoReplacement::PartPath(leagueAt);
    const int bytes = int(QFile::encodeName(leagueAt).size());
    const int mark = int(QFile::encodeName(waiting).size()) - bytes;
    if (const int engine = LeagueEnginePathLimit(); engine > 0 && bytes + mark > engine)
        return fail(S("Le chemin du fichier ligue « %1 » est trop long pour le créateur de ligues : il compte %2 octets, "
                      "et le créateur de ligues n'en accepte pas plus de %3, car il écrit d'abord la nouvelle ligue sous "
                      "un nom plus long de %4 octets (« %5 ») et le moteur des ligues n'ouvre pas un fichier dont le "
                      "chemin dépasse %6 octets. Placez le dossier du programme plus près de la racine du disque, puis "
                      "réessayez.")
                        .arg(leagueAt, QString::number(bytes), QString::number(engine - mark), QString::number(mark),
                             QFileInfo(waiting).fileName(), QString::number(engine)));

    QString keyRefusal;
    const QString key = demoLeagueKey(o, &keyRefusal);
    if (!keyRefusal.isEmpty())
        return fail(keyRefusal);

    QDir root(o.folder);
    if (!root.mkpath(QStringLiteral("."))) {
        // Told as its sub-folders are: what stands on its way, or the system's reason.
        const QString refused = DemoFolderMade(QStringLiteral("/"), o.folder.mid(1));
        return fail(!refused.isEmpty() ? refused : S("Impossible de créer le dossier %1.").arg(o.folder));
    }
    // The folder is the maker's until its last rename: the copy under Database and the site are
    // every league's of the folder, whatever its name.
    const DemoFolderLock lock(o.folder);
    if (!lock.refusal().isEmpty())
        return fail(lock.refusal());
    // A replacement a killed maker left half done comes before anything else.
    const QString unfinished = DemoReplacement::FinishCutShort(o.folder, told);
    if (!unfinished.isEmpty())
        return fail(unfinished);
    // A link at a folder is the manager's arrangement, followed where it leads to a folder.
    for (const char* sub : {"Database", "Sauvegarde", "Site", "ActionsFile", "Musique", "Aide", "Matchs"})
        if (const QString refused = DemoFolderMade(o.folder, S(sub)); !refused.isEmpty())
            return fail(refused);
    // The pictures' folders are made as the pictures are written, by the same rule: what stands in
    // their way is told with the pictures, and the league is made all the same.
    for (const char* sub : {"Images/Joueurs", "Images/CustomJoueurs", "Images/Logos", "Images/Coaches", "Images/CustomGM",
                            "Images/Events", "Images/Animations", "Images/Autres", "Images/Barres", "Images/Mood"})
        if (const NewFileInstall made = MakeFoldersWithin(o.folder, S(sub)); made.state == NewFileInstall::Failed)
            return fail(S("Impossible de créer le dossier %1 (%2). %3, puis réessayez.")
                            .arg(QDir::toNativeSeparators(root.filePath(S(sub))), SaveFileErrorText(made.error),
                                 SaveFileAdvice(made.error)));

    const QString leaguePath = DemoLeagueFilePath(o);
    const QString copyPath = root.filePath(QStringLiteral("Database/Vespra.mdb"));
    const QString identityPath = DemoIdentityFilePath(o);
    // What the new league replaces, and what goes with the old one.
    DemoReplacement replacement(o.folder, o.leagueName, o.team);

    // Every new file is written whole beside its final name first, and the old ones are replaced
    // only once all are there: a failure (a full disk) leaves the old files as they were, and no
    // temporary file behind. Those left by a maker killed before its renames (another club's
    // identity file's among them) are removed first, whatever this run goes on to do.
    const QString leagueTemp = DemoReplacement::PartPath(leaguePath);
    auto removeTemps = [&] { return replacement.removeParts(); };
    // What stops a failed run says what went wrong, and what it could not remove after it.
    auto failLeaving = [&](const QString& message) {
        const QString left = removeTemps();
        noted();
        return fail(left.isEmpty() ? message : message + QLatin1Char(' ') + left);
    };
    if (const QString left = removeTemps(); !left.isEmpty())
        return fail(S("Ce qu'un créateur de ligues interrompu a laissé n'a pas pu être retiré : ") + left);
    for (const char* sub : {"Sauvegarde", "Database", "Site"})
        RemoveSaveFileLeftovers(root.filePath(S(sub)));

    // A first run writes over none of a manager's files: the league's set that stands is his.
    if (const QStringList standing = replacement.standing(); !standing.isEmpty() && !o.force) {
        if (standing.contains(leaguePath))
            return fail(S("Le fichier ligue %1 existe déjà (utilisez --force pour le remplacer).").arg(leaguePath));
        if (standing.size() == 1)
            return fail(S("Le fichier %1 existe déjà (utilisez --force pour le remplacer).").arg(QDir::toNativeSeparators(standing[0])));
        QStringList shown;
        for (const QString& path : standing)
            shown << QDir::toNativeSeparators(path);
        const QString last = shown.takeLast();
        return fail(S("Les fichiers %1 et %2 existent déjà (utilisez --force pour les remplacer).")
                        .arg(shown.join(QStringLiteral(", ")), last));
    }
    // The new files are created where nothing stands: what does stand there is not the maker's.
    if (const QString inTheWay = replacement.partsInTheWay(); !inTheWay.isEmpty())
        return fail(inTheWay);

    // The league and its copy are held as the desk holds them until the new files have taken
    // their names: a desk that has one open refuses the maker, and no desk opens one meanwhile.
    // The hold opens no connection, so nothing of the old file (a leftover journal) is played back.
    std::vector<std::unique_ptr<LeagueFileHold>> held;
    // Held without following a link at their names: one there is refused before anything is built.
    for (const QString& path : {leaguePath, copyPath}) {
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            continue;
        try {
            held.push_back(std::make_unique<LeagueFileHold>(path));
        } catch (const LeagueFileInUse& e) {
            return fail(e.message());
        } catch (const LeagueFileIsLink&) {
            return fail(DemoReplacement::LinkRefusal(path));
        } catch (const DbError&) {
            // A file that cannot even be opened is no league a desk could hold: it is replaced as is.
        }
    }

    Maker maker(o);
    maker.build();
    try {
        // Created as every new file of the maker's, where nothing stands: the engine's file is made
        // exclusively (never through a link), and its journal's name was found free above.
        auto db = CreateLeagueFile(leagueTemp, key);
        Transaction tx(*db);
        maker.writeStart(*db);
        maker.playOnFile(db);
        maker.writeEnd(*db);
        DemoSeasonEnd(*db, o);
        // A league made for a playoff week has its playoffs played up to that week.
        PlayDemoPlayoffs(db, {o.folder, o.team, o.week, qint16(kSeasonYear), o.seed});
        AddDemoManagers(*db, o.seed, o.team);
        WriteDemoSite(*db, o.folder, o.seed, true);
        tx.Commit();
    } catch (const DemoSiteNotWritten& e) {
        // A page of the site, not the league file: named as the manager knows it.
        return failLeaving(e.message());
    } catch (const DbError& e) {
        // Named as the manager knows it; the engine's account names the file it was writing.
        return failLeaving(S("Le fichier ligue %1 n'a pas pu être écrit : %2").arg(QDir::toNativeSeparators(leaguePath), e.message()));
    }
    // The copy is written as every whole file is (synced, no temporary name a kill would leave),
    // which a toolkit's copy does not promise.
    QByteArray leagueBytes;
    QFile league(leagueTemp);
    if (league.open(QIODevice::ReadOnly))
        leagueBytes = league.readAll();
    const bool read = !leagueBytes.isEmpty() && leagueBytes.size() == league.size();
    league.close();
    const NewFileInstall copied = read ? DemoReplacement::WritePart(o.folder, S("Database/Vespra.mdb"), leagueBytes)
                                       : NewFileInstall{NewFileInstall::Failed, {}, 0, EIO};
    leagueBytes.clear();
    // A new file written under its waiting name is all it needs there, its folder synced or not:
    // its name reaches the disk with the replacement's, which syncs every folder it renames in.
    if (copied.state == NewFileInstall::Kept)
        return failLeaving(DemoReplacement::PartTakenText(copyPath, copied));
    if (!copied.written()) {
        return failLeaving(S("Impossible de copier le fichier ligue vers %1 (%2). %3, puis réessayez.")
                        .arg(QDir::toNativeSeparators(copyPath), SaveFileErrorText(copied.error), SaveFileAdvice(copied.error)));
    }
    const QString line = QStringLiteral("@@@%1@@@%2@@@%3@@@%4@@@%5@@@False@@@True@@@")
                             .arg(o.team, o.email, o.firstTurn ? QStringLiteral("True") : QStringLiteral("False"),
                                  maker.leagueIdent(), maker.turnId());
    const NewFileInstall identified =
        DemoReplacement::WritePart(o.folder, root.relativeFilePath(identityPath), FileScramble(*EncodeCp1252(line)) + QByteArrayLiteral("\r\n"));
    if (identified.state == NewFileInstall::Kept)
        return failLeaving(DemoReplacement::PartTakenText(identityPath, identified));
    if (!identified.written()) {
        return failLeaving(S("Impossible d'écrire le fichier d'identité %1 (%2). %3, puis réessayez.")
                        .arg(QDir::toNativeSeparators(identityPath), SaveFileErrorText(identified.error),
                             SaveFileAdvice(identified.error)));
    }
    // The pictures are no part of the league: drawn before it replaces the old one, so that a
    // failure here leaves the old league whole.
    QString pictureError;
    if (!WriteDemoPictures(o.folder, maker.userCoaches(), &pictureError))
        return failLeaving(pictureError);
    const QString replaced = replacement.replace();
    if (!replaced.isEmpty())
        return failLeaving(replaced);
    // Nothing of the replacement waits any more: a waiting name that stays is told, for the run
    // made its league.
    held.clear();
    const QString left = removeTemps();
    noted();
    if (!left.isEmpty() && told)
        *told += (told->isEmpty() ? QString() : QStringLiteral("\n")) + left;
    return true;
}
