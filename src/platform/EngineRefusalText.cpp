/*
 * Turns a refusal of the league engine into the French sentence shown to the user.
 * EngineRefusalText first prepares the refused file's name in its grammatical forms through
 * engineOpenNamed, then picks a message by the refusal's reason. Links go to one of two helpers
 * when what they lead to may matter to the league, and a failed read goes to LeagueUnreadText,
 * which also takes plain paths with no refusal at hand. No state is kept between calls: each text
 * is built from the arguments.
 */
#include "platform/EngineOpen.h"

#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"
#include "platform/SaveFile.h"

#include <QFile>

#include <sys/stat.h>

// The engine's refusals in French, for the manager: what stands at the name, that it is left as it
// stands, and what to do.

namespace {

// Whether the engine named a journal: its names end so.
bool engineTextJournalName(const QString& path) { return path.endsWith(QStringLiteral("-journal")); }

// A file named in a sentence: as its subject ("Le journal « … »"), its object ("le journal « … »")
// or in its form after "de" ("du journal « … »").
struct EngineNamed {
    QString subject;
    QString object;
    QString afterDe;
    // The path as given, not passed through ShownPath, for the messages that word it another way
    // or ask for the advice on an error.
    QString path;
};
// The noun the sentence uses. engineOpenNamed takes League from the refusal's flag, while
// LeagueUnreadText finds it by comparing the path with the journal's.
enum class EngineNamedKind { League, Journal, File };
// Builds the three forms whole because French joins "de" and "le" into "du": putting "de" before
// the object form would read "de le journal".
EngineNamed engineNamed(const QString& path, EngineNamedKind kind)
{
    const QString shown = ShownPath(path);
    switch (kind) {
    case EngineNamedKind::League:
        return {QStringLiteral("Le fichier ligue « %1 »").arg(shown), QStringLiteral("le fichier ligue « %1 »").arg(shown),
                QStringLiteral("du fichier ligue « %1 »").arg(shown), path};
    case EngineNamedKind::Journal:
        return {QStringLiteral("Le journal « %1 »").arg(shown), QStringLiteral("le journal « %1 »").arg(shown),
                QStringLiteral("du journal « %1 »").arg(shown), path};
    // Leaves the switch for the return below, which thus also names a kind outside the enum.
    case EngineNamedKind::File: break;
    }
    return {QStringLiteral("Le fichier « %1 »").arg(shown), QStringLiteral("le fichier « %1 »").arg(shown),
            QStringLiteral("du fichier « %1 »").arg(shown), path};
}
// The league flag is tested before the name's ending: a league file that is itself called
// "x-journal" is still spoken of as a league file.
EngineNamed engineOpenNamed(const EngineRefusal& refusal)
{
    // The refusal holds the name as the file system's bytes; decodeName makes the QString that the
    // text functions take.
    const QString path = QFile::decodeName(QByteArray::fromStdString(refusal.name));
    if (refusal.league)
        return engineNamed(path, EngineNamedKind::League);
    return engineNamed(path, engineTextJournalName(path) ? EngineNamedKind::Journal : EngineNamedKind::File);
}

// A link at the journal's name that leads to a crash's journal: that journal is what the league
// needs played back, so the advice is to put it at the name, never to remove the link alone.
QString engineOpenLinkToTransactionText(const EngineRefusal& refusal, const EngineNamed& named)
{
    const QString to = ShownPath(QFile::decodeName(QByteArray::fromStdString(refusal.leadsTo)));
    // All three values go in through one arg() call, which fills the places in a single pass: a
    // file name that itself holds "%3" stays as it is, where chained calls would fill it too. %2
    // stands twice and both places get the link's target.
    return QStringLiteral("Un lien se trouve à la place %1 et mène à « %2 », un journal qui contient une transaction "
                          "inachevée, laissée par un arrêt brutal : le moteur des ligues n'ouvre aucun fichier à "
                          "travers un lien à son nom, et laisse le lien et ce journal tels quels. Ne retirez pas le "
                          "lien seul : mettez à sa place le fichier « %2 » lui-même (déplacez-le au nom « %3 »), puis "
                          "réessayez.")
        .arg(named.afterDe, to, ShownPath(named.path));
}

// A link at the journal's name that leads to a file the disk could not look at or read: it may be
// the journal the league needs played back, so the link is never to be removed on that reading.
QString engineOpenLinkUnreadText(const EngineRefusal& refusal, const EngineNamed& named)
{
    const QString to = ShownPath(QFile::decodeName(QByteArray::fromStdString(refusal.leadsTo)));
    // %3 follows "lire" with no space, so the cause has to bring its own separator. %4 completes
    // "le moteur des ligues" and depends on whether the engine was removing or opening.
    return QStringLiteral("Un lien se trouve à la place %1 et mène à « %2 », que le disque n'a pas pu lire%3 : le "
                          "moteur des ligues %4, n'a rien jugé sur cette lecture, et laisse le lien et ce fichier tels "
                          "quels. Ne retirez pas le lien : ce fichier peut être le journal d'une transaction inachevée. "
                          "Vérifiez le disque, puis réessayez.")
        .arg(named.afterDe, to, DiskUnreadCause(refusal.leadsToUnread),
             refusal.removal ? QStringLiteral("ne retire que ses propres fichiers")
                             : QStringLiteral("n'ouvre aucun fichier à travers un lien à son nom"));
}

}  // namespace

