#include "maker/DemoReplacement.h"

#include "maker/DemoReplacementKit.h"
#include "platform/FileLayer.h"
#include "platform/SaveFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

// How the replacement's record gets its name: the maker's own file, written whole as a new file and
// named only where nothing stands, never through a link, so that whatever another put at its name
// is kept and named. Rewritten, it takes the place of the run's own earlier record only by an
// exchange checked afterwards, the earlier one then removed only while it is still that file.

namespace {

// A new file for the record beside `record`, written and synced: unnamed where the disk makes such
// files, else under a temporary name of the whole-file writer's (which the next run removes once
// this one has ended). `error` set when it could not be.
NewFile recordNewFile(const QString& record, const QByteArray& text, bool unnamed, FileId* id)
{
    const QByteArray folder = demo::replacement::Name(QFileInfo(record).path());
    NewFile file = OpenNewFile(AT_FDCWD, folder, 0666, unnamed,
                               [&] { return demo::replacement::Name(SaveFileTemporaryName(record)); });
    if (!file.opened())
        return file;
    int error = WriteWhole(file.fd, text);
    if (!error)
        error = SyncFile(file.fd);
    if (!error) {
        const FileLook look = LookAtOpened(file.fd);
        error = look.error;
        *id = look.id;
    }
    if (error) {
        CloseNewFile(file, AT_FDCWD);
        file.error = error;
    }
    return file;
}

// What naming answers where an unnamed file cannot be named here: write it again under a name.
constexpr int kRecordAgainNamed = -1000;

// Gives the new file `name` only where nothing stands: 0, the system's error (EEXIST: something
// stands there), kFileNoFreeName, or kRecordAgainNamed.
int recordNameNew(const NewFile& file, const QByteArray& name)
{
    const int error = NameNewFile(file, AT_FDCWD, name);
    return error == kFileCannotNameUnnamed ? kRecordAgainNamed : error;
}

}  // namespace

namespace demo {

SaveFileResult DemoReplacement::writeRecord(const QByteArray& text, const FileId& replacing) const
{
    SaveFileResult result;
    const QByteArray name = replacement::Name(m_record);
    FileId made;
    NewFile file;
    int error = kRecordAgainNamed;
    QByteArray temporary;  // the rewritten record's second name, for the exchange
    if (!replacing.known()) {
        // A first record: the layer's one way of a new file named only where nothing stands.
        bool written = false;
        const NewFileWritten named = WriteNewFile(
            AT_FDCWD, replacement::Name(QFileInfo(m_record).path()), name, 0666,
            [&] { return replacement::Name(SaveFileTemporaryName(m_record)); },
            [&](int fd, const FileId&) {
                int wrote = WriteWhole(fd, text);
                if (!wrote)
                    wrote = SyncFile(fd);
                written = wrote == 0;
                return wrote;
            });
        error = named.error;
        // Only a file written whole may have taken the name: one that was not is gone with its
        // descriptor, and its inode may already be another's file.
        if (written)
            made = named.id;
    }
    for (const bool unnamed : {true, false}) {
        if (error != kRecordAgainNamed || !replacing.known())
            break;
        file = recordNewFile(m_record, text, unnamed, &made);
        if (!file.opened()) {
            error = unnamed && NoUnnamedFiles(file.error) ? kRecordAgainNamed : file.error;
            continue;
        }
        if (!file.unnamed()) {
            temporary = file.temporary;
            error = 0;
        } else {
            // A name of its own for the exchange, where nothing stands.
            error = EEXIST;
            for (int attempt = 0; attempt < 16 && error == EEXIST; ++attempt) {
                temporary = replacement::Name(SaveFileTemporaryName(m_record));
                error = recordNameNew(file, temporary);
            }
        }
        if (error == kRecordAgainNamed)
            CloseNewFile(file, AT_FDCWD);
    }
    if (error == kRecordAgainNamed)
        error = ENOTSUP;
    if (!error && replacing.known()) {
        // The run's own earlier record leaves the name in the same step as the new one takes it;
        // another's file found there gets it back.
        const QString aside = QFile::decodeName(temporary);
        const FileExchange exchange = ExchangeChecked(aside, m_record, replacing);
        if (exchange.state == FileExchange::Exchanged) {
            // The earlier record, now under the temporary name, goes while it is still that file:
            // one that cannot go is a temporary name the next run removes.
            RemoveFileIfSame(AT_FDCWD, temporary, replacing);
        } else if (exchange.state == FileExchange::Failed && exchange.error == kFileNoExchange) {
            // A disk that cannot exchange: the earlier record goes while it is still that file,
            // and the new one takes the name only where nothing stands. A power cut in between
            // leaves the new league in place, its old files under their second names.
            const FileRemoval removal = RemoveFileIfSame(name, replacing);
            error = removal.noneLeft() ? GiveFreeName(AT_FDCWD, temporary, AT_FDCWD, name)
                                       : removal.state == FileRemoval::Another ? EEXIST : removal.error;
        } else if (exchange.state == FileExchange::NotPutBack) {
            // The new record has the name after all; another's file is under the temporary name.
            error = replacement::Holds(m_record, made) ? 0 : exchange.error;
        } else {
            error = exchange.state == FileExchange::PutBack ? EEXIST : exchange.error;
        }
        if (error && file.unnamed())
            RemoveFileIfSame(AT_FDCWD, temporary, made);
    }
    if (file.opened()) {
        // The temporary name, if any, goes while the descriptor holds the file.
        if (const int closed = CloseNewFile(file, AT_FDCWD); closed && !error)
            error = closed;
    }
    result.error = error;
    if (error == EEXIST)
        result.file = m_record;
    // Known whenever it may have its name, for its removal while it is still that file.
    if (error != EEXIST) {
        result.device = made.device;
        result.inode = made.inode;
        result.birth = made.birth;
    }
    if (error)
        return result;
    // The name reaches the disk only with its folder.
    if (const int synced = SyncFolder(QFileInfo(m_record).path())) {
        result.error = synced;
        result.inPlace = true;
    }
    return result;
}

}  // namespace demo
