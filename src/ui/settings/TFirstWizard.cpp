/*
 * Builds the eight pages of the first-run wizard and walks the landlord through them, starting
 * with a choice between the books the program opened and books on a server reached by address.
 * Reads go through books(), which is the server Store once connectToServer has made one and the
 * program's own store otherwise; readStoredUser is run again whenever that choice changes, so the
 * protection fields edit the right user row. NextButtonClick checks each step's entries before
 * go() moves on, and a Refusal keeps the step with its message. The place preferences and the rows
 * are written only by Finish, or when server books prove to be set up already.
 */
#include "TFirstWizard.h"

#include "SettingsFields.h"
#include "app/TDM.h"
#include "app/Workstation.h"
#include "app/actions/SettingsActions.h"
#include "ledger/common/Money.h"
#include "ledger/common/Refusal.h"
#include "store/BooksLocation.h"
#include "store/Store.h"
#include "ui/shell/BusyCursor.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/Operation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Appends a word-wrapped label to the page's layout, so successive calls stack from top to bottom;
// the object name defaults to PageText.
QLabel* line(const QString& text, QWidget* page, const char* name = "PageText")
{
    auto* label = new QLabel(text, page);
    label->setObjectName(name);
    label->setWordWrap(true);
    TWizardFrame::pageLayout(page)->addWidget(label);
    return label;
}

// Appends a settings form with a small top gap below whatever the page already holds, and returns
// it so the caller can add rows.
QFormLayout* formOn(QWidget* page)
{
    QFormLayout* form = SettingsForm();
    form->setContentsMargins(0, 4, 0, 0);
    TWizardFrame::pageLayout(page)->addLayout(form);
    return form;
}

} // namespace

TFirstWizard::TFirstWizard(TDM& dm, QWidget* parent) :
    TWizardFrame(tr("Welcome to Haverlet"), parent, NoCancel | NoHelp | NoCloseButton), m_dm(dm)
{
    setObjectName("FirstWizard");
    setSidePicture("flag.png");
    makePages();
    readStoredUser();
    go(ch1);
    resize(600, 420);
}

TFirstWizard::~TFirstWizard() = default;

void TFirstWizard::readStoredUser()
{
    // A `user` row stored before (by the command line, or the settings
    // window while the wizard was left unfinished) is what the steps edit.
    m_storedUser = FindUser(books()).value_or(UserRow{});
    // The protection fields show the stored row's settings, or those of a default UserRow when the
    // books hold none.
    m_protection.show(m_storedUser);
}

Store& TFirstWizard::books()
{
    // The server books once ch1 has connected, otherwise the program's store; readStoredUser reads
    // from whichever this returns at the time.
    return m_serverBooks ? *m_serverBooks : m_dm.store();
}

QString TFirstWizard::chosenBooks() const
{
    return m_serverBooks ? m_serverBooks->filePath() : QString();
}

bool TFirstWizard::connectToServer()
{
    // The typed text is checked as a server address before parsing, and its parsed form is
    // compared with the open books, so coming Back to ch1 and pressing Next again does not
    // reconnect.
    const QString typed = m_serverAddress->text().trimmed();
    try {
        if (!BooksLocation::isServerAddress(typed))
            throw StoreError(tr("Type the office server's address: postgresql://USER@HOST:PORT/DATABASE"));
        const QString address = BooksLocation::parse(typed).text();
        if (m_serverBooks && m_serverBooks->filePath() == address)
            return true;
        // The old connection is dropped before the new address is tried, so a failure leaves no
        // server books behind.
        m_serverBooks.reset();
        // Each PasswordNeeded stores the typed password for that address and tries again; the loop
        // ends only on a connection, a cancelled password prompt (false) or a StoreError.
        for (;;) {
            try {
                // The busy cursor lives only inside the try, so it is gone while the password
                // prompt is up.
                BusyCursor busy;
                m_serverBooks = std::make_unique<Store>(address);
                break;
            } catch (const PasswordNeeded& e) {
                const std::optional<QString> password = Messages().inputPassword(tr("Books on the office server"),
                                                                                 e.message());
                if (!password)
                    return false;
                BooksLocation::rememberPassword(e.address(), *password);
            }
        }
        // The server books may hold their own user row, which the protection step must now show.
        readStoredUser();
        return true;
    } catch (const StoreError& e) {
        // Any failure, the syntax check included, leaves no server books and puts the focus back
        // on the address for retyping.
        m_serverBooks.reset();
        Messages().showError(e.message());
        m_serverAddress->setFocus();
        return false;
    }
}

