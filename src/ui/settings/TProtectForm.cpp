/*
 * Shows the lock window that asks for the password before the program goes on. It signals the
 * outcome: unlocked after a right password, lockedInTray when sent to the tray, and endProgram
 * after Cancel or once a failure count reaches MaxFailures. Wrong passwords and wrong reminder
 * answers have separate counts; refusedAfter tests each one before a try and again after every
 * failure. Each password try with text is logged through Perform. A right answer to the stored
 * question leads to ResetPassword, which asks twice for a new password until the books accept it
 * or the landlord stops.
 */
#include "TProtectForm.h"

#include "app/TDM.h"
#include "app/actions/SettingsActions.h"
#include "ledger/common/Refusal.h"
#include "ledger/settings/Protection.h"
#include "ledger/settings/Settings.h"
#include "store/StoreError.h"
#include "ui/shell/Look.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/Operation.h"
#include "ui/shell/TLinkLabel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

void notice(const QString& text)
{
    ShowMsgDlg(text, MsgKind::Information, MsgButtons::Ok);
}

} // namespace

TProtectForm::TProtectForm(TDM& dm, const QString& userName, const QString& computerName, QWidget* parent) :
    TForm(tr("Haverlet Password Request"), parent, TTitleStrip::TrayButton | TTitleStrip::CloseButton),
    m_dm(dm),
    m_userName(userName),
    m_computerName(computerName)
{
    setObjectName("ProtectForm");
    // The tray button in the title strip gets a hint and runs TrayButtonClick.
    titleStrip()->setHint(TTitleStrip::TrayButton, tr("Minimize to Tray Icon"));
    connect(titleStrip(), &TTitleStrip::trayClicked, this, &TProtectForm::TrayButtonClick);

    auto* picture = new QLabel(body());
    picture->setObjectName("SidePicture");
    picture->setPixmap(Picture("protect.png"));
    picture->setFixedWidth(110);
    picture->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);

    auto* text = new QLabel(tr("Haverlet Is Password Protected, Please Enter The Password To Proceed. \n\n"
                               "** All failed logon attempts will be recorded by Haverlet**"),
                            body());
    text->setObjectName("PageText");
    text->setWordWrap(true);

    m_password = new QLineEdit(body());
    m_password->setObjectName("PasswordEdit");
    m_password->setAccessibleName(tr("Password"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setFixedWidth(200);
    auto* caption = new QLabel(tr("Password :"), body());
    caption->setBuddy(m_password);

    m_reminder = new TLinkLabel(tr("* Can't Remember your password...?"), body());
    m_reminder->setObjectName("ReminderLink");
    m_reminder->setAccessibleName(tr("Can't Remember your password...?"));
    connect(m_reminder, &TLinkLabel::clicked, this, &TProtectForm::ShowPasswordReminder);

    // OK is the default button: Enter in the entry box presses it once.
    m_ok = new QPushButton(tr("&OK"), body());
    m_ok->setObjectName("OKButton");
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("&Cancel"), body());
    m_cancel->setObjectName("CancelButton");
    connect(m_ok, &QPushButton::clicked, this, &TProtectForm::CheckLockPassword);
    // Cancel uses this class's reject, so it also ends the program.
    connect(m_cancel, &QPushButton::clicked, this, &TProtectForm::reject);

    auto* entry = new QHBoxLayout;
    entry->addWidget(caption);
    entry->addWidget(m_password);
    entry->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addSpacing(8);
    buttons->addWidget(m_cancel);
    auto* right = new QVBoxLayout;
    right->setContentsMargins(14, 12, 12, 10);
    right->setSpacing(10);
    right->addWidget(text);
    right->addLayout(entry);
    right->addWidget(m_reminder, 0, Qt::AlignLeft);
    right->addStretch(1);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(picture);
    layout->addLayout(right, 1);

    setTabOrder(m_password, m_reminder);
    setTabOrder(m_reminder, m_ok);
    setTabOrder(m_ok, m_cancel);
    m_password->setFocus();
    resize(580, 230);
}

// Called before a try, so that clicks after the limit end the program at once, and again after a
// failure is counted. Below MaxFailures it returns false; at the limit it clears the box, tells
// the user, emits endProgram and returns true.
bool TProtectForm::refusedAfter(unsigned failures)
{
    if (failures < MaxFailures)
        return false;
    m_password->clear();
    notice(tr("You have failed 3 times; the program will close"));
    emit endProgram();
    return true;
}

