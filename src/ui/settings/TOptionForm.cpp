/*
 * Builds the modal Settings window, where a column of checkable page buttons on the left drives a
 * stack of six pages. Each page is made by its own make*Page call, in the order of the Page enum,
 * so a button's group id, its stack index and its Page value are the same number. The constructor
 * builds every page and sets the keyboard order. Then load() copies the stored owner row, user
 * row, mail settings, deposit days and this desk's place preferences into the boxes and remembers
 * them. On OK, SaveSettings compares the entered values with those remembered ones and checks only
 * what changed. It writes the place preferences to the home folder, then stores the rest through
 * one Perform call, and focusField sends any Refusal to the page and box it names.
 */
#include "TOptionForm.h"

#include "SettingsFields.h"
#include "app/MailLogin.h"
#include "app/TDM.h"
#include "app/Workstation.h"
#include "app/actions/SettingsActions.h"
#include "ledger/common/Refusal.h"
#include "ledger/deposit/SecurityDeposits.h"
#include "ledger/settings/BankAccount.h"
#include "store/BooksLocation.h"
#include "store/StoreError.h"
#include "ui/shell/Help.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/Operation.h"
#include "ui/shell/TWizardFrame.h"
#include "ui/shell/TextBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Each page is appended to the stack, so the order of the make*Page calls in the constructor
// decides the index that showPage and currentPage treat as a Page value.
QWidget* pageWithHeading(const QString& name, const QString& heading, QStackedWidget* stack)
{
    QWidget* page = TWizardFrame::headedPage(name, heading, {}, stack);
    stack->addWidget(page);
    return page;
}

} // namespace

TOptionForm::TOptionForm(TDM& dm, QWidget* parent) : TForm(tr("Settings"), parent), m_dm(dm)
{
    setObjectName("OptionForm");
    setModal(true);

    auto* side = new QFrame(body());
    side->setObjectName("SettingsSide");
    side->setFixedWidth(130);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(10, 14, 10, 10);
    sideLayout->setSpacing(6);
    m_pageButtons = new QButtonGroup(this);
    m_pageButtons->setExclusive(true);
    m_pages = new QStackedWidget(body());
    m_pages->setObjectName("Pages");

    // The order of these entries must match the Page enum, because the loop gives each button the
    // id i and showPage looks the button up with button(int(page)).
    const std::pair<const char*, QString> buttons[] = {{"IdentificationButton", tr("Identification")},
                                                       {"EmailButton", tr("Email")},
                                                       {"ProtectionButton", tr("Protection")},
                                                       {"MessagesButton", tr("Messages")},
                                                       {"PlaceButton", tr("Place")},
                                                       {"BooksButton", tr("Books")}};
    for (int i = 0; i < int(std::size(buttons)); ++i) {
        auto* button = new QPushButton(buttons[i].second, side);
        button->setObjectName(buttons[i].first);
        button->setAccessibleName(tr("%1 page").arg(buttons[i].second));
        button->setCheckable(true);
        button->setAutoDefault(false);
        button->setProperty("pageButton", true);
        m_pageButtons->addButton(button, i);
        sideLayout->addWidget(button);
    }
    sideLayout->addStretch(1);
    // As wide as the widest page button in the language in force.
    int widest = 0;
    for (QAbstractButton* button : m_pageButtons->buttons()) {
        button->ensurePolished();
        widest = std::max(widest, button->sizeHint().width());
    }
    // Example: with a widest button of 112 pixels and margins of 10 and 10, the width is 132, so
    // the side grows past its minimum; narrower buttons leave it at 130.
    side->setFixedWidth(
        std::max(130, widest + sideLayout->contentsMargins().left() + sideLayout->contentsMargins().right()));
    // A click, and a screen reader's "toggle" (which checks the button
    // without clicking it), both show the page.
    connect(m_pageButtons, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // The exclusive group also reports the button being turned off, with on false; only the
        // one turned on shows its page.
        if (on)
            showPage(Page(id));
    });

    // These calls follow the Page enum, so Identification becomes stack index 0 and Books becomes
    // index 5.
    makeIdentificationPage();
    makeEmailPage();
    makeProtectionPage();
    makeMessagesPage();
    makePlacePage();
    makeBooksPage();

    m_ok = new QPushButton(tr("&OK"), body());
    m_ok->setObjectName("OKButton");
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("&Cancel"), body());
    m_cancel->setObjectName("CancelButton");
    m_help = new QPushButton(tr("&Help"), body());
    m_help->setObjectName("HelpButton");
    connect(m_ok, &QPushButton::clicked, this, &TOptionForm::SaveSettings);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_help, &QPushButton::clicked, this, [] { ShowHelp(HelpRequest::Topic, 71); });

    auto* rule = new QFrame(body());
    rule->setObjectName("WizardRule");
    rule->setFixedHeight(1);
    auto* row = new QHBoxLayout;
    row->addWidget(m_help);
    row->addStretch(1);
    row->addWidget(m_ok);
    row->addSpacing(8);
    row->addWidget(m_cancel);
    auto* right = new QVBoxLayout;
    right->setContentsMargins(14, 12, 12, 10);
    right->addWidget(m_pages, 1);
    right->addWidget(rule);
    right->addLayout(row);
    auto* layout = new QHBoxLayout(body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(side);
    layout->addLayout(right, 1);

    // Keyboard order follows the layout: page buttons, the fields of the page
    // shown (hidden pages are passed over), then the buttons at the bottom.
    QList<QWidget*> order;
    for (QAbstractButton* button : m_pageButtons->buttons())
        order << button;
    // Every box of every page is listed in page order, ending with Help, OK and Cancel, so the
    // chain runs through all pages even though only the current one can take focus.
    order << m_name << m_address << m_city << m_state << m_zip << m_iban << m_bic << m_server << m_email << m_smtpUser
          << m_smtpPassword << m_password << m_backupPassword << m_question << m_answer << m_protect << m_minutes
          << m_note << m_depositDays << m_paper << m_region << m_language << m_currency << m_books << m_help << m_ok
          << m_cancel;
    // Each pair links the previous widget to the next, giving one chain from the first page button
    // to Cancel.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Runs after every box exists, since it fills them all. It reads the store, so a StoreError
    // from it leaves the constructor, and Run catches that error.
    load();
    showPage(Identification);
    // The name box is on the Identification page just shown, so it can take the focus.
    m_name->setFocus();
    resize(560, 360);
}