void TFirstWizard::makePages()
{
    QWidget* page = makePage("ch1", tr("Welcome to Haverlet"),
                             tr("\nThis wizard will step you through some initial settings."));
    line(tr("Enjoy!"), page);
    pageLayout(page)->addSpacing(10);
    line(tr("Where are the books?"), page, "BooksQuestion");
    m_onComputer = new QRadioButton(tr("Books on this computer"), page);
    m_onComputer->setObjectName("BooksOnComputer");
    m_onComputer->setAccessibleName(tr("Books on this computer"));
    m_onComputer->setChecked(true);
    m_onServer = new QRadioButton(tr("Books on the office server"), page);
    m_onServer->setObjectName("BooksOnServer");
    m_onServer->setAccessibleName(tr("Books on the office server"));
    m_serverAddress = new QLineEdit(page);
    m_serverAddress->setObjectName("ServerAddressEdit");
    m_serverAddress->setAccessibleName(tr("The office server's address"));
    m_serverAddress->setPlaceholderText("postgresql://USER@HOST:PORT/DATABASE?sslmode=verify-full");
    m_serverAddress->setEnabled(false);
    // The address can be typed only while the server choice is ticked.
    connect(m_onServer, &QRadioButton::toggled, m_serverAddress, &QLineEdit::setEnabled);
    for (QWidget* choice : std::initializer_list<QWidget*>{m_onComputer, m_onServer, m_serverAddress})
        pageLayout(page)->addWidget(choice);
    pageLayout(page)->addStretch(1);
    line("Haverlet™", page, "ProductLabel");
    pageLayout(page)->addSpacing(6);

    page = makePage("ch2", tr("Enter Your Personal Information : "),
                    tr("\nYour private information will be stored within Haverlet and not shared outside this "
                       "computer."));
    QFormLayout* form = formOn(page);
    form->addRow(tr("First Name"),
                 m_firstName = SettingEdit("FirstNameEdit", tr("First Name"), "optional", "FirstName", 200, page));
    form->addRow(tr("Last Name"),
                 m_lastName = SettingEdit("LastNameEdit", tr("Last Name"), "optional", "LastName", 200, page));
    form->addRow(tr("Address"),
                 m_address = SettingEdit("AddressEdit", tr("Address"), "optional", "Address", 300, page));
    form->addRow(tr("City"), m_city = SettingEdit("CityEdit", tr("City"), "optional", "City", 200, page));
    form->addRow(tr("Zip"), m_zip = SettingEdit("ZipEdit", tr("Zip"), "optional", "Zip", 100, page));
    form->addRow(tr("State"), m_state = SettingEdit("StateEdit", tr("State"), "optional", "State", 160, page));
    m_addMe = new QCheckBox(tr("Add me as Tenant"), page);
    m_addMe->setObjectName("AddMeCheck");
    m_addMe->setAccessibleName(tr("Add me as Tenant"));
    m_addMe->setChecked(true);
    form->addRow(QString(), m_addMe);
    pageLayout(page)->addStretch(1);

    page = makePage("ch3", tr("Do you have Internet Connection? (Check if Yes)"));
    m_internet = new QCheckBox(tr("Internet Connection"), page);
    m_internet->setObjectName("InternetCheck");
    m_internet->setAccessibleName(tr("Do you have Internet Connection? (Check if Yes)"));
    pageLayout(page)->addSpacing(6);
    pageLayout(page)->addWidget(m_internet);
    pageLayout(page)->addStretch(1);

    page = makePage("ch4", tr("Please enter SMTP Server address and your email address below :"),
                    tr("The SMTP Server address is the address of your ISP's mail server that is used for sending "
                       "e-mail over the Internet. (e.g. smtp.example.net)"));
    form = formOn(page);
    form->addRow(
        tr("SMTP Server Address :"),
        m_server = SettingEdit("SMTPServerEdit", tr("SMTP Server Address"), "optional", "MailServer", 260, page));
    form->addRow(
        tr("Your Current Email Address"),
        m_email = SettingEdit("EmailEdit", tr("Your Current Email Address"), "optional", "EmailAddress", 260, page));
    form->addRow(QString(), new QLabel(tr("(e.g. landlord@example.com)"), page));
    pageLayout(page)->addStretch(1);

    page = makePage("ch5", tr("Haverlet Password Protection Setup "),
                    tr("Check \"Enable Protection\" if you wish to Enable Password Protection. "));
    m_protection = ProtectionFields::addTo(formOn(page), page, ProtectionFields::Tick::First,
                                           tr("Password Reminder Setup"));
    pageLayout(page)->addStretch(1);

    page = makePage("ch6", tr("Please Enter Memo on Bill. This memo will be included on Tenant's Bill"));
    m_note = new QPlainTextEdit(page);
    m_note->setObjectName("MemoEdit");
    m_note->setAccessibleName(tr("Memo on Bill"));
    m_note->setTabChangesFocus(true);
    pageLayout(page)->addWidget(m_note, 1);
    pageLayout(page)->addSpacing(4);

    page = makePage("ch7", tr("You have completed the Initial Setup."), tr("\nThank you"));
    line(tr("Enjoy!"), page);
    pageLayout(page)->addStretch(1);

    // Shown right after ch1, made last: the steps are numbered by their pages.
    page = makePage("chPlace", tr("Language, Region and Currency"),
                    tr("\nThe language of the windows, reports and bills; the region whose forms of dates, money and "
                       "addresses they show; the currency your books keep their money in."));
    QFormLayout* place = formOn(page);
    place->addRow(tr("Language"), m_language = LanguageBox(page));
    place->addRow(tr("Region"), m_region = RegionBox(page));
    place->addRow(tr("Currency"), m_currency = CurrencyBox(page));
    // Each combo box becomes its row label's buddy, so a mnemonic in the label moves the focus to
    // the box.
    for (QWidget* box :
         {static_cast<QWidget*>(m_language), static_cast<QWidget*>(m_region), static_cast<QWidget*>(m_currency)})
        if (auto* label = qobject_cast<QLabel*>(place->labelForField(box)))
            label->setBuddy(box);
    // activated fires only on the landlord's own choice, not on SelectData, so these flags record
    // real picks and stop later suggestions.
    connect(m_region, &QComboBox::activated, this, [this] { m_regionPicked = true; });
    connect(m_currency, &QComboBox::activated, this, [this] { m_currencyPicked = true; });
    // A language suggests its region (German: Germany) where the system's is
    // another language's; a region suggests its currency.
    const auto suggestCurrency = [this] {
        NameUnchosenPlace(m_region, m_language, nullptr);
        // No currency is suggested once the landlord picked one, or while the box is disabled
        // because the server books keep their own; a region with no known currency suggests USD.
        if (!m_currencyPicked && m_currency->isEnabled()) {
            const QString code = CurrencyOf(RegionChosenIn(m_region, m_language));
            SelectData(m_currency, code.isEmpty() ? QString("USD") : code);
        }
    };
    const auto suggestRegion = [this, suggestCurrency] {
        if (!m_regionPicked) {
            // When the language's region equals the system's, the empty entry is selected instead;
            // for example, with a system region of en_US and a language implying en_US, the box
            // shows its empty choice rather than en_US.
            const QLocale region = RegionInForce({std::nullopt, QString(), m_language->currentData().toString()});
            SelectData(m_region, region.name() == QLocale::system().name() ? QString() : region.name());
        }
        suggestCurrency();
    };
    // A language change selects a region, whose own index change suggests a currency;
    // suggestRegion also calls suggestCurrency directly for when the region index stays the same.
    connect(m_language, &QComboBox::currentIndexChanged, this, suggestRegion);
    connect(m_region, &QComboBox::currentIndexChanged, this, suggestCurrency);
    // Run once so the page opens with suggestions for the initial language.
    suggestRegion();
    auto* note = new QLabel(tr("The language and the region belong to this computer; the currency belongs to the "
                               "books. All three can be changed later on the Place page of the settings."),
                            page);
    note->setObjectName("PlaceNote");
    note->setWordWrap(true);
    pageLayout(page)->addSpacing(8);
    pageLayout(page)->addWidget(note);
    pageLayout(page)->addStretch(1);
}