// A missing user row becomes a default row. nullopt means only that the store could not be read,
// after the error was shown, so callers just return without counting a failure.
std::optional<UserRow> TProtectForm::storedUser()
{
    try {
        return FindUser(m_dm.store()).value_or(UserRow{});
    } catch (const StoreError& e) {
        Messages().showError(e.message());
        return std::nullopt;
    }
}

void TProtectForm::log(const QString& status)
{
    // The status goes into the log together with the user and computer names given to the
    // constructor.
    Perform(m_dm, [&](Store& store) { Books::LogPasswordAttempt(store, status, {m_userName, m_computerName}); });
}

void TProtectForm::CheckLockPassword()
{
    if (refusedAfter(m_failedPasswords))
        return;
    // An empty box is a press of OK too many, not a try: it neither counts
    // nor goes into the log.
    if (m_password->text().isEmpty()) {
        m_password->setFocus();
        return;
    }
    // If the store cannot be read, the try ends here without a log entry and without counting a
    // failure.
    const std::optional<UserRow> user = storedUser();
    if (!user)
        return;
    if (PasswordUnlocks(*user, m_password->text())) {
        log(LogStatus::Success);
        // The password is remembered before the box is cleared.
        m_dm.rememberUnlockPassword(m_password->text());
        m_password->clear();
        // The window is hidden before unlocked is emitted, so receivers find it already out of
        // sight.
        hide();
        emit unlocked();
        return;
    }
    // The failure is logged before it is counted, so the failure that ends the program is logged
    // too.
    log(LogStatus::Fail);
    // The third failure ends the program at once, logged like the others.
    if (refusedAfter(++m_failedPasswords))
        return;
    notice(tr("Invalid Password..."));
    // Cleared, so that the next try is typed afresh instead of after the typo.
    m_password->clear();
    m_password->setFocus();
}

void TProtectForm::ShowPasswordReminder()
{
    // Wrong answers have their own count, separate from wrong passwords.
    if (refusedAfter(m_failedAnswers))
        return;
    const std::optional<UserRow> user = storedUser();
    if (!user)
        return;
    // Without a stored answer any answer would do: no new password then.
    if (user->passkey.isEmpty()) {
        notice(tr("No reminder answer was set, so the password can not be reset"));
        return;
    }
    const std::optional<QString> answer = Messages().inputQuery(tr("Please Enter Correct Answer"), user->passquestion);
    // Cancelling the question neither counts nor tells anything.
    if (!answer)
        return;
    if (!AnswerMatches(*user, *answer)) {
        if (!refusedAfter(++m_failedAnswers))
            notice(tr("Invalid Answer"));
        return;
    }
    // The password is kept only as its hash: the right answer lets the
    // landlord set a new one instead of seeing the old one.
    ResetPassword(*answer);
}

void TProtectForm::ResetPassword(const QString& answer)
{
    // The loop repeats after a refusal, so that both passwords are asked for again; Cancel at
    // either prompt leaves without a change.
    for (;;) {
        const std::optional<QString> password = Messages().inputPassword(tr("New Password"),
                                                                         tr("Enter your new password"));
        if (!password)
            return;
        const std::optional<QString> confirmation = Messages().inputPassword(tr("New Password"), tr("Enter it again"));
        if (!confirmation)
            return;
        const Outcome outcome = Perform(m_dm, [&](Store& store) {
            Books::ResetLockPassword(store, answer, *password, *confirmation, {m_userName, m_computerName});
        });
        if (outcome.kind == Outcome::Refused)
            continue; // said why: the two passwords once more
        // A failure that is not a refusal ends the reset without the success notice.
        if (!outcome.done())
            return;
        notice(tr("Your password has been changed. Enter the new password to proceed."));
        m_password->setFocus();
        return;
    }
}

void TProtectForm::TrayButtonClick()
{
    // lockedInTray is emitted first; the box is then cleared so no typed text waits in the hidden
    // window.
    emit lockedInTray();
    m_password->clear();
    hide();
}

void TProtectForm::reject()
{
    // The box is cleared before the dialog closes, and endProgram is emitted after
    // QDialog::reject.
    m_password->clear();
    QDialog::reject();
    emit endProgram();
}
