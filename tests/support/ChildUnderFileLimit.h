#pragma once
// Runs `body` in a forked child whose files may not grow past `limit` bytes, as on a full disk
// (writes past it fail with EFBIG; SIGXFSZ ignored), and returns what the body said, or nothing
// when the child did not end normally. The body must not throw.
#include <QByteArray>
#include <QString>
#include <csignal>
#include <functional>
#include <optional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

inline std::optional<QString> SaidByChildUnderFileLimit(rlim_t limit, const std::function<QString()>& body)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == -1)
        return std::nullopt;
    if (child == 0) {
        ::close(channel[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &small);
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
