#pragma once
#include "SettingsFields.h"
#include "ledger/settings/Place.h"
#include "ledger/settings/Settings.h"
#include "ui/shell/TWizardFrame.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class Store;
class TDM;

// "Welcome to Haverlet": the first settings of a new installation in eight
// steps: where the books are (ch1); the language, the region and the books'
// currency (chPlace: choosing a language suggests its region, a region its
// currency); the owner's name and address (and whether to enter the owner as
// a tenant), the Internet connection, the mail server and address, the
// password protection with its reminder, the note on bills (ch2 to ch7).
// Nothing is stored before Finish; closing it any other way leaves the books
// and the desk's preferences as they were, and the wizard comes again at the
// next start.
//
// Its first step asks where the books are: "Books on this computer" (the
// books opened) or "Books on the office server", whose address is checked by
// connecting; the steps after it then write into the server's books. Server
// books another desk has set up already need no more steps: the wizard ends
// there. Where the books went, the program follows (chosenBooks).
class TFirstWizard : public TWizardFrame
{
    Q_OBJECT
public:
    // chPlace (the language, region and currency) comes right after ch1.
    enum Step { ch1, ch2, ch3, ch4, ch5, ch6, ch7, chPlace };

    // Reads the stored `user` row, if any; throws StoreError.
    explicit TFirstWizard(TDM& dm, QWidget* parent = nullptr);
    ~TFirstWizard() override;

    // The address of the books on a server chosen on the first step (once
    // connected), empty for the books on this computer.
    QString chosenBooks() const;

    Step step() const { return Step(currentIndex()); }
    // Finish on ch7: the owner as a tenant (when ticked), `optional` and
    // `user`, as one unit of work. A refusal keeps the wizard on ch7 with
    // the message, and Back is offered so that the entries can be changed.
    void FinishFirstRun();

    OptionalRow enteredOptional() const;
    // The desk's preferences with the language and region chosen.
    PlacePreferences enteredPlace() const;
    UserRow enteredUser() const;
    // The passwords and the answer typed (nullopt: a stored one stays).
    UserSecrets enteredSecrets() const;

protected:
    void NextButtonClick() override;
    void BackButtonClick() override;

private:
    void makePages();
    void go(Step step);
    bool internet() const;
    // Connects to the server's books typed on ch1 (asking for a password the
    // server wants); false when that fails, said in words.
    bool connectToServer();
    // The books the steps write into.
    Store& books();
    void readStoredUser();
    // Keeps the language and region chosen for this desk; false when the
    // preferences can not be written (said in words).
    bool savePlace();
    // The currency box shows the currency of books set up at another desk,
    // which the wizard does not change; else it takes a choice.
    void showBooksCurrency();

    TDM& m_dm;
    UserRow m_storedUser;
    std::unique_ptr<Store> m_serverBooks;

    QRadioButton* m_onComputer = nullptr;
    QRadioButton* m_onServer = nullptr;
    QLineEdit* m_serverAddress = nullptr;

    QComboBox* m_language = nullptr;
    QComboBox* m_region = nullptr;
    QComboBox* m_currency = nullptr;
    // Whether the landlord picked the region or the currency: a language (or
    // a region) chosen after that no longer suggests one.
    bool m_regionPicked = false;
    bool m_currencyPicked = false;

    QLineEdit* m_firstName = nullptr;
    QLineEdit* m_lastName = nullptr;
    QLineEdit* m_address = nullptr;
    QLineEdit* m_city = nullptr;
    QLineEdit* m_zip = nullptr;
    QLineEdit* m_state = nullptr;
    QCheckBox* m_addMe = nullptr;
    QCheckBox* m_internet = nullptr;
    QLineEdit* m_server = nullptr;
    QLineEdit* m_email = nullptr;
    ProtectionFields m_protection;
    QPlainTextEdit* m_note = nullptr;
};
