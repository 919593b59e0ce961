#pragma once
#include <QString>
#include <stdexcept>

// An input the ledger refuses, with the message shown to the user. Thrown
// before anything is written; the unit of work around it writes nothing.
class Refusal : public std::runtime_error
{
public:
    explicit Refusal(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// Refuses a text longer than its column allows, naming the field.
void RequireWidth(const QString& table, const QString& column, const QString& value, const QString& caption);
// Refuses a yes/no value other than exactly "Yes" or "No" (empty allowed when `allowEmpty`).
void RequireYesNo(const QString& value, const QString& caption, bool allowEmpty = false);
