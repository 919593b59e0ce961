#pragma once
#include "SettingsFields.h"
#include "ledger/settings/MailSettings.h"
#include "ledger/settings/Place.h"
#include "ledger/settings/Settings.h"
#include "ui/shell/TForm.h"

#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QPushButton;
class QStackedWidget;
class TDM;

// "Settings": the owner's details, the mail settings, the password lock with
// its reminder and idle-lock delay, the note on every bill, and this desk's
// paper and region. Five pages behind five page buttons; nothing is stored
// before "&OK", and closing the
// window in any other way keeps the stored settings as they were. Stored
// passwords and the answer are never shown: their boxes start empty and only
// what is typed into them changes them.
class TOptionForm : public TForm
{
    Q_OBJECT
public:
    enum Page { Identification, Email, Protection, Messages, Place, Books };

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
    // The paper and region chosen (kept for the desk, not in the books).
    PlacePreferences enteredPlace() const;

    // "&OK": stores the rows that changed, in one unit of work, and closes.
    // A refusal keeps the window open with the values entered.
    void SaveSettings();

private:
    QWidget* makeIdentificationPage();
    QWidget* makeEmailPage();
    QWidget* makeProtectionPage();
    QWidget* makeMessagesPage();
    QWidget* makePlacePage();
    QWidget* makeBooksPage();
    // Keeps the paper and region and puts them in force; false (told) when they cannot be kept.
    bool savePlace(const PlacePreferences& place);
    QString homeFolder() const;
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
    QLineEdit* m_iban = nullptr;
    QLineEdit* m_bic = nullptr;
    QLineEdit* m_server = nullptr;
    QLineEdit* m_email = nullptr;
    QLineEdit* m_smtpUser = nullptr;
    QLineEdit* m_smtpPassword = nullptr;
    QLabel* m_smtpPasswordNote = nullptr;
    MailSettings m_storedMail;
    ProtectionFields m_protection;
    QLineEdit* m_minutes = nullptr;
    QPlainTextEdit* m_note = nullptr;
    QSpinBox* m_depositDays = nullptr; // the days to return a security deposit
    int m_storedDepositDays = 0;
    PlacePreferences m_storedPlace;
    QComboBox* m_paper = nullptr;
    QComboBox* m_region = nullptr;
    QComboBox* m_language = nullptr;
    QComboBox* m_currency = nullptr; // the books', stored with the owner's row
    QLineEdit* m_books = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_help = nullptr;
};