QWidget* TOptionForm::makeIdentificationPage()
{
    QWidget* page = pageWithHeading("IdentificationPage", tr("Identification"), m_pages);
    QFormLayout* form = SettingsForm();
    // This box holds the EmailName field of the optional row; load fills it from that field and
    // enteredOptional writes it back there.
    form->addRow(tr("Name"), m_name = SettingEdit("NameEdit", tr("Name"), "optional", "EmailName", 220, page));
    form->addRow(tr("Address"),
                 m_address = SettingEdit("AddressEdit", tr("Address"), "optional", "Address", 300, page));
    form->addRow(tr("City"), m_city = SettingEdit("CityEdit", tr("City"), "optional", "City", 200, page));
    form->addRow(tr("State"), m_state = SettingEdit("StateEdit", tr("State"), "optional", "State", 160, page));
    form->addRow(tr("Zip"), m_zip = SettingEdit("ZipEdit", tr("Zip"), "optional", "Zip", 100, page));
    // The account bills ask tenants to pay into; the IBAN is typed with its spaces, as printed.
    form->addRow(tr("IBAN"), m_iban = MakeTextBox("IBANEdit", tr("IBAN"), 300, page));
    m_iban->setMaxLength(42);
    form->addRow(tr("BIC"), m_bic = SettingEdit("BICEdit", tr("BIC"), "optional", "BIC", 120, page));
    TWizardFrame::pageLayout(page)->addLayout(form);
    TWizardFrame::pageLayout(page)->addStretch(1);
    return page;
}

