#pragma once
#include "platform/FileLayer.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class RegularFile;

// The record of a demo maker's replacement, as it lies in the league folder: the league and the
// club it was made for, and, for each file, what becomes of it and what proves each file it
// touches is the one the maker wrote or set aside. The next run acts on it only after the disk
// agrees with it (demo/DemoReplacement.h); this module reads and writes its text.
namespace demo {

// What shows that a file is the one the maker wrote or set aside: which file it is (the file layer's
// identity: device, inode and, where the disk keeps it, the moment it was made) and what it holds
// (its size and SHA-256), a check of content beside the identity, never instead of it. Where the
// disk keeps births, the record holds the birth, and a disk mounted again under another device
// number (a USB disk, a network share) still shows the same files.
struct DemoFileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    QByteArray digest;  // SHA-256, in lowercase hexadecimal
    qint64 birth = 0;   // nanoseconds since the epoch; 0 where the disk does not say

    // The file as the file layer knows it, for a look or a removal at its name.
    FileId file() const { return FileId{device, inode, birth}; }
};

// What lies under a name, never followed through a link.
struct DemoFileOnDisk {
    enum State { Absent, File, NotAFile, Unreadable };
    State state = Absent;
    DemoFileIdentity identity;  // for a File
    int error = 0;              // for Unreadable: the system's error number

    // The very file `id` names (SameFile), holding what it held then.
    bool is(const DemoFileIdentity& id) const
    {
        return state == File && SameFile(id.file(), identity.file()) && identity.size == id.size
               && identity.digest == id.digest;
    }
};
DemoFileOnDisk DemoFileAt(const QString& path);
// The same for a file already opened as RegularFile opens it (its descriptor, read from where it
// stands to its end).
DemoFileOnDisk DemoFileOf(RegularFile& file);

// One line of the record: a file of the replacement, relative to the program folder.
struct DemoRecordEntry {
    QString relative;
    bool removed = false;  // it goes with the old league
    bool hadOld = false;   // an old file lay under its name, and is kept aside until the end
    DemoFileIdentity written;  // the new file, for a file not removed
    DemoFileIdentity old;      // the old file, when there was one
};

struct DemoReplacementRecord {
    bool done = false;  // every new file has its name: the replacement is finished, never undone
    QString leagueName;
    QString team;
    std::vector<DemoRecordEntry> entries;

    QByteArray text() const;
};

// The largest record a replacement writes, with room to spare.
inline constexpr qint64 kDemoRecordMaxBytes = 64 * 1024;

// The record under `path`, read without waiting (a FIFO or a device is refused before it is
// opened) and checked line by line: a small regular file, read whole, every line in the form the
// maker writes, the league's name a safe file name and the club one of the league's. Else
// `refusal` says why, in French, as what follows the record's name in a sentence ("n'est pas un
// fichier ordinaire", "ne se lit pas : …"). Whether its entries are the replacement's own files
// is the replacement's to check.
struct DemoRecordReading {
    std::optional<DemoReplacementRecord> record;
    QString refusal;
    FileId id;  // the file read, for its removal once done with
};
DemoRecordReading ReadDemoReplacementRecord(const QString& path);

// A text from a record as it can be shown in a message, what a listing does not show made
// visible as every name is (ShownName).
QString DemoRecordShown(const QString& text);

// A number of a record, digits only as the maker writes them: no sign, no blank.
std::optional<quint64> DemoRecordNumber(const QString& text);

}  // namespace demo
