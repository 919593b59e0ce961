#pragma once
// Books for the tests of the settings, first-run, lock and log windows: a
// data module on a fresh store, the scripted message service, and ways to
// look into the settings rows.
#include "TestBooks.h"
#include "ledger/Protection.h"
#include "ledger/Settings.h"
#include "store/SecretHash.h"
#include "ui/shell/Look.h"
#include "ui/shell/ModalRun.h"

#include <QLineEdit>
#include <QtTest>

struct SettingsBooks : TenantBooks
{
    // A test that runs windows through a runner of its own leaves none behind.
    ~SettingsBooks() override { SetModalRunner({}); }

    // Protection on with these passwords and reminder, stored as the program
    // stores them (hashed).
    void protect(const QString& password, const QString& backup = {}, const QString& question = {},
                 const QString& answer = {})
    {
        const auto hashOf = [](const QString& secret) {
            return secret.isEmpty() ? QString() : SecretHash::make(secret);
        };
        // Written directly: a store made elsewhere may hold what the checks refuse.
        Statement(store(),
                  "INSERT INTO user(firstpass, secondpass, enabled, passquestion, passkey)"
                  " VALUES(:a, :b, 'Yes', :q, :k)")
            .bind(":a", hashOf(password))
            .bind(":b", hashOf(backup))
            .bind(":q", question)
            .bind(":k", hashOf(answer))
            .exec();
        dm.rereadAll();
    }
    // Whether the stored password (or backup password) is `entry`.
    bool unlocks(const QString& entry) { return PasswordUnlocks(FindUser(store()).value_or(UserRow{}), entry); }
    // The log's statuses, oldest first.
    QStringList logStatuses()
    {
        Statement q(store(), "SELECT Status FROM log ORDER BY XNo");
        q.exec();
        QStringList out;
        while (q.next())
            out << q.text(0);
        return out;
    }
};

inline void type(QLineEdit* edit, const QString& text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
}
