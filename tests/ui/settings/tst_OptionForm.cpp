// The settings window: its pages, Cancel and OK, a refusal, and the idle
// lock following the stored delay at once.
#include "SettingsBooks.h"
#include "app/actions/MailSettingsActions.h"
#include "ledger/common/Money.h"
#include "ledger/deposit/SecurityDeposits.h"
#include "ledger/settings/MailSettings.h"
#include "ledger/settings/Place.h"
#include "ledger/settings/ProtectionWrites.h"
#include "ledger/settings/SettingWrites.h"
#include "ui/main/TMainForm.h"
#include "ui/settings/TOptionForm.h"
#include "ui/shell/Help.h"
#include "ui/shell/THelpViewer.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace {

QLineEdit* edit(TOptionForm& w, const char* name)
{
    return child<QLineEdit>(&w, name);
}

OptionalRow owner()
{
    OptionalRow row;
    row.FirstName = "Lee";
    row.LastName = "Ray";
    row.EmailName = "Lee Ray";
    row.City = "Leeds";
    row.internet = true;
    row.NoteOnBill = "Thank you";
    return row;
}

UserRow lock()
{
    UserRow row;
    row.enabled = true;
    row.passquestion = "City of Birth";
    row.LockTrayIcon = 10;
    row.tgl = QDate(2024, 1, 2);
    return row;
}

// The password and the answer that go with lock().
const UserSecrets LockSecrets{"Secret", std::nullopt, "Oslo"};

} // namespace

class TestOptionForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<SettingsBooks> t;