QWidget* TOptionForm::makeEmailPage()
{
    QWidget* page = pageWithHeading("EmailPage", tr("Email"), m_pages);
    QFormLayout* form = SettingsForm();
    form->addRow(tr("SMTP Server"),
                 m_server = SettingEdit("SMTPServerEdit", tr("SMTP Server"), "optional", "MailServer", 260, page));
    form->addRow(tr("Your E-Mail"),
                 m_email = SettingEdit("EmailEdit", tr("Your E-Mail"), "optional", "EmailAddress", 260, page));
    // The login most mail providers ask for; empty for a server without one.
    form->addRow(tr("SMTP User"),
                 m_smtpUser = SettingEdit("SMTPUserEdit", tr("SMTP User"), "smtpauth", "SmtpUser", 260, page));
    form->addRow(
        tr("SMTP Password"),
        m_smtpPassword = SecretEdit("SMTPPasswordEdit", tr("SMTP Password"), "smtpauth", "SmtpPassword", 200, page));
    // The typed password is hidden; load only marks whether one is kept, and it never puts the
    // password in the box.
    m_smtpPassword->setEchoMode(QLineEdit::Password);
    TWizardFrame::pageLayout(page)->addLayout(form);
    // Said where no secret store answered when the password was stored.
    m_smtpPasswordNote = new QLabel(tr("Note: %1").arg(MailLoginText::KeptInBooks), page);
    m_smtpPasswordNote->setObjectName("SmtpPasswordNote");
    m_smtpPasswordNote->setWordWrap(true);
    TWizardFrame::pageLayout(page)->addWidget(m_smtpPasswordNote);
    TWizardFrame::pageLayout(page)->addStretch(1);
    return page;
}

QWidget* TOptionForm::makeProtectionPage()
{
    QWidget* page = pageWithHeading("ProtectionPage", tr("Protection"), m_pages);
    QFormLayout* form = SettingsForm();
    form->addRow(tr("Password"),
                 m_password = SecretEdit("PasswordEdit", tr("Password"), "user", "firstpass", 200, page));
    form->addRow(
        tr("Backup Password"),
        m_backupPassword = SecretEdit("BackupPasswordEdit", tr("Backup Password"), "user", "secondpass", 200, page));
    // Both passwords are typed hidden; load marks only whether each is kept, through
    // ShowSecretKept.
    for (QLineEdit* secret : {m_password, m_backupPassword})
        secret->setEchoMode(QLineEdit::Password);
    // load puts the stored question into the box's edit text and enteredUser reads back
    // currentText, so the question stored is whatever the box shows.
    form->addRow(tr("Password Question"),
                 m_question = QuestionBox(
                     "PasswordQuestionBox", tr("Password Question"),
                     {tr("Mother's Maiden Name"), tr("City of Birth"), tr("Most Desirable Vacation Place")}, page));
    form->addRow(tr("Your Answer"),
                 m_answer = SecretEdit("AnswerEdit", tr("Your Answer"), "user", "passkey", 200, page));
    form->addRow(QString(), m_protect = ProtectionTick(page));

    // "Lock this Application when in tray icon after [ ] Minutes"
    auto* lockLabel = new QLabel(tr("Lock this Application \nwhen in tray icon after"), page);
    lockLabel->setObjectName("LockLabel");
    m_minutes = new QLineEdit(page);
    m_minutes->setObjectName("LockMinutesEdit");
    m_minutes->setAccessibleName(tr("Lock after Minutes in tray icon"));
    // The validator accepts at most five digits, which keeps the number within an int, and it
    // allows an empty box; enteredUser turns "15" into 15 and an empty box into nullopt.
    m_minutes->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d{0,5}"), m_minutes));
    m_minutes->setFixedWidth(56);
    lockLabel->setBuddy(m_minutes);
    auto* minutesRow = new QHBoxLayout;
    minutesRow->setSpacing(6);
    minutesRow->addWidget(m_minutes);
    minutesRow->addWidget(new QLabel(tr("Minutes"), page));
    minutesRow->addStretch(1);
    form->addRow(lockLabel, minutesRow);
    TWizardFrame::pageLayout(page)->addLayout(form);
    TWizardFrame::pageLayout(page)->addStretch(1);
    return page;
}