bool TFirstWizard::internet() const
{
    return m_internet->isChecked();
}

void TFirstWizard::go(Step step)
{
    // The page index is the Step value, so the enum's order must match the order makePages creates
    // pages: chPlace, made last, is index 7.
    showPage(int(step));
    // No Back on ch1, which has nothing before it, nor on ch7; FinishFirstRun turns Back on again
    // after a refused Finish.
    setBackVisible(step != ch1 && step != ch7);
    setFinish(step == ch7);
    // The first field of the step takes the keyboard; the welcome's choice
    // of books is left as it is unless changed.
    if (step == ch1)
        NextButton()->setFocus();
    else if (step == chPlace)
        m_language->setFocus();
    else if (QWidget* first = currentPage()->findChild<QLineEdit*>())
        first->setFocus();
    else if (step == ch6)
        m_note->setFocus();
    else
        NextButton()->setFocus();
}

// Each step's checks throw Refusal before go(), so a refused entry leaves the wizard on the same
// step with the message shown.
void TFirstWizard::NextButtonClick()
{
    try {
        switch (step()) {
        case ch1:
            // With the server chosen, a failed connection stays on ch1; switching back to this
            // computer after a connection drops the server books and reads the user row from the
            // local store again.
            if (m_onServer->isChecked()) {
                if (!connectToServer())
                    break;
            } else if (m_serverBooks) {
                m_serverBooks.reset();
                readStoredUser();
            }
            // Run before chPlace so the currency box shows, and locks, a currency the server books
            // already keep.
            showBooksCurrency();
            go(chPlace);
            break;
        case chPlace:
            // Books another desk has set up already: nothing more to ask.
            if (m_serverBooks && FindOptional(*m_serverBooks)) {
                ShowMsgDlg(tr("The books on the office server are set up already: Haverlet opens them."),
                           MsgKind::Information, MsgButtons::Ok);
                savePlace();
                accept();
                break;
            }
            go(ch2);
            break;
        case ch2:
            CheckFirstRunNames(m_firstName->text(), m_lastName->text());
            go(ch3);
            break;
        // Without an Internet connection the mail step ch4 is skipped; BackButtonClick mirrors
        // this from ch5.
        case ch3: go(internet() ? ch4 : ch5); break;
        case ch4:
            CheckOptional(enteredOptional());
            go(ch5);
            break;
        case ch5:
            CheckUser(enteredUser(), enteredSecrets());
            go(ch6);
            break;
        case ch6: go(ch7); break;
        // On ch7 the Next button is Finish.
        case ch7: FinishFirstRun(); break;
        }
    } catch (const Refusal& e) {
        ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::Ok);
    }
}

