#include "desk/IdentityFile.h"
#include "platform/SafeFileName.h"
#include "platform/RegularFile.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Cp1252.h"
#include "platform/DeskLog.h"
#include "platform/Dialogs.h"
#include "platform/EngineOrder.h"
#include "desk/FileScramble.h"
#include "desk/ShellServices.h"
#include "desk/TurnStartMark.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <vector>

namespace {

const QString kMark = QStringLiteral("@@@");
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

// Reported by every mode that needs the user's file and no longer finds it; the run ends.
void reportMissingAndEndRun()
{
    MsgBox(QStringLiteral("Fichier Idt manquant."), MsgButtons::OK, QStringLiteral("Erreur Fichier Ident"),
           MsgIcon::None);
    EndRun();
}

const QString kIdentityErrorTitle = QStringLiteral("Erreur Fichier Ident");

// A rewrite that did not reach the disk would leave the turn state behind the league file.
void reportUnwritableAndEndRun()
{
    MsgBox(QStringLiteral("Le fichier Idt n'a pas pu être enregistré."), MsgButtons::OK, kIdentityErrorTitle,
           MsgIcon::Critical);
    EndRun();
}

// The same for a write the system refused: its cause is told and kept in the desk's log. The
// league is left as the file's last write found it, so that the next start, once the disk is
// mended, takes up the turn where the file leaves it.
void reportNotWrittenAndEndRun(const QString& path, const SaveFileResult& written)
{
    const QString cause = SaveFileErrorText(written);
    AppendDeskLog({kIdentityErrorTitle, ShownPath(path), cause});
    MsgBox(QStringLiteral("Le fichier Idt n'a pas pu être enregistré (%1). %2, puis relancez le programme.")
               .arg(cause, SaveFileAdvice(written)),
           MsgButtons::OK, kIdentityErrorTitle, MsgIcon::Critical);
    EndRun();
}

// A file that stands there and that the system could not read: what it holds is not known, so
// nothing is decided or written from it; the run ends on it, told, at the public entry that read.
struct IdentityFileUnread {
    QString path;
    int error = 0;
};

void reportUnreadAndEndRun(const IdentityFileUnread& unread)
{
    const QString cause = ReadErrorText(unread.error);
    AppendDeskLog({kIdentityErrorTitle, ShownPath(unread.path), cause});
    MsgBox(IdentityFileUnreadText(unread.path, unread.error)
               + QStringLiteral(". Vérifiez le disque, puis relancez le programme."),
           MsgButtons::OK, kIdentityErrorTitle, MsgIcon::Critical);
    EndRun();
}

// The plain line of an identity file; IdentityFileUnread where the disk could not read it.
std::optional<QString> readIdentityLineOrThrow(const QString& path)
{
    IdentityFileRead read = ReadIdentityFile(path);
    if (read.failed())
        throw IdentityFileUnread{path, read.error};
    return std::move(read.line);
}

struct IdentityFile {
    QString team;
    QString path;
    QStringList fields;
};

// The club the league file holds the manager on (Team of tblSettings), empty when unknown.
QString leagueRecordedTeam()
{
    try {
        Recordset settings =
            LeagueConnection()->Query(QStringLiteral("SELECT Team FROM tblSettings ORDER BY rowid LIMIT 1"));
        return settings.IsEOF() ? QString() : settings["Team"].toString();
    } catch (const DbError& e) {
        // A disk that could not read it is no unknown club.
        if (e.diskFailed())
            throw;
        return QString();
    }
}

// The identity file of the first club, in Equipe order, that has a readable one of its own. A
// disk that could not read the clubs is thrown, never taken for a league without the file.
// A file that cannot be read, or whose first field names another club, counts as absent. When
// several clubs have one (a change of club stopped half-way leaves two), the one of the club
// the league file names wins, so the desk opens the club the league holds the manager on.
std::optional<IdentityFile> locateIdentityFile()
{
    OpenLeagueQueryOrDiskFailure(QStringLiteral("SELECT * FROM tblTeam ORDER BY Equipe"));
    QStringList teams;
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() > 0) {
        rs.MoveFirst();
        for (int i = 0; i < rs.RecordCount(); ++i, rs.MoveNext())
            teams << rs["Equipe"].toString();
    }
    std::vector<IdentityFile> found;
    for (const QString& team : teams) {
        const QString path = IdentityFilePath(Run.NomLigue, team);
        if (path.isEmpty())
            continue;
        FileExists(path);
        if (!Run.FileFound)
            continue;
        const std::optional<QString> line = readIdentityLineOrThrow(path);
        if (!line)
            continue;
        QStringList fields = ParseIdentityFields(*line);
        if (fields[0] != team)
            continue;
        found.push_back(IdentityFile{team, path, fields});
    }
    Run.FileFound = !found.empty();
    if (found.empty())
        return std::nullopt;
    if (found.size() > 1) {
        const QString recorded = leagueRecordedTeam();
        for (const IdentityFile& file : found)
            if (EngineSameKey(file.team, recorded))
                return file;
    }
    return found.front();
}