QWidget* TOptionForm::makeMessagesPage()
{
    QWidget* page = pageWithHeading("MessagesPage", tr("Messages"), m_pages);
    auto* caption = new QLabel(tr("Bill Message :"), page);
    m_note = new QPlainTextEdit(page);
    m_note->setObjectName("BillMessageEdit");
    m_note->setAccessibleName(tr("Bill Message"));
    // Tab leaves the note instead of typing a tab character, so the keyboard order set in the
    // constructor still works here.
    m_note->setTabChangesFocus(true);
    caption->setBuddy(m_note);
    TWizardFrame::pageLayout(page)->addWidget(caption);
    TWizardFrame::pageLayout(page)->addWidget(m_note, 1);
    TWizardFrame::pageLayout(page)->addSpacing(4);
    // "Return security deposits within [30] days of a move-out"
    m_depositDays = new QSpinBox(page);
    m_depositDays->setObjectName("DepositDaysBox");
    m_depositDays->setAccessibleName(tr("Days to return security deposits after a move-out"));
    // The box accepts no value below 1 or above MaxDepositReturnDays; setValue in load clamps a
    // stored value into that range.
    m_depositDays->setRange(1, MaxDepositReturnDays);
    auto* depositLabel = new QLabel(tr("Return security &deposits within"), page);
    depositLabel->setBuddy(m_depositDays);
    auto* depositRow = new QHBoxLayout;
    depositRow->setSpacing(6);
    depositRow->addWidget(depositLabel);
    depositRow->addWidget(m_depositDays);
    depositRow->addWidget(new QLabel(tr("days of a move-out"), page));
    depositRow->addStretch(1);
    TWizardFrame::pageLayout(page)->addLayout(depositRow);
    return page;
}

QWidget* TOptionForm::makePlacePage()
{
    QWidget* page = pageWithHeading("PlacePage", tr("Paper, Region, Language and Currency"), m_pages);
    m_paper = new QComboBox(page);
    m_paper->setObjectName("PaperSizeBox");
    m_paper->setAccessibleName(tr("Paper size"));
    // The empty data of item 0 stands for no paper choice. load selects it when none is stored,
    // and nameUnchosen fills in its text.
    m_paper->addItem(QString(), QString()); // "As the region (...)": named by the region chosen
    m_paper->addItem(tr("Letter"), PaperName(PaperSize::Letter));
    m_paper->addItem(tr("A4"), PaperName(PaperSize::A4));
    m_region = RegionBox(page);
    m_language = LanguageBox(page);
    m_currency = CurrencyBox(page);
    // The first items name what they stand for: the paper and currency of
    // the region chosen, the region a language leads to.
    auto nameUnchosen = [this] {
        NameUnchosenPlace(m_region, m_language, m_currency);
        m_paper->setItemText(
            0,
            tr("As the region (%1)")
                .arg(PaperOf(RegionChosenIn(m_region, m_language)) == PaperSize::A4 ? tr("A4") : tr("Letter")));
    };
    connect(m_region, &QComboBox::currentIndexChanged, this, nameUnchosen);
    connect(m_language, &QComboBox::currentIndexChanged, this, nameUnchosen);
    // Called once here, so the first items have their texts before load selects anything.
    nameUnchosen();

    auto* form = new QFormLayout;
    form->addRow(tr("Paper size"), m_paper);
    form->addRow(tr("Region"), m_region);
    form->addRow(tr("Language"), m_language);
    form->addRow(tr("Currency"), m_currency);
    // Each label made by addRow gets its box as buddy, so a click on the label or its shortcut
    // moves the focus to the box; qobject_cast skips any label that is not a QLabel.
    for (QWidget* box : {static_cast<QWidget*>(m_paper), static_cast<QWidget*>(m_region),
                         static_cast<QWidget*>(m_language), static_cast<QWidget*>(m_currency)})
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(box)))
            label->setBuddy(box);
    auto* note = new QLabel(tr("Reports and bills are printed on the paper size. Dates, numbers, money and addresses "
                               "in the windows, reports and bills follow the region; a region not chosen follows the "
                               "language. The language is the one of the windows, messages, reports and bills. These "
                               "three belong to this computer; the currency belongs to the books, and every computer "
                               "sharing them shows it. Amounts are never converted. Windows opened from now on show "
                               "the changes; the main window speaks the language when the program starts again."),
                            page);
    note->setObjectName("PlaceNote");
    note->setWordWrap(true);
    TWizardFrame::pageLayout(page)->addLayout(form);
    TWizardFrame::pageLayout(page)->addSpacing(8);
    TWizardFrame::pageLayout(page)->addWidget(note);
    TWizardFrame::pageLayout(page)->addStretch(1);
    return page;
}