// Gives an empty string for Why::None, so an empty text means there is nothing to tell. The switch
// has no default: a compiler that warns on switches can then point at a reason added without its
// sentence.
QString EngineRefusalText(const EngineRefusal& refusal)
{
    const EngineNamed named = engineOpenNamed(refusal);
    // Read in the NotAFile sentence before "que ses propres fichiers": "ne retire que" for a
    // removal, "n'ouvre que" for an opening.
    const QString act = refusal.removal ? QStringLiteral("ne retire") : QStringLiteral("n'ouvre");
    switch (refusal.why) {
    case EngineRefusal::Why::None: return QString();
    case EngineRefusal::Why::System:
        // ELOOP is what an open that refuses links answers for a link at the name. The order of
        // the three tests matters: the last text tells the user to take the link away, which would
        // be wrong advice while the link leads to an unfinished transaction or to a file that
        // could not be read.
        if (refusal.error == ELOOP && refusal.leadsToUnread)
            return engineOpenLinkUnreadText(refusal, named);
        if (refusal.error == ELOOP && refusal.leadsToTransaction)
            return engineOpenLinkToTransactionText(refusal, named);
        if (refusal.error == ELOOP)
            return QStringLiteral("Un lien se trouve à la place %1 : le moteur des ligues n'ouvre aucun fichier à travers "
                                  "un lien à son nom. Le lien est laissé tel quel ; retirez-le, puis réessayez.")
                .arg(named.afterDe);
        // Any other system error: the cause goes in brackets and the advice opens the next
        // sentence, both chosen from the same error and path.
        return QStringLiteral("%1 ne peut pas être ouvert (%2). %3, puis réessayez.")
            .arg(named.subject, SaveFileErrorText(refusal.error, named.path), SaveFileAdvice(refusal.error, named.path));
    case EngineRefusal::Why::NotHeld:
        return QStringLiteral("%1 n'est plus le fichier réservé à son ouverture : un autre fichier a pris son nom "
                              "entre-temps. Le moteur des ligues n'y écrit rien et le laisse tel quel. Vérifiez "
                              "qu'aucun autre programme ne travaille dans ce dossier, puis réessayez.")
            .arg(named.subject);
    // The count includes the name refused: with links at 2, the text says "2 noms en tout" and one
    // other name keeps the contents once this one is removed.
    case EngineRefusal::Why::OtherNames:
        return QStringLiteral("%1 porte aussi un autre nom (%2 noms en tout) : le moteur des ligues n'ouvre pas un "
                              "fichier qui porte un autre nom que le sien, et le laisse tel quel. Retirez ce nom de ce "
                              "dossier (le fichier reste sous son autre nom), puis réessayez.")
            .arg(named.subject, QString::number(refusal.links));
    case EngineRefusal::Why::Changed:
        return QStringLiteral("%1 a changé pendant que le moteur des ligues l'ouvrait : un autre programme l'a remplacé "
                              "ou modifié. Le moteur des ligues n'y écrit rien et laisse tel quel ce qui se trouve à ce "
                              "nom. Vérifiez qu'aucun autre programme ne travaille dans ce dossier, puis réessayez.")
            .arg(named.subject);
    case EngineRefusal::Why::HoldsTransaction:
        // Whether the transaction is this league's is the opening's to judge: a new opening plays
        // it back, or sets it aside, and the league stays whole either way.
        return QStringLiteral("%1 contient une transaction inachevée, laissée par un arrêt brutal : le moteur des ligues "
                              "ne l'écrase pas et le laisse tel quel. Quittez le programme, puis ouvrez de nouveau la "
                              "ligue : la transaction y sera rejouée si elle est la sienne, ou mise de côté sinon.")
            .arg(named.subject);
    // Says "Le fichier" outright instead of using named.subject, which would say "Le journal" for
    // a name ending in "-journal" and so contradict the rest of the sentence.
    case EngineRefusal::Why::Foreign:
        return QStringLiteral("Le fichier « %1 » porte le nom d'un fichier du moteur des ligues, mais n'en vient pas : "
                              "le moteur n'y écrit rien, ne le retire pas et le laisse tel quel. Déplacez ce fichier "
                              "hors de ce dossier, puis réessayez.")
            .arg(ShownPath(named.path));
    case EngineRefusal::Why::Taken:
        return QStringLiteral("Le nom du journal « %1 » a été pris pendant que la ligue était ouverte : ce qui s'y "
                              "trouve maintenant (%2) n'est pas le journal du moteur des ligues, qui n'y écrit rien. "
                              "La modification demandée n'a rien écrit dans la ligue. Déplacez ce qui se trouve à ce nom hors de ce dossier, puis réessayez.")
            .arg(ShownPath(named.path), S_ISREG(refusal.mode) ? QStringLiteral("c'est un fichier") : FileKindText(refusal.mode));
    // The advice is to bring back the whole journal or another copy of the league, not to remove
    // the journal: its records are what undoes the unfinished change.
    case EngineRefusal::Why::CutShort:
        return QStringLiteral("Le journal « %1 », laissé par un arrêt brutal du programme, est incomplet : ses "
                              "enregistrements s'arrêtent avant la fin de la modification qu'il doit défaire (une "
                              "copie interrompue ou un disque plein l'a coupé). Rejoué en partie, il laisserait la "
                              "ligue à moitié modifiée : le moteur des ligues ne le rejoue pas, et laisse la ligue et "
                              "ce journal tels quels. Remettez à sa place le journal entier (depuis le dossier d'où "
                              "celui-ci a été copié), ou la dernière copie du fichier ligue envoyée par votre "
                              "commissaire, puis réessayez.")
            .arg(ShownPath(named.path));
    // The same path goes in as the unread file and as the journal, so the text ends with "ce
    // journal". For "a.db-journal", the league test compares "a.db-journal-journal" and fails, and
    // the ending then makes it a journal.
    case EngineRefusal::Why::Unread:
        return LeagueUnreadText(named.path, refusal.error, named.path);
    // Here the link is known from the mode instead of from ELOOP, and the tests keep the order of
    // the System case for the same reason: the advice to remove the link comes last.
    case EngineRefusal::Why::NotAFile:
        if (S_ISLNK(refusal.mode) && refusal.leadsToUnread)
            return engineOpenLinkUnreadText(refusal, named);
        if (S_ISLNK(refusal.mode) && refusal.leadsToTransaction)
            return engineOpenLinkToTransactionText(refusal, named);
        if (S_ISLNK(refusal.mode))
            return QStringLiteral("Un lien se trouve à la place %1 : le moteur des ligues %2. Le lien est laissé tel "
                                  "quel ; retirez-le, puis réessayez.")
                .arg(named.afterDe, refusal.removal ? QStringLiteral("ne retire que ses propres fichiers")
                                                  : QStringLiteral("n'ouvre aucun fichier à travers un lien à son nom"));
        return QStringLiteral("%1 n'est pas un fichier ordinaire (%2) : le moteur des ligues %3 que ses propres "
                              "fichiers, et le laisse tel quel. Retirez-le, puis réessayez.")
            .arg(named.subject, FileKindText(refusal.mode), act);
    }
    return QString();
}

