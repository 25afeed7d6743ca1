// A program that opens a league as the desk does, writes to it and ends with the league still open,
// its connection left to the process's exit: `LeagueLeftOpen <league> <key> <statement>`.
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/DbError.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <league> <key> <statement>\n", argv[0]);
        return 2;
    }
    ::Run.DatabasePath = QString::fromLocal8Bit(argv[1]);
    ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + QString::fromLocal8Bit(argv[2]);
    try {
        LeagueConnection()->Exec(QString::fromLocal8Bit(argv[3]));
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", e.message().toUtf8().constData());
        return 1;
    }
    return 0;
}
