#pragma once
#include <QString>
#include <stdexcept>

// Every failure of the league file: opening, a query, a field read without a current row.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};