// Also serves callers that have two paths and no refusal: `unread` is the file the disk failed on,
// `journal` the one whose fate the sentence tells.
QString LeagueUnreadText(const QString& unread, int error, const QString& journal)
{
    // With the journal "a.db-journal", an unread "a.db" is the league, "a.db-journal" the journal
    // and "b" a plain file. The league test comes first, so a league called "x-journal" with the
    // journal "x-journal-journal" keeps its noun.
    const EngineNamedKind kind = unread + QStringLiteral("-journal") == journal ? EngineNamedKind::League
                                 : engineTextJournalName(unread)                ? EngineNamedKind::Journal
                                                                                : EngineNamedKind::File;
    const EngineNamed named = engineNamed(unread, kind);
    // When the unread file is the journal, the sentence has named it already and "ce journal" is
    // enough; otherwise the journal is named here for the first time.
    const QString left = unread == journal
                             ? QStringLiteral("ce journal n'a été ni rejoué, ni retiré, ni mis de côté")
                             : QStringLiteral("le journal « %1 » n'a été ni rejoué, ni retiré, ni mis de côté").arg(ShownPath(journal));
    return QStringLiteral("Le disque n'a pas pu lire %1%2 : rien n'a été jugé sur cette lecture ; %3, et la ligue et ce "
                          "journal restent tels quels. Vérifiez le disque, puis réessayez.")
        .arg(named.object, DiskUnreadCause(error), left);
}