// Where the books are, to read (and copy): they are chosen when the program
// starts, with --books or HAVERLET_BOOKS.
QWidget* TOptionForm::makeBooksPage()
{
    QWidget* page = pageWithHeading("BooksPage", tr("Books"), m_pages);
    // This choice changes only the wording; the same storeFile text is shown either as a server
    // address or as a file path.
    const bool onServer = BooksLocation::isServerAddress(m_dm.storeFile());
    auto* kind = new QLabel(onServer ? tr("Books on the office server") : tr("Books on this computer"), page);
    kind->setObjectName("BooksKind");
    m_books = new QLineEdit(m_dm.storeFile(), page);
    m_books->setObjectName("BooksBox");
    m_books->setAccessibleName(onServer ? tr("Address of the books on the office server") : tr("File of the books"));
    // The box is read-only: it is there to read and copy, because the books can only be changed at
    // start.
    m_books->setReadOnly(true);
    // The cursor is put at 0 so a long path shows its beginning.
    m_books->setCursorPosition(0);
    auto* note = new QLabel(
        tr("The books are chosen when Haverlet starts: haverlet --books with a folder, a file or an office server's "
           "address postgresql://USER@HOST:PORT/DATABASE (or the environment variable HAVERLET_BOOKS). "
           "haverlet-cli books copy --to copies books from this computer to a server and back."),
        page);
    note->setObjectName("BooksNote");
    note->setWordWrap(true);
    TWizardFrame::pageLayout(page)->addWidget(kind);
    TWizardFrame::pageLayout(page)->addWidget(m_books);
    TWizardFrame::pageLayout(page)->addSpacing(8);
    TWizardFrame::pageLayout(page)->addWidget(note);
    TWizardFrame::pageLayout(page)->addStretch(1);
    return page;
}

void TOptionForm::load()
{
    // Each stored value is kept in an m_stored* member, because SaveSettings compares the entered
    // values with these. A missing optional or user row fills the boxes from a default row, while
    // m_storedOptional and m_storedUser stay nullopt.
    m_storedOptional = FindOptional(m_dm.store());
    m_storedUser = FindUser(m_dm.store());
    m_storedPlace = ReadPlace(homeFolder());
    // Example: no stored paper gives an empty string, which is found at index 0; a stored name
    // that is not in the list gives -1, which is raised to 0.
    m_paper->setCurrentIndex(
        std::max(0, m_paper->findData(m_storedPlace.paper ? PaperName(*m_storedPlace.paper) : QString())));
    SelectData(m_region, m_storedPlace.region);
    SelectData(m_language, m_storedPlace.language);
    const OptionalRow o = m_storedOptional.value_or(OptionalRow{});
    SelectData(m_currency, o.Currency);
    // The IBAN is shown grouped with spaces; enteredOptional strips them again, so an IBAN left
    // untouched compares equal to the stored one.
    m_iban->setText(BankAccount::grouped(o.IBAN));
    m_bic->setText(o.BIC);
    const UserRow u = m_storedUser.value_or(UserRow{});
    m_name->setText(o.EmailName);
    m_address->setText(o.Address);
    m_city->setText(o.City);
    m_state->setText(o.State);
    m_zip->setText(o.Zip);
    m_server->setText(o.MailServer);
    m_email->setText(o.EmailAddress);
    m_storedMail = LoadMailSettings(m_dm.store());
    m_smtpUser->setText(m_storedMail.SmtpUser);
    // The box marks a password as kept when it is stored in the books or held in the keychain.
    ShowSecretKept(m_smtpPassword, !m_storedMail.SmtpPassword.isEmpty() || m_storedMail.PasswordInKeychain);
    m_smtpPasswordNote->setVisible(!m_storedMail.SmtpPassword.isEmpty());
    m_note->setPlainText(o.NoteOnBill);
    ShowSecretKept(m_password, !u.firstpass.isEmpty());
    ShowSecretKept(m_backupPassword, !u.secondpass.isEmpty());
    m_question->setEditText(u.passquestion);
    ShowSecretKept(m_answer, !u.passkey.isEmpty());
    m_protect->setChecked(u.enabled);
    // When no lock delay is stored, the minutes box stays empty, which enteredUser reads back as
    // nullopt.
    m_minutes->setText(u.LockTrayIcon ? QString::number(*u.LockTrayIcon) : QString());
    m_storedDepositDays = DepositReturnDays(m_dm.store());
    m_depositDays->setValue(m_storedDepositDays);
}

