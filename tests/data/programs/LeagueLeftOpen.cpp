// A program that opens a league as the desk does, writes to it and ends with the league still open,
// its connection left to the process's exit: `LeagueLeftOpen <league> <key> <statement> [<query>]`.
// With a query, its result is kept as the desk keeps one (in the run's state, an object made
// before the league was opened). The program's own exit handler, registered before the league was
// opened, ends it with code 3 when the league's journal is still there then: a league left open is
// closed before any such handler runs.
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/DbError.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

QByteArray leftOpenJournal;

void leftOpenAtExit()
{
    if (::access(leftOpenJournal.constData(), F_OK) == 0) {
        std::fprintf(stderr, "the league is still open as the program's own exit handler runs\n");
        ::_exit(3);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s <league> <key> <statement> [<query>]\n", argv[0]);
        return 2;
    }
    ::Run.DatabasePath = QString::fromLocal8Bit(argv[1]);
    ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + QString::fromLocal8Bit(argv[2]);
    leftOpenJournal = QByteArray(argv[1]) + "-journal";
    std::atexit(&leftOpenAtExit);
    try {
        LeagueConnection()->Exec(QString::fromLocal8Bit(argv[3]));
        if (argc == 5)
            OpenLeagueQuery(QString::fromLocal8Bit(argv[4]));
        if (!::Run.LastQueryError.isEmpty())
            throw DbError(::Run.LastQueryError);
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", e.message().toUtf8().constData());
        return 1;
    }
    return 0;
}