void TFirstWizard::BackButtonClick()
{
    switch (step()) {
    case ch1: break;
    case chPlace: go(ch1); break;
    case ch2: go(chPlace); break;
    case ch3: go(ch2); break;
    case ch4: go(ch3); break;
    case ch5: go(internet() ? ch4 : ch3); break;
    case ch6: go(ch5); break;
    case ch7: go(ch6); break; // offered only after a refused Finish
    }
}

OptionalRow TFirstWizard::enteredOptional() const
{
    OptionalRow row;
    row.FirstName = m_firstName->text();
    row.LastName = m_lastName->text();
    row.Address = m_address->text();
    row.City = m_city->text();
    row.Zip = m_zip->text();
    row.State = m_state->text();
    row.internet = m_internet->isChecked();
    row.MailServer = m_server->text();
    row.EmailAddress = m_email->text();
    row.NoteOnBill = m_note->toPlainText();
    // The currency is the box's item data, its code, not the text it shows.
    row.Currency = m_currency->currentData().toString();
    return row;
}

PlacePreferences TFirstWizard::enteredPlace() const
{
    // Starts from the preferences already stored in this desk's folder, taken from the program's
    // store file even with server books, so fields other than language and region are kept.
    PlacePreferences place = ReadPlace(DeskFolderOf(m_dm.storeFile()));
    place.language = m_language->currentData().toString();
    place.region = m_region->currentData().toString();
    return place;
}

bool TFirstWizard::savePlace()
{
    try {
        const PlacePreferences place = enteredPlace();
        // The preferences are applied only after they were written; a StoreError or Refusal from
        // either step is shown and yields false.
        WritePlace(DeskFolderOf(m_dm.storeFile()), place);
        ApplyPlace(place);
        return true;
    } catch (const StoreError& e) {
        Messages().showError(e.message());
    } catch (const Refusal& e) {
        Messages().showError(e.message());
    }
    return false;
}

void TFirstWizard::showBooksCurrency()
{
    // Books set up at another desk keep their currency; new books take the one chosen here.
    const std::optional<OptionalRow> stored = m_serverBooks ? FindOptional(*m_serverBooks) : std::nullopt;
    m_currency->setEnabled(!stored);
    if (stored)
        SelectData(m_currency, IsKnownCurrency(stored->Currency) ? stored->Currency : QString());
}

UserRow TFirstWizard::enteredUser() const
{
    // Starts from the stored row so its other columns are kept; only the protection fields change
    // it.
    UserRow row = m_storedUser;
    m_protection.enterInto(row);
    return row;
}

UserSecrets TFirstWizard::enteredSecrets() const
{
    return m_protection.enteredSecrets();
}

void TFirstWizard::FinishFirstRun()
{
    const bool addMe = m_addMe->isChecked();
    // The rows are built when Perform runs the lambda, inside the one unit of work, and passed
    // with the current user and computer name.
    const auto finish = [&](Store& store) {
        Books::FinishFirstRun(store, enteredOptional(), enteredUser(), addMe, enteredSecrets(),
                              {CurrentUserName(), ComputerName()});
    };
    // Into the server's books, which the program opens next: the lists of
    // the books on this computer are not theirs to re-read.
    if ((m_serverBooks ? Perform(*m_serverBooks, finish) : Perform(m_dm, finish)).done()) {
        // The preferences are saved only after the books took the rows, so a refused Finish leaves
        // the desk's preferences as they were too.
        savePlace();
        accept();
        return;
    }
    // Back to change what was refused (the owner's tenant ID may be taken).
    setBackVisible(true);
}
