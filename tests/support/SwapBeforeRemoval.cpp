/*
 * Hooks the file layer's statx and unlinkat so that a matching name gets another file just before
 * the real system call runs. Both hooks share one State, which holds the arming, the skip count
 * and the single swap allowed.
 */
#include "support/SwapBeforeRemoval.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

struct SwapBeforeRemoval::State {
    std::function<bool(const QByteArray&)> matches;
    QByteArray other;
    int skip = 0;
    bool armed = false;
    bool swapped = false;

    // Puts the other file at `name` of `folder` in one rename, over whatever stands there.
    void swapAt(int folder, const char* name)
    {
        if (!armed || swapped || !matches(QByteArray(name)))
            return;
        // Looks and removals both use up the count, once armed: with skip 1, the first matching
        // call lowers it to 0 and the second swaps.
        if (skip > 0) {
            --skip;
            return;
        }
        swapped = true;
        const int saved = errno;
        // Written under a neighbouring name first, so the rename stays within one folder and the
        // name never shows a half-written file.
        const QByteArray aside = QByteArray(name) + ".autre-fichier";
        const int fd = ::openat(folder, aside.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            [[maybe_unused]] const ssize_t n = ::write(fd, other.constData(), size_t(other.size()));
            ::close(fd);
            ::renameat(folder, aside.constData(), folder, name);
        }
        // Restored so that the file layer does not see an errno left by the swap's own calls.
        errno = saved;
    }
};

SwapBeforeRemoval::SwapBeforeRemoval(std::function<bool(const QByteArray&)> matches, QByteArray otherBytes, int skip,
                                     bool armed)
    : m_state(std::make_shared<State>())
{
    m_state->matches = std::move(matches);
    m_state->other = std::move(otherBytes);
    m_state->skip = skip;
    m_state->armed = armed;
    // The hooks hold the state itself rather than this object, so a copy of them cannot outlive
    // what it uses.
    const std::shared_ptr<State> state = m_state;
    FileSystemCalls& calls = FileLayerCalls();
    calls.statx = [state](int folder, const char* name, int flags, unsigned mask, struct statx* out) {
        // With AT_EMPTY_PATH and an empty name, statx describes the open descriptor, not a name,
        // so there is nothing to swap.
        if (!(flags & AT_EMPTY_PATH))
            state->swapAt(folder, name);
        return FileSystemCallsOfSystem().statx(folder, name, flags, mask, out);
    };
    calls.unlinkat = [state](int folder, const char* name, int flags) {
        state->swapAt(folder, name);
        return FileSystemCallsOfSystem().unlinkat(folder, name, flags);
    };
}

SwapBeforeRemoval::~SwapBeforeRemoval()
{
    // Puts back the system's calls, not whichever were installed before, so two of these must not
    // overlap.
    FileLayerCalls().statx = FileSystemCallsOfSystem().statx;
    FileLayerCalls().unlinkat = FileSystemCallsOfSystem().unlinkat;
}

void SwapBeforeRemoval::arm() { m_state->armed = true; }

bool SwapBeforeRemoval::swapped() const { return m_state->swapped; }

const QByteArray& SwapBeforeRemoval::otherBytes() const { return m_state->other; }

std::function<bool(const QByteArray&)> SwapBeforeRemoval::EndingWith(const QByteArray& end)
{
    return [end](const QByteArray& name) { return name.endsWith(end); };
}
