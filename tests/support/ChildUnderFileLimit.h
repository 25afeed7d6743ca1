#pragma once
// Forked children for what a test cannot do to its own process: a full disk, a user without
// root's rights. The body must not throw.
#include <QByteArray>
#include <QString>
#include <csignal>
#include <functional>
#include <optional>

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs `body` in a forked child after `prepare` (which returns false when the child cannot be
// set up), and returns what the body said, or nothing when the child did not end normally.
inline std::optional<QString> SaidByChild(const std::function<bool()>& prepare, const std::function<QString()>& body)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == -1)
        return std::nullopt;
    if (child == 0) {
        ::close(channel[0]);
        if (!prepare())
            ::_exit(2);
        const QByteArray text = body().toUtf8();
        const ssize_t sent = ::write(channel[1], text.constData(), static_cast<size_t>(text.size()));
        ::_exit(sent == text.size() ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray heard;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        heard.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return QString::fromUtf8(heard);
}

// The same in a child whose files may not grow past `limit` bytes, as on a full disk (writes past
// it fail with EFBIG; SIGXFSZ ignored).
inline std::optional<QString> SaidByChildUnderFileLimit(rlim_t limit, const std::function<QString()>& body)
{
    return SaidByChild(
        [limit] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit small{limit, limit};
            return ::setrlimit(RLIMIT_FSIZE, &small) == 0;
        },
        body);
}

// The same in a child that first gives up root's rights (for those of "nobody") when it has them,
// so that the system refuses it what it refuses a manager.
inline std::optional<QString> SaidByChildWithoutRootRights(const std::function<QString()>& body)
{
    return SaidByChild(
        [] { return ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0); },
        body);
}
