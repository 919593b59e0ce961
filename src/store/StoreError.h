#pragma once
#include <QString>
#include <stdexcept>

// A failure of the store itself (a file that is no store, a failed statement).
// Carries the store's own message; the unit of work it interrupts is rolled back.
// A damaged file says so: it names the file and asks for a backup.
class StoreError : public std::runtime_error
{
public:
    explicit StoreError(const QString& message, bool damage = false) :
        std::runtime_error(message.toStdString()), m_message(message), m_damage(damage)
    {}
    const QString& message() const { return m_message; }
    bool isDamage() const { return m_damage; }

private:
    QString m_message;
    bool m_damage;
};
