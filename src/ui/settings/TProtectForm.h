#pragma once
#include "ledger/settings/Settings.h"
#include "ui/shell/TForm.h"

#include <optional>

class QLineEdit;
class QPushButton;
class TDM;
class TLinkLabel;

// "Haverlet Password Request": the lock shown at start while protection is
// on, and when the program comes back from the tray after the idle delay.
// Made once and kept for the whole run, so its two failure counts (wrong
// passwords, wrong reminder answers) add up over every time it is shown.
// Every compared entry is logged with the user's and the computer's names.
class TProtectForm : public TForm
{
    Q_OBJECT
public:
    static constexpr unsigned MaxFailures = 3;

    TProtectForm(TDM& dm, const QString& userName, const QString& computerName, QWidget* parent = nullptr);

    QLineEdit* passwordEdit() const { return m_password; }
    unsigned failedPasswords() const { return m_failedPasswords; }
    unsigned failedAnswers() const { return m_failedAnswers; }

    // "&OK" (and Enter in the entry box).
    void CheckLockPassword();
    // The link "* Can't Remember your password...?": the right answer lets
    // the landlord set a new password, typed twice without being shown.
    void ShowPasswordReminder();
    // The title strip's tray button.
    void TrayButtonClick();

public slots:
    // "&Cancel", Escape and the close button end the program.
    void reject() override;

signals:
    // The right password: the main window comes back.
    void unlocked();
    // Back to the tray, still locked.
    void lockedInTray();
    // The lock was closed, or refused once too often: the program ends.
    void endProgram();

private:
    // The third failure of a kind ends the program at once, saying so.
    bool refusedAfter(unsigned failures);
    // The stored lock settings; nullopt (the failure shown) when the books can not be read.
    std::optional<UserRow> storedUser();
    void log(const QString& status);
    // Asks for the new password twice until the two are alike and accepted,
    // or the question is cancelled.
    void ResetPassword(const QString& answer);

    TDM& m_dm;
    QString m_userName;
    QString m_computerName;
    unsigned m_failedPasswords = 0;
    unsigned m_failedAnswers = 0;
    QLineEdit* m_password = nullptr;
    TLinkLabel* m_reminder = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
