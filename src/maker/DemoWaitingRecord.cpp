#include "maker/DemoWaitingRecord.h"

#include "data/LeagueSchema.h"
#include "maker/DemoFreeName.h"
#include "maker/DemoReplacement.h"
#include "maker/DemoWaitingFiles.h"
#include "platform/FrenchList.h"
#include "platform/EngineOpen.h"
#include "platform/FileLayer.h"
#include "platform/LeagueLockFile.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStringDecoder>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <limits>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kWaitingRecordTitle = QStringLiteral("Fichiers en attente du créateur de ligues");
const QString kWaitingRecordProcess = QStringLiteral("Processus ");
const QString kWaitingRecordLeague = QStringLiteral("Ligue ");
const QString kWaitingRecordTeam = QStringLiteral("Club ");
constexpr qint64 kWaitingRecordMaxBytes = 64 * 1024;

// The runs of this process under way, each by its number: a record of this process whose run is
// not among them was written by a run that has ended.
QMutex& waitingRecordRunsLock()
{
    static auto* lock = new QMutex;
    return *lock;
}
std::set<quint64>& waitingRecordRuns()
{
    static auto* runs = new std::set<quint64>;
    return *runs;
}
std::atomic<quint64> waitingRecordLastRun{0};
thread_local demo::DemoWaitingRecord* waitingRecordCurrent = nullptr;

QByteArray waitingRecordLine(const QString& relative, const DemoWrittenFile& file)
{
    return QStringLiteral("%1:%2:%3 %4\n").arg(file.device).arg(file.inode).arg(file.birth).arg(relative).toUtf8();
}

// A number of the record, as the maker writes it; a signed one no larger than the maker writes.
std::optional<qint64> waitingRecordNumber(const QString& text)
{
    const std::optional<quint64> n = demo::DemoRecordNumber(text);
    return n && *n <= quint64(std::numeric_limits<qint64>::max()) ? std::optional<qint64>(qint64(*n)) : std::nullopt;
}

// A record read back: who wrote it, and what it notes, each path relative to the program folder.
struct WaitingRecordRead {
    ProcessMark mark;
    quint64 run = 0;
    QString leagueName;
    QString team;
    std::vector<std::pair<QString, DemoWrittenFile>> noted;
};

// The record's text checked line by line: the record, or why not as what follows its name.
std::optional<WaitingRecordRead> waitingRecordParse(const QByteArray& bytes, QString* why)
{
    // A line cut short by a kill or a power cut as it was added notes a file that never had its
    // name (a file is named only once its line is on the disk whole): it is no line of the record.
    const qsizetype whole = bytes.lastIndexOf('\n') + 1;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes.left(whole));
    if (decoder.hasError() || text.isEmpty() || (whole < bytes.size() && text.count(QLatin1Char('\n')) < 4)) {
        *why = QStringLiteral("n'a pas la forme que le créateur de ligues lui donne");
        return std::nullopt;
    }
    const QStringList lines = text.chopped(1).split(QLatin1Char('\n'));
    auto bad = [&](qsizetype i) {
        *why = QStringLiteral("ne se lit pas à sa ligne %1 (« %2 »)").arg(i + 1).arg(ShownName(lines.value(i)));
        return std::nullopt;
    };
    if (lines.size() < 4 || lines[0] != kWaitingRecordTitle)
        return bad(0);
    const QStringList process = lines[1].mid(kWaitingRecordProcess.size()).split(QLatin1Char(' '));
    WaitingRecordRead read;
    if (!lines[1].startsWith(kWaitingRecordProcess) || process.size() != 4)
        return bad(1);
    const auto pid = waitingRecordNumber(process[0]), run = waitingRecordNumber(process[3]);
    const auto start = process[1] == QLatin1String("-") ? std::optional<qint64>(-1) : waitingRecordNumber(process[1]);
    if (!pid || !start || !run || (process[2] != QLatin1String("-") && process[2].size() != 12))
        return bad(1);
    read.mark = {*pid, *start, process[2] == QLatin1String("-") ? QByteArray() : process[2].toLatin1()};
    read.run = quint64(*run);
    const QString league = lines[2].mid(kWaitingRecordLeague.size()), team = lines[3].mid(kWaitingRecordTeam.size());
    if (!lines[2].startsWith(kWaitingRecordLeague) || !IsSafeFileNamePart(league))
        return bad(2);
    if (!lines[3].startsWith(kWaitingRecordTeam) || !TeamKeys().contains(team))
        return bad(3);
    read.leagueName = league;
    read.team = team;
    const QStringList names = demo::DemoWaitingRecord::Names(league, team);
    for (qsizetype i = 4; i < lines.size(); ++i) {
        const QString identity = lines[i].section(QLatin1Char(' '), 0, 0), relative = lines[i].section(QLatin1Char(' '), 1);
        const QStringList parts = identity.split(QLatin1Char(':'));
        if (parts.size() != 3 || !names.contains(relative))
            return bad(i);
        const auto device = waitingRecordNumber(parts[0]), inode = waitingRecordNumber(parts[1]),
                   birth = waitingRecordNumber(parts[2]);
        if (!device || !inode || !birth)
            return bad(i);
        read.noted.push_back({relative, {quint64(*device), quint64(*inode), *birth}});
    }
    return read;
}

