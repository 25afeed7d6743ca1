#pragma once
#include <QString>
#include <stdexcept>

// Whether the engine's error `code` stands for the disk or the memory failing (a read or write the
// disk could not make, a full disk, memory), rather than the file or the request: told by the one
// list of the engine's causes that LeagueEngineMessage words (platform/LeagueDb.h).
bool LeagueEngineDiskFailure(int code);

// Every failure of the league file: opening, a query, a field read without a current row.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, int engineCode = 0)
        : std::runtime_error(message.toStdString()), m_message(message), m_engineCode(engineCode) {}
    const QString& message() const { return m_message; }
    // The engine's error code when the engine failed (0 otherwise): what the failure was, for a
    // caller that must tell a disk that failed from a file of another kind.
    int engineCode() const { return m_engineCode; }
    // Whether the disk or the memory failed (a read or write the disk could not make, a full disk,
    // memory), rather than the file or the request.
    bool diskFailed() const { return LeagueEngineDiskFailure(m_engineCode); }

private:
    QString m_message;
    int m_engineCode = 0;
};