// The user's own file, read in full; nothing when it is gone or unreadable.
std::optional<IdentityFile> readUserIdentityFile()
{
    const QString path = IdentityFilePath(Run.NomLigue, Run.UserTeam);
    if (path.isEmpty())
        return std::nullopt;
    FileExists(path);
    if (!Run.FileFound)
        return std::nullopt;
    const std::optional<QString> line = readIdentityLineOrThrow(path);
    if (!line)
        return std::nullopt;
    return IdentityFile{Run.UserTeam, path, ParseIdentityFields(*line)};
}

// Writes the mode's fields; false (after reporting) when the run had to end.
bool writeFields(const QString& mode, const IdentityFile& file, const QString& turnId)
{
    const QStringList fields = IdentityFieldsToWrite(mode, file.fields, Run.UserTeam, turnId);
    // A value that would not read back as written (one holding the mark) would shift the fields.
    if (!IdentityFieldsRoundTrip(fields)) {
        reportUnwritableAndEndRun();
        return false;
    }
    if (const SaveFileResult written = WriteIdentityLine(file.path, BuildIdentityLine(fields)); !written) {
        // Written all the same but not yet sure to stay: said as it is, and the run ends as for a
        // file not written.
        if (!written.inPlace) {
            reportNotWrittenAndEndRun(file.path, written);
            return false;
        }
        MsgBox(QStringLiteral("Le fichier Idt %1%2. Vérifiez le disque avant de rouvrir la ligue.")
                   .arg(ShownPath(file.path), SaveFileNotSyncedText(written)),
               MsgButtons::OK, QStringLiteral("Erreur Fichier Ident"), MsgIcon::Critical);
        EndRun();
        return false;
    }
    return true;
}

