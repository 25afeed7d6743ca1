#pragma once
#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

#include <sys/types.h>

// The desk's own reads of one file through its file layer (RegularFile, the reading of a journal),
// counted, and one of them failed on demand, the engine's reads left alone (FailingEngineFile):
// a read the disk could not make (EIO), or one it cut short without a word (no byte, as at the
// file's end). Put back when it ends; one at a time.
class FailingDeskRead {
public:
    enum class Fault { Read, Short };

    explicit FailingDeskRead(const QString& file);
    ~FailingDeskRead();
    FailingDeskRead(const FailingDeskRead&) = delete;
    FailingDeskRead& operator=(const FailingDeskRead&) = delete;

    // Fails the `n`th read counted from now on (1 the first), or, `forGood`, every one from the
    // `n`th on; the count starts again from 0.
    void failAt(Fault fault, int n, bool forGood = false);
    int reads() const { return m_reads; }
    // Where each read counted began in the file, in their order.
    const std::vector<off_t>& offsets() const { return m_offsets; }
    bool failed() const { return m_failed; }

private:
    bool failNow(int fd, off_t at);

    QByteArray m_name;
    Fault m_fault = Fault::Read;
    int m_at = 0;
    bool m_forGood = false;
    int m_reads = 0;
    std::vector<off_t> m_offsets;
    bool m_failed = false;
    std::function<ssize_t(int, void*, size_t)> m_read;
    std::function<ssize_t(int, void*, size_t, off_t)> m_pread;
};