private slots:
    void initTestCase() { ApplyLook(*qApp); }
    void init() { t = std::make_unique<SettingsBooks>(); }
    void cleanup() { t.reset(); }

    void showsTheStoredSettingsPageByPage()
    {
        SaveSettings(t->store(), owner(), lock(), LockSecrets);
        TOptionForm w(t->dm);
        w.show();
        QCOMPARE(w.windowTitle(), QString("Settings"));
        QCOMPARE(w.currentPage(), TOptionForm::Identification);
        QVERIFY(child<QPushButton>(&w, "IdentificationButton")->isChecked());
        QCOMPARE(edit(w, "NameEdit")->text(), QString("Lee Ray"));
        QCOMPARE(edit(w, "CityEdit")->text(), QString("Leeds"));

        child<QPushButton>(&w, "ProtectionButton")->click();
        QCOMPARE(w.currentPage(), TOptionForm::Protection);
        QVERIFY(!child<QPushButton>(&w, "IdentificationButton")->isChecked());
        // Not shown as typed.
        QCOMPARE(edit(w, "PasswordEdit")->echoMode(), QLineEdit::Password);
        QCOMPARE(edit(w, "BackupPasswordEdit")->echoMode(), QLineEdit::Password);
        // Kept as hashes: never shown again, the boxes only say that one is kept.
        QCOMPARE(edit(w, "PasswordEdit")->text(), QString());
        QCOMPARE(edit(w, "PasswordEdit")->placeholderText(), QString("Kept, not shown"));
        QCOMPARE(edit(w, "BackupPasswordEdit")->placeholderText(), QString());
        QCOMPARE(edit(w, "AnswerEdit")->text(), QString());
        QCOMPARE(edit(w, "AnswerEdit")->placeholderText(), QString("Kept, not shown"));
        QVERIFY(child<QCheckBox>(&w, "EnableProtectionCheck")->isChecked());
        QCOMPARE(edit(w, "LockMinutesEdit")->text(), QString("10"));
        auto* question = child<QComboBox>(&w, "PasswordQuestionBox");
        QCOMPARE(question->currentText(), QString("City of Birth"));
        QCOMPARE(question->itemText(0), QString("Mother's Maiden Name"));
        QVERIFY(question->isEditable());

        // A screen reader presses a page button through its "toggle" action.
        QAccessibleInterface* messages = QAccessible::queryAccessibleInterface(
            child<QPushButton>(&w, "MessagesButton"));
        QVERIFY(messages->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        messages->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(w.currentPage(), TOptionForm::Messages);
        QCOMPARE(child<QPlainTextEdit>(&w, "BillMessageEdit")->toPlainText(), QString("Thank you"));
        child<QPushButton>(&w, "HelpButton")->click();
        QVERIFY(OpenHelpViewer());
        QCOMPARE(OpenHelpViewer()->currentPage(), QString(":/help/topic-71.html"));
    }

    // The paper, the region and the language belong to the desk: kept beside
    // the books on OK and in force at once; Cancel keeps them as they were.
    void placeIsKeptForTheDesk()
    {
        const QString home = QFileInfo(QFileInfo(t->dm.storeFile()).absolutePath()).absolutePath();
        TOptionForm w(t->dm);
        child<QPushButton>(&w, "PlaceButton")->click();
        QCOMPARE(w.currentPage(), TOptionForm::Place);
        auto* paper = child<QComboBox>(&w, "PaperSizeBox");
        auto* region = child<QComboBox>(&w, "RegionBox");
        QCOMPARE(paper->currentText(), QString("As the region (Letter)")); // the tests' C locale
        QCOMPARE(region->currentText(), QString("As the system and language (C (the United States forms))"));
        auto* currency = child<QComboBox>(&w, "CurrencyBox");
        QCOMPARE(currency->currentText(), QString("As the region (USD)"));
        auto* language = child<QComboBox>(&w, "LanguageBox");
        QCOMPARE(language->currentText(), QString("As the system (English)"));
        region->setCurrentIndex(region->findData("de_DE"));
        QCOMPARE(region->currentText(), QString("German (Germany) - de_DE"));
        QCOMPARE(paper->itemText(0), QString("As the region (A4)"));
        QCOMPARE(currency->itemText(0), QString("As the region (EUR)"));
        language->setCurrentIndex(language->findText("Deutsch"));
        child<QPushButton>(&w, "OKButton")->click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY((ReadPlace(home) == PlacePreferences{std::nullopt, "de_DE", "de"}));
        QCOMPARE(CurrentPaper(), PaperSize::A4);
        QCOMPARE(FormatMoney(Money::fromCents(3000)), QString("30,00\u00a0€"));
        QCOMPARE(CurrentLanguage(), QString("de"));
        QVERIFY(!FindOptional(t->store())); // the books untouched: the first-run wizard still comes

        TOptionForm again(t->dm); // a window opened now speaks German
        auto* form = child<QWidget>(&again, "PlacePage")->findChild<QFormLayout*>();
        QCOMPARE(qobject_cast<QLabel*>(form->labelForField(child<QComboBox>(&again, "PaperSizeBox")))->text(),
                 QString("Papierformat"));
        QCOMPARE(child<QComboBox>(&again, "RegionBox")->currentData().toString(), QString("de_DE"));
        child<QComboBox>(&again, "PaperSizeBox")->setCurrentIndex(2);
        child<QPushButton>(&again, "CancelButton")->click();
        QCOMPARE(ReadPlace(home).paper, std::nullopt);
        ApplyPlace(PlacePreferences{}); // the system's again for the tests that follow
    }

    // The currency belongs to the books and the bank account to the owner's
    // details: both kept in the books on OK, the IBAN as bills print it; a
    // wrong IBAN is refused in the box it was typed in.
    void currencyAndBankAccountAreKeptInTheBooks()
    {
        SaveSettings(t->store(), owner(), std::nullopt);
        TOptionForm w(t->dm);
        type(edit(w, "IBANEdit"), "DE89 3704 0044 0532 0130 01");
        child<QPushButton>(&w, "PlaceButton")->click();
        auto* currency = child<QComboBox>(&w, "CurrencyBox");
        currency->setCurrentIndex(currency->findData("CHF"));
        child<QPushButton>(&w, "OKButton")->click();
        QCOMPARE(t->messages.texts("dlg").last(),
                 QString("DE89 3704 0044 0532 0130 01 is not an IBAN: check its letters and digits"));
        QCOMPARE(w.currentPage(), TOptionForm::Identification);
        QCOMPARE(w.focusWidget(), edit(w, "IBANEdit"));
        QCOMPARE(FindOptional(t->store())->Currency, QString());

        type(edit(w, "IBANEdit"), "de89 3704 0044 0532 0130 00");
        child<QPushButton>(&w, "OKButton")->click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        const OptionalRow stored = *FindOptional(t->store());
        QCOMPARE(stored.Currency, QString("CHF"));
        QCOMPARE(stored.IBAN, QString("DE89370400440532013000"));
        QCOMPARE(FormatMoney(Money::fromCents(3000)), QString("CHF\u00a030.00"));
        TOptionForm again(t->dm);
        QCOMPARE(edit(again, "IBANEdit")->text(), QString("DE89 3704 0044 0532 0130 00"));
        QCOMPARE(child<QComboBox>(&again, "CurrencyBox")->currentData().toString(), QString("CHF"));
        SetBooksCurrency({});
    }

    // The Books page says where the books are: their file here, reached by
    // the keyboard and read by a screen reader, and not to be typed over.
    void booksPageShowsWhereTheBooksAre()
    {
        TOptionForm w(t->dm);
        auto* button = child<QPushButton>(&w, "BooksButton");
        QCOMPARE(button->accessibleName(), QString("Books page"));
        button->click();
        QCOMPARE(w.currentPage(), TOptionForm::Books);
        QCOMPARE(child<QLabel>(&w, "BooksKind")->text(), QString("Books on this computer"));
        auto* books = edit(w, "BooksBox");
        QCOMPARE(books->text(), t->dm.storeFile());
        QVERIFY(books->isReadOnly());
        QCOMPARE(QAccessible::queryAccessibleInterface(books)->text(QAccessible::Name), QString("File of the books"));
        QVERIFY(books->focusPolicy() & Qt::TabFocus);
    }

    void cancelLeavesBothRowsAsStored()
    {
        SaveSettings(t->store(), owner(), lock(), LockSecrets);
        const UserRow stored = *FindUser(t->store());
        TOptionForm w(t->dm);
        type(edit(w, "NameEdit"), "Someone Else");
        type(edit(w, "SMTPServerEdit"), "smtp.example.net");
        type(edit(w, "PasswordEdit"), "changed");
        child<QCheckBox>(&w, "EnableProtectionCheck")->setChecked(false);
        type(edit(w, "LockMinutesEdit"), "3");
        child<QPlainTextEdit>(&w, "BillMessageEdit")->setPlainText("changed");
        child<QPushButton>(&w, "CancelButton")->click();
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QCOMPARE(*FindOptional(t->store()), owner());
        QCOMPARE(*FindUser(t->store()), stored);
        QVERIFY(t->messages.shown.isEmpty());
    }

    // OK from the main window: what changed is stored, the other row stays
    // as it is (an empty `optional` keeps bringing the first-run wizard),
    // and the idle lock takes the stored delay at once, also when nothing changed.
    void okStoresWhatChangedAndTheIdleLockFollows()
    {
        TMainForm main(t->dm);
        std::function<void(TOptionForm&)> edits;
        SetModalRunner([&](QDialog& d) {
            auto& w = dynamic_cast<TOptionForm&>(d);
            edits(w);
            child<QPushButton>(&w, "OKButton")->click();
            return w.result();
        });

        edits = [](TOptionForm& w) { type(edit(w, "LockMinutesEdit"), "5"); };
        main.RunAction(Action::Settings);
        QCOMPARE(FindUser(t->store())->LockTrayIcon, std::optional<int>(5));
        QVERIFY(!FindUser(t->store())->enabled);
        QCOMPARE(t->count("optional"), 0);
        QCOMPARE(main.lockTimer()->interval(), 5 * 60000);

        main.setIdleLockMinutes(1);
        edits = [](TOptionForm&) {};
        main.RunAction(Action::Settings);
        QCOMPARE(main.lockTimer()->interval(), 5 * 60000);
        QCOMPARE(t->count("user"), 1);
        QCOMPARE(t->count("optional"), 0);

        // The days to return a security deposit, alone, store no other row.
        QCOMPARE(DepositReturnDays(t->store()), 30);
        edits = [](TOptionForm& w) { child<QSpinBox>(&w, "DepositDaysBox")->setValue(14); };
        main.RunAction(Action::Settings);
        QCOMPARE(DepositReturnDays(t->store()), 14);
        QCOMPARE(t->count("optional"), 0);

        edits = [](TOptionForm& w) {
            type(edit(w, "NameEdit"), "Lee Ray");
            type(edit(w, "ZipEdit"), "LS1");
            type(edit(w, "SMTPServerEdit"), "smtp.example.net");
            type(edit(w, "EmailEdit"), "lee@example.com");
            type(edit(w, "SMTPUserEdit"), "lee");
            type(edit(w, "SMTPPasswordEdit"), "mail-secret");
            type(edit(w, "PasswordEdit"), "Secret");
            type(edit(w, "BackupPasswordEdit"), "Spare");
            QTest::keyClicks(child<QComboBox>(&w, "PasswordQuestionBox")->lineEdit(), "First pet");
            type(edit(w, "AnswerEdit"), "Rex");
            child<QCheckBox>(&w, "EnableProtectionCheck")->setChecked(true);
            edit(w, "LockMinutesEdit")->clear(); // empty: never
            child<QPlainTextEdit>(&w, "BillMessageEdit")->setPlainText("Pay by the 5th");
        };
        main.RunAction(Action::Settings);
        const OptionalRow o = *FindOptional(t->store());
        QCOMPARE(o.EmailName, QString("Lee Ray"));
        QCOMPARE(o.Zip, QString("LS1"));
        QCOMPARE(o.MailServer, QString("smtp.example.net"));
        QCOMPARE(o.EmailAddress, QString("lee@example.com"));
        QCOMPARE(o.NoteOnBill, QString("Pay by the 5th"));
        // No secret store answers here: the password stays in the books, said once.
        const MailSettings mail = LoadMailSettings(t->store());
        QCOMPARE(mail.SmtpUser, QString("lee"));
        QCOMPARE(mail.SmtpPassword, QString("mail-secret"));
        QCOMPARE(t->messages.texts("dlg"), QStringList{"Note: the SMTP password is kept in the books file"});
        const UserRow u = *FindUser(t->store());
        QVERIFY(t->unlocks("Secret"));
        QVERIFY(t->unlocks("Spare"));
        QCOMPARE(u.passquestion, QString("First pet"));
        QVERIFY(AnswerMatches(u, "Rex"));
        QCOMPARE(t->logStatuses(), QStringList{"Changed"});
        QVERIFY(u.enabled);
        QCOMPARE(u.LockTrayIcon, std::optional<int>());
        QCOMPARE(main.lockTimer()->interval(), 0);
        QVERIFY(!main.lockTimer()->isActive());
        QVERIFY(FindOptional(t->store()));
    }

    // Clearing the user clears the login: no password is left behind to be refused.
    void clearingTheSmtpUserClearsTheLogin()
    {
        Books::StoreMailSettings(t->store(), {"smtp.example.net", "lee@example.com", "Lee Ray", "lee", {}},
                                 QString("mail-secret"));
        TOptionForm w(t->dm);
        w.show();
        child<QPushButton>(&w, "EmailButton")->click();
        QLineEdit* user = edit(w, "SMTPUserEdit");
        user->setFocus();
        user->selectAll();
        QTest::keyClick(user, Qt::Key_Backspace);
        child<QPushButton>(&w, "OKButton")->click();
        QVERIFY(t->messages.texts("dlg").isEmpty());
        QVERIFY(!w.isVisible());
        QCOMPARE(t->count("smtpauth"), 0);
    }

    // A box left alone keeps its secret; one typed into replaces it, one
    // emptied after typing removes it. The SMTP password's box works alike,
    // and the Email page says where that password is kept.
    void secretBoxesChangeOnlyWhatIsTyped()
    {
        SaveSettings(t->store(), owner(), lock(), {"Secret", "Spare", "Oslo"});
        Books::StoreMailSettings(t->store(), {"smtp.example.net", "lee@example.com", "Lee Ray", "lee", {}},
                                 QString("mail-1"));
        DeleteAllLogEntries(t->store());
        const UserRow before = *FindUser(t->store());
        {
            TOptionForm w(t->dm);
            w.show();
            child<QPushButton>(&w, "EmailButton")->click();
            QVERIFY(child<QLabel>(&w, "SmtpPasswordNote")->isVisible());
            QCOMPARE(edit(w, "SMTPPasswordEdit")->placeholderText(), QString("Kept, not shown"));
            type(edit(w, "LockMinutesEdit"), "7");
            child<QPushButton>(&w, "OKButton")->click();
        }
        UserRow after = *FindUser(t->store());
        QCOMPARE(after.LockTrayIcon, std::optional<int>(7));
        after.LockTrayIcon = before.LockTrayIcon;
        QCOMPARE(after, before); // the same hashes
        QCOMPARE(LoadMailSettings(t->store()).SmtpPassword, QString("mail-1"));
        {
            TOptionForm w(t->dm);
            type(edit(w, "PasswordEdit"), "Fresh");
            type(edit(w, "BackupPasswordEdit"), "x");
            edit(w, "BackupPasswordEdit")->clear();
            QCOMPARE(edit(w, "BackupPasswordEdit")->placeholderText(), QString("None"));
            type(edit(w, "SMTPPasswordEdit"), "mail-2");
            child<QPushButton>(&w, "OKButton")->click();
        }
        QVERIFY(t->unlocks("Fresh"));
        QVERIFY(!t->unlocks("Secret"));
        QVERIFY(!t->unlocks("Spare"));
        QVERIFY(AnswerMatches(*FindUser(t->store()), "Oslo"));
        QCOMPARE(LoadMailSettings(t->store()).SmtpPassword, QString("mail-2"));
        QCOMPARE(t->logStatuses(), QStringList{"Changed"}); // one save, one row
        QCOMPARE(t->count("log WHERE CompUser <> '' AND CompName <> ''"), 1);
    }

    // Protection without a password would let anyone in: refused, the window
    // stays open with what was typed, and nothing is stored.
    void protectionNeedsAPassword()
    {
        SaveSettings(t->store(), owner(), std::nullopt);
        TOptionForm w(t->dm);
        w.show();
        type(edit(w, "CityEdit"), "York");
        child<QPushButton>(&w, "ProtectionButton")->click();
        child<QCheckBox>(&w, "EnableProtectionCheck")->setChecked(true);
        child<QPushButton>(&w, "MessagesButton")->click();
        child<QPushButton>(&w, "OKButton")->click();
        QCOMPARE(t->messages.texts("dlg"), QStringList{"Enter a password before you enable protection"});
        QVERIFY(w.isVisible());
        QCOMPARE(w.currentPage(), TOptionForm::Protection); // where the password goes
        QCOMPARE(w.focusWidget(), edit(w, "PasswordEdit"));
        QCOMPARE(edit(w, "CityEdit")->text(), QString("York"));
        QCOMPARE(FindOptional(t->store())->City, QString("Leeds"));
        QCOMPARE(t->count("user"), 0);
    }
};

QTEST_MAIN(TestOptionForm)
#include "tst_OptionForm.moc"