// Whether the run that wrote a record has ended: its process gone, or a process of another boot
// or another computer (which held the folder's lock file while it ran, as this run holds it now),
// or this very process, whose run is no more under way.
bool waitingRecordRunEnded(const WaitingRecordRead& read)
{
    const ProcessMark own = ThisProcessMark();
    if (read.mark.pid == own.pid && read.mark.start == own.start && read.mark.system == own.system) {
        const QMutexLocker locked(&waitingRecordRunsLock());
        return !waitingRecordRuns().count(read.run);
    }
    if (read.mark.system != own.system)
        return true;
    return ProcessMarkGone(read.mark);
}

// The program folder that could not be synced after the record took or lost its name, in French.
QString waitingRecordFolderNotSynced(const QString& folder, int error)
{
    return QStringLiteral("Le dossier « %1 » n'a pas pu être synchronisé sur le disque (%2). %3, puis réessayez.")
        .arg(ShownPath(folder), SaveFileSyncErrorText(error), SaveFileAdvice(error));
}

// A record removed whose folder could not be synced after, in French: a power cut could bring it
// back, and the next run then removes it.
QString waitingRecordRemovalNotSynced(const QString& path, const QString& folder, int error)
{
    return QStringLiteral("Le fichier %1 a été retiré, mais le dossier « %2 » n'a pas pu être synchronisé sur le disque "
                          "(%3) : une coupure de courant pourrait le faire revenir. %4 : le prochain créateur de ligues "
                          "le retirera alors.")
        .arg(ShownPath(path), ShownPath(folder), SaveFileSyncErrorText(error), SaveFileAdvice(error));
}

// A record that is not followed, in French: `why` follows its name.
QString waitingRecordRefusal(const QString& path, const QString& why)
{
    return QStringLiteral("Le fichier %1 %2 : le créateur de ligues ne retire aucun des fichiers en attente qu'il "
                          "désigne. Vérifiez d'où vient ce fichier, puis retirez-le, ainsi que les fichiers en attente "
                          "(« %3 ») qu'il aurait laissés, et réessayez.")
        .arg(ShownPath(path), why, DemoWaitingSuffix());
}

// The engine's journal beside the waiting league a record notes, when that record does not note
// it: the file at its name when it is a regular file of one name, empty, made no earlier than the
// league (where the disk says when): what the engine makes at its first write, before it writes
// into it, when its run was killed before it could note it. An empty file loses no one's bytes.
std::optional<DemoWrittenFile> waitingRecordUnnotedJournal(const QString& folder, const WaitingRecordRead& read)
{
    const QStringList names = demo::DemoWaitingRecord::Names(read.leagueName, read.team);
    const QString league = names.front(), journal = names.back();
    const auto noted = [&](const QString& relative) {
        return std::find_if(read.noted.begin(), read.noted.end(), [&](const auto& n) { return n.first == relative; });
    };
    const auto leagueNoted = noted(league);
    if (leagueNoted == read.noted.end() || noted(journal) != read.noted.end())
        return std::nullopt;
    const FileLook found = LookAtName(QDir(folder).filePath(journal));
    if (!found.isFile() || found.st.st_nlink != 1 || found.st.st_size != 0)
        return std::nullopt;
    if (found.id.birth != 0 && leagueNoted->second.birth != 0 && found.id.birth < leagueNoted->second.birth)
        return std::nullopt;
    return found.id;
}