// Every read and write of the league here that the disk could not make is thrown (DbError,
// diskFailed()), as is any failure of the address's write: the opening then ends on it, told, with
// the league and the identity file as they came, so that the next start decides the week whole.
void processStart()
{
    // A search abandoned on an error of the league file (not of its disk) counts as finding nothing.
    Run.IdentityMissingFlag = true;
    const std::optional<IdentityFile> file = locateIdentityFile();
    if (!file)
        return;
    Run.IdentityMissingFlag = false;
    const QStringList& f = file->fields;
    Run.IdentityTurnId = f[4];
    Run.ActionsGeneratedFlag = f[5] == kTrue;
    Run.UserTeam = f[0];
    Run.FirstTurnFlag = f[2] == QStringLiteral("Vrai") || f[2] == kTrue;
    // The league's own mark decides, whatever field 7 says: a stop between the league's commit and
    // the file's rewrite leaves the file behind, and a league without the mark of its turn (as the
    // commissioner sent it, or put back from his copy beside a file that says the turn is done)
    // has not had its week in this file, since every start that runs the week leaves the mark.
    const bool done = LeagueTurnStartDone(Run.UserTeam);
    Run.ProcessTurnFlag = !done;
    if (done)
        Run.FirstTurnFlag = false;

    OpenLeagueQueryOrDiskFailure(QStringLiteral("SELECT * FROM tblMultiGM WHERE Equipe = ?"), {Run.UserTeam});
    // The address the league already holds is not written again: an opening waits on the disk
    // only for a change.
    const auto sameEmail = [&f] {
        const Value stored = Run.MainRecordset[QStringLiteral("Email")];
        return stored.type() == Value::Type::Text && stored.toString() == f[1];
    };
    if (Run.MainRecordset.RecordCount() > 0 && !sameEmail()) {
        try {
            Run.MainRecordset.Edit();
            Run.MainRecordset.Set(QStringLiteral("Email"), f[1]);
            Run.MainRecordset.Update();
        } catch (const DbError& e) {
            // A commit the disk failed past its commit point has written the address all the
            // same: the manager is told what the league holds. A league that could not be read
            // again may hold it or not, and is told so: the next opening writes it where it lacks.
            const std::optional<bool> written = LeagueHoldsAfterFailedCommit([&] {
                OpenLeagueQueryOrDiskFailure(QStringLiteral("SELECT * FROM tblMultiGM WHERE Equipe = ?"), {Run.UserTeam});
                return Run.MainRecordset.RecordCount() > 0 && sameEmail();
            });
            if (!written)
                throw DbError(e.message() + QStringLiteral(" Le fichier ligue n'a pas pu être relu pour savoir si votre "
                                                           "nouvelle adresse de courriel y est enregistrée. Une fois le "
                                                           "problème réglé, rouvrez la ligue : l'adresse y sera "
                                                           "enregistrée si elle ne l'est pas déjà."),
                              e.engineCode());
            if (!*written)
                throw;
            throw DbError(e.message() + QStringLiteral(" Votre nouvelle adresse de courriel est tout de même enregistrée "
                                                       "dans le fichier ligue."),
                          e.engineCode());
        }
    }

    OpenLeagueQueryOrDiskFailure(QStringLiteral("SELECT * FROM tblMultiLeagueInfos"));
    Run.LeagueMismatchFlag = f[3] != Run.MainRecordset["LeagueIdent"].toString();
    Run.NewTurnFlag = f[4] != Run.MainRecordset["TurnID"].toString();
}

void processActionsFile()
{
    const std::optional<IdentityFile> file = locateIdentityFile();
    if (!file) {
        reportMissingAndEndRun();
        return;
    }
    Run.IdentityTurnId = file->fields[4];
    if (file->fields[5] == kTrue) {
        Run.ActionsGeneratedFlag = true;
        MsgBox(QStringLiteral("Vous avez déjà généré vos actions pour ce tour. Impossible de générer le fichier."),
               MsgButtons::OK, QStringLiteral("Erreur Générer Fichier Actions"), MsgIcon::None);
    } else {
        Run.ActionsGeneratedFlag = false;
    }
}

void processActionsFileFinish()
{
    const std::optional<IdentityFile> file = readUserIdentityFile();
    if (!file) {
        reportMissingAndEndRun();
        return;
    }
    Run.IdentityTurnId = file->fields[4];
    writeFields(QStringLiteral("ActionsFileFinish"), *file, QString());
}

void processUpdateNewTurn()
{
    const std::optional<IdentityFile> file = readUserIdentityFile();
    if (!file) {
        reportMissingAndEndRun();
        return;
    }
    Run.IdentityTurnId = file->fields[4];
    if (!writeFields(QStringLiteral("UpdateNewTurn"), *file, LeagueCurrentTurnId()))
        return;
    Run.ActionsGeneratedFlag = false;
    Run.ProcessTurnFlag = !LeagueTurnStartDone(Run.UserTeam);
}

}  // namespace