bool TOptionForm::Run(TDM& dm, QWidget* parent)
{
    // The window is built inside the try, so a StoreError from load is shown as an error and Run
    // returns false without opening anything; the unique_ptr destroys the window when Run returns.
    std::unique_ptr<TOptionForm> window;
    try {
        window = std::make_unique<TOptionForm>(dm, parent);
    } catch (const StoreError& e) {
        ::Messages().showError(e.message());
        return false;
    }
    // This is true only when the dialog was accepted, and only SaveSettings accepts it, after
    // storing.
    return RunModal(*window) == QDialog::Accepted;
}

void TOptionForm::showPage(Page page)
{
    m_pages->setCurrentIndex(int(page));
    // Checking the button emits idToggled, which calls showPage once more with the same page; the
    // button is then already checked, so no further toggle follows.
    m_pageButtons->button(int(page))->setChecked(true);
}

TOptionForm::Page TOptionForm::currentPage() const
{
    return Page(m_pages->currentIndex());
}

OptionalRow TOptionForm::enteredOptional() const
{
    // The row starts from the stored one, so fields this window does not show keep their stored
    // values; a missing row starts from a default row.
    OptionalRow row = m_storedOptional.value_or(OptionalRow{});
    row.EmailName = m_name->text();
    row.Address = m_address->text();
    row.City = m_city->text();
    row.State = m_state->text();
    row.Zip = m_zip->text();
    row.MailServer = m_server->text();
    row.EmailAddress = m_email->text();
    row.NoteOnBill = m_note->toPlainText();
    row.Currency = m_currency->currentData().toString();
    // Stored without spaces: as stored, an untouched account is no change.
    row.IBAN = BankAccount::normalIban(m_iban->text());
    row.BIC = BankAccount::normalBic(m_bic->text());
    return row;
}

UserRow TOptionForm::enteredUser() const
{
    // The stored password hashes and the answer stay as they were; typed secrets are passed
    // separately through enteredSecrets.
    UserRow row = m_storedUser.value_or(UserRow{});
    row.passquestion = m_question->currentText();
    row.enabled = m_protect->isChecked();
    bool isNumber = false;
    // Example: "15" gives 15, while an empty box fails toInt, leaves isNumber false and gives
    // nullopt.
    const int minutes = m_minutes->text().toInt(&isNumber);
    row.LockTrayIcon = isNumber ? std::optional<int>(minutes) : std::nullopt;
    return row;
}

PlacePreferences TOptionForm::enteredPlace() const
{
    return {PaperNamed(m_paper->currentData().toString()), m_region->currentData().toString(),
            m_language->currentData().toString()};
}

QString TOptionForm::homeFolder() const
{
    // The books are <home>/Data/haverlet.db; the preferences sit in <home>.
    return DeskFolderOf(m_dm.storeFile());
}

bool TOptionForm::savePlace(const PlacePreferences& place)
{
    // Unchanged preferences write nothing and put nothing new in force, and the call still counts
    // as success.
    if (place == m_storedPlace)
        return true;
    try {
        // If writing fails, the error is shown, the Place page comes up and false keeps the window
        // open; m_storedPlace keeps the old value.
        WritePlace(homeFolder(), place);
    } catch (const StoreError& e) {
        ::Messages().showError(e.message());
        showPage(Place);
        return false;
    }
    // The preferences are put in force only after the write succeeded. They are then remembered,
    // so a later OK after a refusal from the books does not write them again.
    ApplyPlace(place);
    m_storedPlace = place;
    return true;
}

UserSecrets TOptionForm::enteredSecrets() const
{
    return {EnteredSecret(m_password), EnteredSecret(m_backupPassword), EnteredSecret(m_answer)};
}

