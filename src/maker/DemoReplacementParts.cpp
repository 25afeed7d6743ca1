#include "maker/DemoReplacement.h"

#include "maker/DemoProgramFolder.h"
#include "maker/DemoReplacementKit.h"
#include "maker/DemoWaitingRecord.h"
#include "maker/DemoWaitingWritten.h"
#include "platform/FrenchList.h"
#include "platform/FileLayer.h"
#include "platform/SafeFileName.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>

// What the replacement finds and removes at the waiting names of its new files and of their
// engine's journals: the maker's own, and what others put there.

namespace {

// Removes a waiting name of this run's: only the very file it noted there (a second name given to
// it elsewhere keeps it for whoever gave it). 0 when nothing of the run's stays; else the system's
// error.
int partsRemove(const QString& path)
{
    const FileLook found = LookAtName(path);
    if (!found.found())
        return found.error == ENOENT || found.error == ENOTDIR ? 0 : found.error;
    if (!IsDemoWaitingWritten(path, found))
        return 0;
    if (const FileRemoval removal = RemoveFileIfSame(path, found.id); removal.state == FileRemoval::Failed)
        return removal.error;
    return 0;
}

}  // namespace

namespace demo {

QString DemoReplacement::removeParts() const
{
    // Every file's, those that go included: a run for another club wrote its identity file's.
    std::vector<Stuck> stuck;
    for (const DemoReplacedFile& f : m_files)
        for (const QString& suffix : {QString(), QStringLiteral("-journal")}) {
            const QString path = DemoWaitingPath(QDir(m_folder).filePath(f.path)) + suffix;
            if (const int error = partsRemove(path))
                stuck.push_back({path, QString(), error});
        }
    if (stuck.empty())
        return {};
    // Noted in the run's record, which stays for them.
    const QString record = ShownPath(QDir(m_folder).filePath(DemoWaitingRecord::FileName()));
    return stuckText(stuck)
           + (stuck.size() == 1 ? QStringLiteral(" Le fichier %1 le désigne au prochain créateur de ligues, qui le retirera "
                                                 "une fois cela fait.")
                                : QStringLiteral(" Le fichier %1 les désigne au prochain créateur de ligues, qui les "
                                                 "retirera une fois cela fait."))
                 .arg(record);
}

// What stands at the waiting names the replacement looks at, none of it a file this run noted as
// its own, with what each is: those of the files it writes and the league's waiting journal, or
// every name a clean-up goes through (each file's and its journal's, those of the files that go
// included).
std::vector<std::pair<QString, mode_t>> DemoReplacement::waitingNamesTaken(WaitingNames which) const
{
    QStringList names;
    for (const DemoReplacedFile& f : m_files) {
        const QString waiting = DemoWaitingPath(QDir(m_folder).filePath(f.path));
        if (which == WaitingNames::Every)
            names << waiting << waiting + QStringLiteral("-journal");
        else if (!f.removed)
            names << waiting;
    }
    // The league comes first: the engine writes its journal beside it.
    if (which == WaitingNames::Written)
        names.insert(1, names.front() + QStringLiteral("-journal"));
    std::vector<std::pair<QString, mode_t>> taken;
    for (const QString& path : names) {
        if (const FileLook found = LookAtName(path); found.found() && !IsDemoWaitingWritten(path, found))
            taken.emplace_back(path, found.st.st_mode);
    }
    return taken;
}

QString DemoReplacement::partsLeftInTheWay(const QString& said) const
{
    QStringList shown;
    for (const auto& [path, mode] : waitingNamesTaken(WaitingNames::Every))
        if (const QString quoted = QStringLiteral("« %1 »").arg(ShownPath(path)); !said.contains(quoted))
            shown << QStringLiteral("%1 (%2)").arg(quoted, DemoStandingText(mode));
    if (shown.isEmpty())
        return {};
    return (shown.size() == 1
                ? QStringLiteral("%1 porte un nom que le créateur de ligues réserve à ses fichiers en cours d'écriture, "
                                 "mais ce n'en est pas un : le créateur de ligues le laisse tel quel. Déplacez-le avant "
                                 "de relancer le créateur de ligues sur ce dossier.")
                : QStringLiteral("%1 portent des noms que le créateur de ligues réserve à ses fichiers en cours "
                                 "d'écriture, mais ce n'en sont pas : le créateur de ligues les laisse tels quels. "
                                 "Déplacez-les avant de relancer le créateur de ligues sur ce dossier."))
        .arg(FrenchListCut(shown, 6));
}

QString DemoReplacement::partsInTheWay() const
{
    const auto taken = waitingNamesTaken(WaitingNames::Written);
    if (taken.empty())
        return {};
    if (taken.size() == 1)
        return DemoWaitingNameTakenText(taken[0].first, taken[0].second);
    // All told at once: the manager moves them in one go.
    QStringList shown;
    for (const auto& [path, mode] : taken)
        shown << QStringLiteral("« %1 » (%2)").arg(ShownPath(path), DemoStandingText(mode));
    return QStringLiteral("%1 portent des noms que le créateur de ligues réserve à ses fichiers en cours d'écriture, mais "
                          "ce n'en sont pas : le créateur de ligues n'y touche pas. Déplacez-les, puis réessayez.")
        .arg(FrenchList(shown));
}

}  // namespace demo