// A file an ended run's record has the next run remove: its path relative to the program folder,
// the identity it is removed by, and which of its names allow it.
struct WaitingRecordRemoval {
    QString relative;
    DemoWrittenFile file;
    FileNames names = FileNames::Any;
};

// What a record of an ended run has the next run remove: each file it notes, and the journal the
// engine made beside its waiting league without its run noting it, while it is still of one name.
std::vector<WaitingRecordRemoval> waitingRecordToRemove(const QString& folder, const WaitingRecordRead& read)
{
    std::vector<WaitingRecordRemoval> files;
    for (const auto& [relative, file] : read.noted)
        files.push_back({relative, file});
    if (const std::optional<DemoWrittenFile> journal = waitingRecordUnnotedJournal(folder, read))
        files.push_back({demo::DemoWaitingRecord::Names(read.leagueName, read.team).back(), *journal, FileNames::OneName});
    return files;
}

}  // namespace

namespace demo {

QStringList DemoWaitingRecord::Names(const QString& leagueName, const QString& team)
{
    QStringList names;
    const DemoReplacement replacement(QString(), leagueName, team);
    for (const DemoReplacedFile& f : replacement.files())
        if (!f.removed)
            names << DemoWaitingPath(f.path);
    // The engine's journal beside the waiting league.
    names << names.front() + QStringLiteral("-journal");
    return names;
}

DemoWaitingRecord::DemoWaitingRecord(const QString& folder, const QString& leagueName, const QString& team)
    : m_folder(folder),
      m_path(QDir(folder).filePath(FileName())),
      m_leagueName(leagueName),
      m_team(team),
      m_run(++waitingRecordLastRun),
      m_outer(waitingRecordCurrent)
{
    {
        const QMutexLocker locked(&waitingRecordRunsLock());
        waitingRecordRuns().insert(m_run);
    }
    waitingRecordCurrent = this;
}

DemoWaitingRecord::~DemoWaitingRecord()
{
    if (m_fd >= 0)
        ::close(m_fd);
    waitingRecordCurrent = m_outer;
    const QMutexLocker locked(&waitingRecordRunsLock());
    waitingRecordRuns().erase(m_run);
}

QString DemoWaitingRecord::folderNotSynced(int error) const
{
    return waitingRecordFolderNotSynced(m_folder, error);
}

QString DemoWaitingRecord::refused(int error) const
{
    return QStringLiteral("Impossible d'écrire le fichier %1 (%2). %3, puis réessayez.")
        .arg(ShownPath(m_path), SaveFileErrorText(error, m_path), SaveFileAdvice(error, m_path));
}

// The record made whole before it has its name: unnamed where the disk makes such files, else
// under a temporary name marked with this process (which a later run removes once this one has
// ended). Its name is given where nothing stands, and is on the disk before the first file noted
// takes one.
QString DemoWaitingRecord::create(const QByteArray& text)
{
    const QByteArray folder = QFile::encodeName(m_folder), path = QFile::encodeName(m_path);
    // Synced whole before it has its name; it stays open for the lines to come.
    const NewFileWritten made = WriteNewFile(
        AT_FDCWD, folder, path, 0644, [&] { return QFile::encodeName(SaveFileTemporaryName(m_path)); },
        [&](int fd, const FileId&) {
            const int error = WriteWhole(fd, text);
            return error ? error : SyncFile(fd);
        },
        NewFileKept::Open);
    if (made.error) {
        const FileLook taken = made.error == EEXIST ? LookAtName(m_path) : FileLook{};
        if (taken.found())
            return DemoWaitingNameTakenText(m_path, taken.st.st_mode);
        if (made.error == kFileNoFreeName)
            return DemoFreeNameRefused(QStringLiteral("Impossible d'écrire le fichier %1"), m_path, m_path, made.error);
        return refused(made.error);
    }
    m_fd = made.fd;
    // Its name on the disk before the first file it notes takes one: else a power cut could keep
    // that file's name and lose the record's. The run removes it at its end, noting nothing named.
    if (const int error = SyncFolder(m_folder))
        return folderNotSynced(error);
    return {};
}

QString DemoWaitingRecord::note(const QString& waitingPath, const DemoWrittenFile& file)
{
    const QString relative = QDir(m_folder).relativeFilePath(waitingPath);
    const QByteArray line = waitingRecordLine(relative, file);
    if (m_fd < 0) {
        const ProcessMark mark = ThisProcessMark();
        const QString head = kWaitingRecordTitle + QLatin1Char('\n') + kWaitingRecordProcess
                             + QStringLiteral("%1 %2 %3 %4\n")
                                   .arg(mark.pid)
                                   .arg(mark.start >= 0 ? QString::number(mark.start) : QStringLiteral("-"))
                                   .arg(mark.system.isEmpty() ? QStringLiteral("-") : QString::fromLatin1(mark.system))
                                   .arg(m_run)
                             + kWaitingRecordLeague + m_leagueName + QLatin1Char('\n') + kWaitingRecordTeam + m_team
                             + QLatin1Char('\n');
        if (const QString refusal = create(head.toUtf8() + line); !refusal.isEmpty())
            return refusal;
    } else {
        // A line the disk took only in part is taken back: the record reads whole or not at all.
        const off_t end = ::lseek(m_fd, 0, SEEK_END);
        int error = end < 0 ? errno : 0;
        if (!error)
            error = WriteWhole(m_fd, line);
        if (!error)
            error = SyncFile(m_fd);
        if (error) {
            if (end >= 0 && ::ftruncate(m_fd, end) == 0)
                SyncFile(m_fd);
            return refused(error);
        }
    }
    m_noted.push_back({waitingPath, file});
    return {};
}

QString DemoWaitingRecord::removeUnlessFilesWait()
{
    if (m_fd < 0)
        return {};
    for (const auto& [path, file] : m_noted)
        if (const std::optional<DemoWrittenFile> at = DemoWrittenFileAt(path); at && SameFile(file, *at))
            return {};
    // Only the record this run wrote, under its name still: another file there is left unsaid, as
    // the next run's record is refused at that name. Removed while its descriptor holds it: once
    // closed, its inode may go at once to a file another makes and puts at that name.
    const std::optional<DemoWrittenFile> own = DemoWrittenFileOf(m_fd);
    const FileRemoval removal = own ? RemoveFileIfSame(m_path, *own) : FileRemoval{};
    ::close(m_fd);
    m_fd = -1;
    if (!removal.found.found() || removal.state == FileRemoval::Another)
        return {};
    if (removal.state == FileRemoval::Failed) {
        const int error = removal.error;
        return QStringLiteral("Le fichier %1 n'a pas pu être retiré (%2). %3 : le prochain créateur de ligues le "
                              "retirera alors.")
            .arg(ShownPath(m_path), SystemErrorTextAt(error, SystemAct::Removing, m_path), SaveFileAdvice(error, m_path));
    }
    // A removal the disk may still take back: the record would name, after a power cut, files that
    // have since taken their own names.
    if (const int error = SyncFolder(m_folder))
        return waitingRecordRemovalNotSynced(m_path, m_folder, error);
    return {};
}

QString DemoWaitingRecord::RemoveEndedRunsFiles(const QString& folder)
{
    const QString path = QDir(folder).filePath(FileName());
    if (const FileLook at = LookAtName(path); at.error == ENOENT || at.error == ENOTDIR)
        return {};
    RegularFile file = RegularFile::Open(path);
    if (!file.opened())
        return waitingRecordRefusal(path, RegularFileRefusalText(file));
    QByteArray bytes;
    const qint64 read = file.read(kWaitingRecordMaxBytes + 1, [&](const char* data, qint64 n) { bytes.append(data, n); });
    if (read < 0)
        return waitingRecordRefusal(path, QStringLiteral("n'a pas pu être lu (%1)").arg(ReadErrorText(file.error())));
    if (read > kWaitingRecordMaxBytes)
        return waitingRecordRefusal(path, QStringLiteral("dépasse %1 octets").arg(kWaitingRecordMaxBytes));
    QString why;
    const std::optional<WaitingRecordRead> record = waitingRecordParse(bytes, &why);
    if (!record)
        return waitingRecordRefusal(path, why);
    if (!waitingRecordRunEnded(*record))
        return QStringLiteral("Le fichier %1 a été écrit par un créateur de ligues qui tourne encore (processus %2) : le "
                              "créateur de ligues ne retire aucun des fichiers en attente qu'il désigne. Attendez que ce "
                              "programme ait terminé, puis réessayez.")
            .arg(ShownPath(path))
            .arg(record->mark.pid);
    // What stays, by the system's error, in the order of the record.
    std::vector<std::pair<int, QStringList>> stuck;
    for (const WaitingRecordRemoval& noted : waitingRecordToRemove(folder, *record)) {
        const QString at = QDir(folder).filePath(noted.relative);
        // What another put at the name is left, unsaid: this run names it when it needs the name.
        const FileRemoval removal = RemoveFileIfSame(at, noted.file, noted.names);
        if (removal.state == FileRemoval::Failed && removal.found.found()) {
            const int error = removal.error;
            if (stuck.empty() || stuck.back().first != error)
                stuck.push_back({error, {}});
            stuck.back().second << QStringLiteral("« %1 »").arg(ShownPath(at));
        }
    }
    if (!stuck.empty()) {
        QStringList named;
        qsizetype count = 0;
        for (const auto& [error, paths] : stuck) {
            named << QStringLiteral("%1 (%2)").arg(FrenchListCut(paths, 6), SystemErrorText(error, SystemAct::Removing));
            count += paths.size();
        }
        return QStringLiteral("Ce qu'un créateur de ligues précédent a laissé en attente n'a pas pu être retiré : %1. %2, "
                              "puis réessayez : le créateur de ligues %3 retirera alors.")
            .arg(FrenchListCut(named, 6), SaveFileAdvice(stuck.front().first),
                 count == 1 ? QStringLiteral("le") : QStringLiteral("les"));
    }
    // The record goes last, only while it is still the file read.
    const FileRemoval removal = RemoveFileIfSame(path, file.id());
    if (removal.state == FileRemoval::Failed && removal.found.found()) {
        const int error = removal.error;
        return QStringLiteral("Le fichier %1 n'a pas pu être retiré (%2). %3, puis réessayez.")
            .arg(ShownPath(path), SystemErrorTextAt(error, SystemAct::Removing, path), SaveFileAdvice(error, path));
    }
    if (removal.removed()) {
        if (const int error = SyncFolder(folder))
            return waitingRecordRemovalNotSynced(path, folder, error);
    }
    return {};
}

QString DemoNoteWaitingFile(const QString& waitingPath, const DemoWrittenFile& file)
{
    return waitingRecordCurrent ? waitingRecordCurrent->note(waitingPath, file) : QString();
}

DemoEngineJournalNoting::DemoEngineJournalNoting(const QString& journalPath)
    : m_name(QFile::encodeName(journalPath)),
      m_path(journalPath),
      m_watch([this](const char* name, int fd) { return made(name, fd); })
{
    m_outer = WatchEngineFilesMade(&m_watch, &m_watching);
}

DemoEngineJournalNoting::~DemoEngineJournalNoting() { WatchEngineFilesMade(m_outer); }

bool DemoEngineJournalNoting::made(const char* name, int fd)
{
    if (m_name != name)
        return true;
    // Only a file the engine made is handed back written: anything else it opened there is its own
    // to judge.
    const FileLook opened = LookAtOpened(fd);
    if (!opened.isFile() || opened.st.st_nlink != 1 || opened.st.st_size != 0)
        return true;
    const DemoWrittenFile file = opened.id;
    const std::optional<DemoWrittenFile> before = DemoWaitingWritten(m_path);
    if (before && SameFile(*before, file))
        return true;
    const QString refused = DemoNoteWaitingFile(m_path, file);
    if (refused.isEmpty()) {
        NoteDemoWaitingWritten(m_path, file);
        return true;
    }
    // The engine's watch takes it away again through the engine's own calls, so that its account of
    // its journal stays true.
    m_refusal = refused;
    return false;
}

}  // namespace demo