void TOptionForm::SaveSettings()
{
    // Only what changed is stored: an untouched table without a row stays
    // without one (an empty `optional` still brings the first-run wizard).
    const OptionalRow optional = enteredOptional();
    const UserRow user = enteredUser();
    const UserSecrets secrets = enteredSecrets();
    std::optional<OptionalRow> changedOptional;
    std::optional<UserRow> changedUser;
    // A missing stored row is compared with a default row, so an untouched window over a table
    // without a row leaves changedOptional empty.
    if (optional != m_storedOptional.value_or(OptionalRow{}))
        changedOptional = optional;
    // A typed password or answer, as reported by secrets.any(), makes the user row be stored even
    // when its other fields are as they were.
    if (user != m_storedUser.value_or(UserRow{}) || secrets.any())
        changedUser = user;
    const std::optional<QString> smtpPassword = EnteredSecret(m_smtpPassword);
    // The server, address and name come from the owner row being saved; the password slot is left
    // empty, and the typed password travels separately as smtpPassword.
    const MailSettings mail{optional.MailServer, optional.EmailAddress, optional.EmailName, m_smtpUser->text(), {}};
    // Only a different SMTP user or a typed password counts here; edits to the server or the
    // address reach the books through changedOptional instead.
    const bool loginChanged = mail.SmtpUser != m_storedMail.SmtpUser || smtpPassword;
    std::optional<int> depositDays;
    if (m_depositDays->value() != m_storedDepositDays)
        depositDays = m_depositDays->value();
    // Nothing goes to the books here. Only the place preferences may have changed, so they are
    // saved, and the window closes unless writing them failed.
    if (!changedOptional && !changedUser && !loginChanged && !depositDays) {
        if (savePlace(enteredPlace()))
            accept();
        return;
    }
    // Checked here first, so that a refusal shows the page and box it is about.
    try {
        if (changedOptional)
            CheckOptional(*changedOptional);
        if (changedUser)
            CheckUser(*changedUser, secrets);
        if (loginChanged)
            CheckMailSettings(MailSettingsWith(m_storedMail, mail, smtpPassword));
    } catch (const Refusal& e) {
        ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::Ok);
        // The message is shown first, and then the refused box gets the focus on its own page.
        focusField(e.field());
        return;
    }
    // The place is saved only after every check passed and before the books are written, so a
    // failure here leaves the books untouched.
    if (!savePlace(enteredPlace()))
        return;
    bool passwordInBooks = false;
    // The save is recorded with the current user's name and the computer's name.
    const LogOrigin origin{CurrentUserName(), ComputerName()};
    Books::SettingsToSave save{changedOptional, changedUser, secrets};
    save.depositReturnDays = depositDays;
    // The mail part is filled only when the login changed; otherwise it stays as SettingsToSave
    // made it.
    if (loginChanged) {
        save.mail = mail;
        save.smtpPassword = smtpPassword;
    }
    // Perform runs the lambda against the store, and a false result keeps the window open with the
    // values entered. The lambda notes whether the settings it got back still hold a password in
    // the books.
    if (!Perform(m_dm, [&](Store& store) {
            const std::optional<MailSettings> stored = Books::SaveSettings(store, save, origin);
            passwordInBooks = stored && !stored->SmtpPassword.isEmpty();
        }))
        return;
    // Said once, when a new password had to stay in the books.
    if (smtpPassword && passwordInBooks)
        ShowMsgDlg(tr("Note: %1").arg(MailLoginText::KeptInBooks), MsgKind::Information, MsgButtons::Ok);
    // The window is accepted only after both the place and the books were stored, which makes Run
    // return true.
    accept();
}

void TOptionForm::focusField(const QString& field)
{
    // The first item of each entry is the field name a Refusal carries, matched to the page and
    // box that show that field.
    const std::tuple<const char*, Page, QWidget*> boxes[] = {{"EmailName", Identification, m_name},
                                                             {"Address", Identification, m_address},
                                                             {"City", Identification, m_city},
                                                             {"State", Identification, m_state},
                                                             {"Zip", Identification, m_zip},
                                                             {"IBAN", Identification, m_iban},
                                                             {"BIC", Identification, m_bic},
                                                             {"Currency", Place, m_currency},
                                                             {"MailServer", Email, m_server},
                                                             {"EmailAddress", Email, m_email},
                                                             {"SmtpUser", Email, m_smtpUser},
                                                             {"firstpass", Protection, m_password},
                                                             {"secondpass", Protection, m_backupPassword},
                                                             {"passquestion", Protection, m_question},
                                                             {"passkey", Protection, m_answer},
                                                             {"LockTrayIcon", Protection, m_minutes}};
    // A field name not in the table changes nothing; a match first shows the page, so that its box
    // can take the focus.
    for (const auto& [name, page, box] : boxes) {
        if (field != name)
            continue;
        showPage(page);
        box->setFocus();
    }
}
