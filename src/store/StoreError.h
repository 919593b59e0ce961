#pragma once
#include <QString>
#include <stdexcept>

// A failure of the store itself (a file that is no store, a failed statement).
// Carries the store's own message; the unit of work it interrupts is rolled back.
class StoreError : public std::runtime_error
{
public:
    explicit StoreError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};
