#pragma once
#include "ledger/MailSettings.h"
#include "ledger/Settings.h"
#include "ui/shell/TForm.h"

#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class TDM;

// "Settings": the owner's details, the mail settings, the password lock with
// its reminder and idle-lock delay, and the note on every bill. Four pages
// behind four page buttons; nothing is stored before "&OK", and closing the
// window in any other way keeps the stored settings as they were. Stored
// passwords and the answer are never shown: their boxes start empty and only
// what is typed into them changes them.
class TOptionForm : public TForm
{
    Q_OBJECT
public:
    enum Page { Identification, Email, Protection, Messages };

    // Reads the stored settings; throws StoreError when the books cannot be read.
    explicit TOptionForm(TDM& dm, QWidget* parent = nullptr);

    // Opens the window modally (a store that cannot be read is reported);
    // returns whether the settings were stored.
    static bool Run(TDM& dm, QWidget* parent);

    void showPage(Page page);
    Page currentPage() const;

    // What OK would store: the rows with the window's values.
    OptionalRow enteredOptional() const;
    UserRow enteredUser() const;
    // The passwords and the answer typed (nullopt: the stored one stays).
    UserSecrets enteredSecrets() const;

    // "&OK": stores the rows that changed, in one unit of work, and closes.
    // A refusal keeps the window open with the values entered.
    void SaveSettings();

private:
    QWidget* makeIdentificationPage();
    QWidget* makeEmailPage();
    QWidget* makeProtectionPage();
    QWidget* makeMessagesPage();
    void load();
    // Shows the page of a refused field with the cursor in its box.
    void focusField(const QString& field);

    TDM& m_dm;
    std::optional<OptionalRow> m_storedOptional;
    std::optional<UserRow> m_storedUser;

    QButtonGroup* m_pageButtons = nullptr;
    QStackedWidget* m_pages = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_address = nullptr;
    QLineEdit* m_city = nullptr;
    QLineEdit* m_state = nullptr;
    QLineEdit* m_zip = nullptr;
    QLineEdit* m_server = nullptr;
    QLineEdit* m_email = nullptr;
    QLineEdit* m_smtpUser = nullptr;
    QLineEdit* m_smtpPassword = nullptr;
    QLabel* m_smtpPasswordNote = nullptr;
    MailSettings m_storedMail;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_backupPassword = nullptr;
    QComboBox* m_question = nullptr;
    QLineEdit* m_answer = nullptr;
    QCheckBox* m_protect = nullptr;
    QLineEdit* m_minutes = nullptr;
    QPlainTextEdit* m_note = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_help = nullptr;
};
