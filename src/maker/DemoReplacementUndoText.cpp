#include "maker/DemoReplacement.h"

#include "maker/DemoReplacementKit.h"
#include "maker/DemoStandingText.h"
#include "platform/FileLayer.h"
#include "platform/FrenchList.h"
#include "platform/SaveFile.h"

#include <QStringList>

#include <cerrno>
#include <vector>

// What an undo or a finish of a replacement says, in French, of what stayed: the names that stuck,
// a folder not synced, what another put at a name, the old files lost.

namespace {

// The paths of `paths` the message `said` does not name yet, each quoted.
QStringList replacementUndoUnsaid(const QStringList& paths, const QString& said)
{
    QStringList unsaid;
    for (const QString& path : paths) {
        const QString quoted = QStringLiteral("« %1 »").arg(demo::replacement::Shown(path));
        if (!said.contains(quoted) && !unsaid.contains(quoted))
            unsaid << quoted;
    }
    return unsaid;
}

}  // namespace

namespace demo {

// Entries that took the second names of old files, left as they stand, in French; empty when none.
QString DemoReplacement::othersAsideText(const QStringList& othersAside)
{
    QStringList shown;
    for (const QString& backup : othersAside)
        shown << QStringLiteral("« %1 »").arg(replacement::Shown(backup));
    if (shown.isEmpty())
        return {};
    return (shown.size() == 1
                ? QStringLiteral("%1 a pris, pendant le remplacement, le nom que le créateur de ligues donnait à l'ancien "
                                 "fichier qu'il mettait de côté, mais ce n'est pas cet ancien fichier : le créateur de "
                                 "ligues le laisse tel quel.")
                : QStringLiteral("%1 ont pris, pendant le remplacement, les noms que le créateur de ligues donnait aux "
                                 "anciens fichiers qu'il mettait de côté, mais ce ne sont pas ces anciens fichiers : le "
                                 "créateur de ligues les laisse tels quels."))
        .arg(FrenchList(shown));
}

// What another put at the names of the replacement's files, left as it stands, in French: each
// not named in `said` yet, with what to do; empty when none is left to name.
QString DemoReplacement::othersAtNamesText(const QStringList& others, const QString& said)
{
    QStringList unsaid = replacementUndoUnsaid(others, said);
    if (unsaid.isEmpty())
        return {};
    QStringList shown;
    for (const QString& path : others) {
        const QString quoted = QStringLiteral("« %1 »").arg(replacement::Shown(path));
        if (unsaid.contains(quoted)) {
            const FileLook found = LookAtName(path);
            shown << (found.found() ? QStringLiteral("%1 (%2)").arg(quoted, DemoStandingText(found.st.st_mode)) : quoted);
        }
        unsaid.removeAll(quoted);
    }
    return (shown.size() == 1
                ? QStringLiteral(" %1 a pris entre-temps le nom d'un fichier de la ligue : le créateur de ligues le laisse "
                                 "tel quel. Déplacez-le, puis réessayez.")
                : QStringLiteral(" %1 ont pris entre-temps les noms de fichiers de la ligue : le créateur de ligues les "
                                 "laisse tels quels. Déplacez-les, puis réessayez."))
        .arg(FrenchListCut(shown, 6));
}

// What stood in the way, in French, a sentence for each kind of failure: the names that could not
// be given back or removed, each with the system's error and what to do.
QString DemoReplacement::stuckText(const std::vector<Stuck>& stuck)
{
    QStringList sentences;
    for (size_t i = 0; i < stuck.size();) {
        // The names that stuck alike, in a row: one sentence.
        size_t j = i;
        QStringList paths;
        while (j < stuck.size() && stuck[j].error == stuck[i].error && stuck[j].to.isEmpty() == stuck[i].to.isEmpty()) {
            paths << stuck[j].path;
            ++j;
        }
        const int error = stuck[i].error;
        // Another's file at the name is named apart, with what to do.
        const QString why = error == EEXIST ? replacement::AnotherText() : FileNamingErrorText(error);
        const QString advice = error == EEXIST ? QString() : QLatin1Char(' ') + SaveFileAdvice(error) + QLatin1Char('.');
        if (!stuck[i].to.isEmpty()) {
            for (size_t k = i; k < j; ++k)
                sentences << QStringLiteral("« %1 » n'a pas pu reprendre le nom « %2 » (%3).")
                                 .arg(replacement::Shown(stuck[k].path), replacement::Shown(stuck[k].to), why);
            sentences.last() += advice;
        } else {
            sentences << (paths.size() == 1 ? QStringLiteral("%1 n'a pas pu être retiré (%2).%3")
                                            : QStringLiteral("%1 n'ont pas pu être retirés (%2).%3"))
                             .arg(replacement::QuotedList(paths), why, advice);
        }
        i = j;
    }
    return sentences.join(QLatin1Char(' '));
}

QString DemoReplacement::folderText(const FolderFault& fault)
{
    return QStringLiteral("Le dossier « %1 » n'a pas pu être synchronisé sur le disque (%2). %3.")
        .arg(replacement::Shown(fault.folder), SaveFileErrorText(fault.error), SaveFileAdvice(fault.error));
}

// What an undo left, in French: the old files that did not get their names back, the names of the
// replacement's own that stay, a folder that could not be synced, what another put at a name.
QString DemoReplacement::replacedText(const QStringList& replaced)
{
    if (replaced.isEmpty())
        return {};
    QStringList shown;
    for (const QString& path : replaced) {
        const FileLook found = LookAtName(path);
        shown << (found.found() ? QStringLiteral("« %1 » (%2)").arg(replacement::Shown(path), DemoStandingText(found.st.st_mode))
                                : QStringLiteral("« %1 »").arg(replacement::Shown(path)));
    }
    return (shown.size() == 1
                ? QStringLiteral(" %1 a pris la place de l'ancien fichier avant que le créateur de ligues ne le mette de "
                                 "côté : le créateur de ligues le laisse tel quel, et l'annulation s'achèvera une fois ce "
                                 "fichier déplacé.")
                : QStringLiteral(" %1 ont pris la place des anciens fichiers avant que le créateur de ligues ne les mette "
                                 "de côté : le créateur de ligues les laisse tels quels, et l'annulation s'achèvera une "
                                 "fois ces fichiers déplacés."))
        .arg(FrenchListCut(shown, 6));
}

QString DemoReplacement::lostText(const QStringList& lost)
{
    if (lost.isEmpty())
        return {};
    QStringList shown;
    for (const QString& path : lost)
        shown << QStringLiteral("« %1 »").arg(replacement::Shown(path));
    return (shown.size() == 1 ? QStringLiteral(" L'ancien fichier %1 avait été remplacé par un autre programme avant que le "
                                               "créateur de ligues ne le mette de côté : il n'a pas pu être remis en place.")
                              : QStringLiteral(" Les anciens fichiers %1 avaient été remplacés par un autre programme avant "
                                               "que le créateur de ligues ne les mette de côté : ils n'ont pas pu être "
                                               "remis en place."))
        .arg(FrenchListCut(shown, 6));
}

QString DemoReplacement::newTakenText(const QStringList& taken) const
{
    QStringList shown;
    for (const QString& path : taken) {
        const FileLook found = LookAtName(path);
        shown << (found.found() ? QStringLiteral("« %1 » (%2)").arg(replacement::Shown(path), DemoStandingText(found.st.st_mode))
                                : QStringLiteral("« %1 »").arg(replacement::Shown(path)));
    }
    return (shown.size() == 1
                ? QStringLiteral("%1 a pris entre-temps la place du nouveau fichier que le créateur de ligues venait de "
                                 "mettre sous ce nom : la nouvelle ligue n'est pas en place, et le créateur de ligues le "
                                 "laisse tel quel.")
                : QStringLiteral("%1 ont pris entre-temps la place des nouveaux fichiers que le créateur de ligues venait "
                                 "de mettre sous ces noms : la nouvelle ligue n'est pas en place, et le créateur de ligues "
                                 "les laisse tels quels."))
               .arg(FrenchListCut(shown, 6))
           + QStringLiteral(" Déplacez-%1, puis relancez le créateur de ligues sur le dossier « %2 » : il annulera le "
                            "remplacement que décrit le fichier %3 ; d'ici là, le bureau du DG n'ouvre pas cette ligue.")
                 .arg(shown.size() == 1 ? QStringLiteral("le") : QStringLiteral("les"), replacement::Shown(m_folder),
                      replacement::Shown(m_record));
}

QString DemoReplacement::recordTakenText() const
{
    const FileLook found = LookAtName(m_record);
    return QStringLiteral("« %1 »%2 a pris entre-temps le nom du relevé du remplacement, que le créateur de ligues "
                          "retirait : il le laisse tel quel. Déplacez-le : d'ici là, le bureau du DG n'ouvre pas cette "
                          "ligue.")
        .arg(replacement::Shown(m_record),
             found.found() ? QStringLiteral(" (%1)").arg(DemoStandingText(found.st.st_mode)) : QString());
}

QString DemoReplacement::undoneText(const Undone& undone) const
{
    QStringList said;
    if (!undone.notBack.empty())
        said << stuckText(undone.notBack);
    if (!undone.stuck.empty())
        said << stuckText(undone.stuck);
    if (!undone.waiting.empty())
        said << stuckText(undone.waiting);
    if (undone.folder)
        said << folderText(undone.folder);
    return said.join(QLatin1Char(' ')) + othersAtNamesText(undone.others, QString()) + replacedText(undone.replaced);
}

// What an undo says after the message of what stopped the replacement, `said`: nothing when it
// left nothing that message does not name. Old files are spoken of only where there were some.
QString DemoReplacement::undoLeft(const Undone& undone, const QString& said) const
{
    const bool old = anyOld();
    if (!undone.refused.isEmpty() && !m_unread.path.isEmpty())
        return (old ? QStringLiteral(" Les anciens fichiers n'ont pas été remis en place, car %1.")
                    : QStringLiteral(" Le remplacement n'a pas pu être annulé, car %1."))
                   .arg(unreadText())
               + QStringLiteral(" Vérifiez le disque.") + runAgain();
    if (!undone.refused.isEmpty())
        return (old ? QStringLiteral(" Les anciens fichiers n'ont pas été remis en place : le fichier %1 %2.")
                    : QStringLiteral(" Le remplacement n'a pas pu être annulé : le fichier %1 %2."))
                   .arg(replacement::Shown(m_record), undone.refused)
               + runAgain();
    QString text;
    if (!undone.notBack.empty())
        text += QStringLiteral(" Les anciens fichiers n'ont pas tous pu reprendre leur nom : ") + stuckText(undone.notBack);
    const QString namesBack = old && undone.notBack.empty() ? QStringLiteral(" Les anciens fichiers ont repris leur nom, mais ")
                                                           : QStringLiteral(" ");
    if (!undone.stuck.empty())
        text += namesBack + stuckText(undone.stuck);
    if (undone.folder) {
        const QString folder = folderText(undone.folder);
        text += undone.stuck.empty() && old && undone.notBack.empty() ? namesBack + folder.left(1).toLower() + folder.mid(1)
                                                                      : QLatin1Char(' ') + folder;
    }
    text += othersAtNamesText(undone.others, said) + replacedText(undone.replaced) + lostText(undone.lost);
    if (m_recordTaken)
        text += QLatin1Char(' ') + recordTakenText();
    return undone.done() ? text : text + runAgain();
}

}  // namespace demo
