/*
 * Wraps the file layer's read and pread so that reads of one file are counted, their offsets kept
 * and chosen ones failed, while other files' reads pass straight through.
 */
#include "FailingDeskRead.h"

#include "platform/FileLayer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdio>

#include <unistd.h>

FailingDeskRead::FailingDeskRead(const QString& file)
    : m_read(FileLayerCalls().read), m_pread(FileLayerCalls().pread)
{
    const QFileInfo info(file);
    // The folder is resolved because /proc names a descriptor's file by its resolved path.
    m_name = QFile::encodeName(QDir(info.canonicalPath()).filePath(info.fileName()));
    FileLayerCalls().read = [this](int fd, void* data, size_t size) -> ssize_t {
        // Moving by 0 from the current position only asks where this read will start.
        if (!failNow(fd, ::lseek(fd, 0, SEEK_CUR)))
            return m_read(fd, data, size);
        return m_fault == Fault::Short ? 0 : -1;
    };
    FileLayerCalls().pread = [this](int fd, void* data, size_t size, off_t at) -> ssize_t {
        if (!failNow(fd, at))
            return m_pread(fd, data, size, at);
        return m_fault == Fault::Short ? 0 : -1;
    };
}

FailingDeskRead::~FailingDeskRead()
{
    FileLayerCalls().read = m_read;
    FileLayerCalls().pread = m_pread;
}

void FailingDeskRead::failAt(Fault fault, int n, bool forGood)
{
    m_fault = fault;
    m_at = n;
    m_forGood = forGood;
    m_reads = 0;
    m_offsets.clear();
    m_failed = false;
}

bool FailingDeskRead::failNow(int fd, off_t at)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char to[PATH_MAX];
    const ssize_t n = ::readlink(link, to, sizeof to);
    if (n <= 0 || QByteArray(to, int(n)) != m_name)
        return false;
    const int count = ++m_reads;
    m_offsets.push_back(at);
    // With `n` at 3, read 3 alone fails, or 3, 4, 5 and on with `forGood`; at 0 none fails, yet
    // reads are still counted.
    if (m_at <= 0 || count < m_at || (!m_forGood && count != m_at))
        return false;
    m_failed = true;
    if (m_fault == Fault::Read)
        errno = EIO;
    return true;
}