QString IdentityFilePath(const QString& league, const QString& team)
{
    if (!IsSafeFileNamePart(league) || !IsSafeFileNamePart(team))
        return QString();
    return QDir(Run.AppFolder).filePath(QStringLiteral("Sauvegarde/%1_%2.Idt").arg(league, team));
}

namespace {

// Reads `count` fields; `closed` counts the fields that ended on a mark. In a run of more than
// three "@", the mark is its last three: the "@" before them end the field, so a field ending
// in "@" reads back as written.
QStringList identityParse(const QString& plainLine, int count, int* closed)
{
    QStringList fields;
    int marks = 0;
    qsizetype pos = kMark.size();
    for (int i = 0; i < count; ++i) {
        QString field;
        while (pos < plainLine.size()) {
            if (plainLine[pos] != QLatin1Char('@')) {
                field += plainLine[pos];
                ++pos;
                continue;
            }
            qsizetype run = 0;
            while (pos + run < plainLine.size() && plainLine[pos + run] == QLatin1Char('@'))
                ++run;
            if (run < kMark.size()) {
                field += plainLine.mid(pos, run);
                pos += run;
                continue;
            }
            const qsizetype extra = run % kMark.size();
            field += plainLine.mid(pos, extra);
            pos += extra + kMark.size();
            ++marks;
            break;
        }
        fields << field;
    }
    if (closed)
        *closed = marks;
    return fields;
}

}  // namespace

QStringList ParseIdentityFields(const QString& plainLine, int count)
{
    return identityParse(plainLine, count, nullptr);
}

bool IsCompleteIdentityLine(const QString& plainLine)
{
    if (!plainLine.startsWith(kMark))
        return false;
    int closed = 0;
    identityParse(plainLine, kIdentityFieldCount, &closed);
    // Every field begun: the last one may lack its closing mark.
    return closed >= kIdentityFieldCount - 1;
}

bool IdentityFieldsRoundTrip(const QStringList& fields)
{
    return ParseIdentityFields(BuildIdentityLine(fields), static_cast<int>(fields.size())) == fields;
}

QString BuildIdentityLine(const QStringList& fields)
{
    return kMark + fields.join(kMark) + kMark;
}

QString DecodeIdentityBytes(const QByteArray& stored)
{
    QByteArray line = stored;
    const qsizetype end = line.indexOf('\n');
    if (end >= 0)
        line.truncate(end);
    if (line.endsWith('\r'))
        line.chop(1);
    return DecodeCp1252(FileUnscramble(line));
}

std::optional<QByteArray> EncodeIdentityBytes(const QString& plainLine)
{
    return FileScramble(EncodeCp1252Folded(plainLine)) + "\r\n";
}

IdentityFileRead ReadIdentityFile(const QString& path)
{
    IdentityFileRead read;
    // As every file of the program folder is read: a regular file only, never waiting.
    RegularFile opened = RegularFile::Open(path);
    if (opened.state() == RegularFile::Failed)
        read.error = opened.error();
    if (!opened.opened())
        return read;
    // No more than an identity line can need: whatever follows is never read, so a huge file
    // costs no memory.
    QByteArray bytes;
    if (opened.read(kIdentityLineMaxBytes + 1, [&bytes](const char* data, qint64 n) { bytes.append(data, n); }) < 0) {
        read.error = opened.error();
        return read;
    }
    // A first line longer than any identity line is no identity line.
    if (!bytes.contains('\n') && bytes.size() > kIdentityLineMaxBytes)
        return read;
    const QString line = DecodeIdentityBytes(bytes);
    if (IsCompleteIdentityLine(line))
        read.line = line;
    return read;
}

QString IdentityFileUnreadText(const QString& path, int error)
{
    return QStringLiteral("Le fichier Idt « %1 » n'a pas pu être lu (%2)").arg(ShownPath(path), ReadErrorText(error));
}

std::optional<QString> ReadIdentityLine(const QString& path) { return ReadIdentityFile(path).line; }

SaveFileResult WriteIdentityLine(const QString& path, const QString& plainLine)
{
    return SaveFileAtomicallyOrError(path, *EncodeIdentityBytes(plainLine));
}

QStringList IdentityFieldsToWrite(const QString& mode, const QStringList& read, const QString& userTeam,
                                  const QString& turnId)
{
    QStringList f = read;
    while (f.size() < kIdentityFieldCount)
        f << QString();
    f = f.mid(0, kIdentityFieldCount);
    if (mode == QLatin1String("ActionsFileFinish")) {
        f[5] = kTrue;
        f[6] = kFalse;
    } else if (mode == QLatin1String("UpdateNewTurn")) {
        // The turn's events stay pending in the file until the turn start that runs them is
        // committed: a stop before it leaves them for the next start.
        f[4] = turnId;
        f[5] = kFalse;
        f[6] = kTrue;
    } else if (mode == QLatin1String("CreateGM")) {
        f[0] = userTeam;
        f[2] = kFalse;
        f[4] = turnId;
        f[5] = kFalse;
        f[6] = kTrue;
    } else if (mode == QLatin1String("DisableFirstTurn")) {
        f[0] = userTeam;
        f[2] = kFalse;
        f[4] = turnId;
        f[6] = kFalse;
    } else {
        return {};
    }
    return f;
}

void ProcessIdentityFile(const QString& mode)
{
    try {
        if (mode == QLatin1String("Start"))
            processStart();
        else if (mode == QLatin1String("ActionsFile"))
            processActionsFile();
        else if (mode == QLatin1String("ActionsFileFinish"))
            processActionsFileFinish();
        else if (mode == QLatin1String("UpdateNewTurn"))
            processUpdateNewTurn();
    } catch (const IdentityFileUnread& unread) {
        reportUnreadAndEndRun(unread);
    }
}

bool IdentityFileSaysActionsGenerated()
{
    try {
        const std::optional<IdentityFile> file = readUserIdentityFile();
        return file && file->fields.value(5) == kTrue;
    } catch (const IdentityFileUnread& unread) {
        reportUnreadAndEndRun(unread);
        return false;
    }
}

void RewriteIdentityFile(const QString& mode) { RewriteIdentityFile(QStringList{mode}); }

void RewriteIdentityFile(const QStringList& modes)
{
    for (const QString& mode : modes)
        if (mode != QLatin1String("CreateGM") && mode != QLatin1String("DisableFirstTurn"))
            return;
    if (modes.isEmpty())
        return;
    // The file never says a turn is done that the league does not: without the league's mark of
    // its current turn, the week stays pending in the file for the next start.
    if (!LeagueTurnStartDone(Run.UserTeam)) {
        AppendDeskLog({kIdentityErrorTitle, QStringLiteral("fichier Idt laissé tel quel : la ligue ne marque pas son "
                                                           "tour comme commencé")});
        return;
    }
    std::optional<IdentityFile> file;
    try {
        file = readUserIdentityFile();
    } catch (const IdentityFileUnread& unread) {
        reportUnreadAndEndRun(unread);
        return;
    }
    if (!file) {
        reportMissingAndEndRun();
        return;
    }
    if (modes.contains(QStringLiteral("DisableFirstTurn")))
        Run.IdentityTurnId = file->fields[4];
    const QString turnId = LeagueCurrentTurnId();
    IdentityFile rewritten = *file;
    for (const QString& mode : modes.mid(0, modes.size() - 1))
        rewritten.fields = IdentityFieldsToWrite(mode, rewritten.fields, Run.UserTeam, turnId);
    writeFields(modes.last(), rewritten, turnId);
}
