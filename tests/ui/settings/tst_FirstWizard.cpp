// The first-run wizard: its steps both ways, with and without the Internet,
// the checks of its steps, and Finish with and without the owner as a tenant.
#include "SettingsBooks.h"
#include "ledger/settings/Place.h"
#include "ledger/tenants/TenantWrites.h"
#include "ui/settings/SettingsFields.h"
#include "ui/settings/TFirstWizard.h"
#include "ui/shell/TTitleStrip.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Steps are compared by the object name of the wizard's current page, so renaming a page changes
// every expected string in these tests.
QString page(const TFirstWizard& w)
{
    return w.currentPage()->objectName();
}

void next(TFirstWizard& w)
{
    // Clicks the real Next button, so each step's checks run as they would for a user; on ch7 the
    // same button finishes the wizard.
    w.NextButton()->click();
}

void back(TFirstWizard& w)
{
    w.BackButton()->click();
}

QLineEdit* edit(TFirstWizard& w, const char* name)
{
    return child<QLineEdit>(&w, name);
}

// On ch3 with the owner's names typed (the place left as it is).
void toInternetStep(TFirstWizard& w, const QString& first = "Lee", const QString& last = "Ray")
{
    // Two clicks go from ch1 past chPlace to ch2, where the names are typed. The last Next reaches
    // ch3 only if the names pass the step's check; otherwise the wizard stays on ch2, which
    // stepChecksKeepTheStep relies on.
    next(w);
    next(w);
    type(edit(w, "FirstNameEdit"), first);
    type(edit(w, "LastNameEdit"), last);
    next(w);
}

} // namespace

// init gives each slot a fresh SettingsBooks and cleanup drops it, so rows stored by one test
// never reach the next; t is the only state the slots share.
class TestFirstWizard : public QObject
{
    Q_OBJECT

    std::unique_ptr<SettingsBooks> t;

private slots:
    // Runs once, before the first slot, so every wizard below is built with the application's look
    // already applied.
    void initTestCase() { ApplyLook(*qApp); }
    void init() { t = std::make_unique<SettingsBooks>(); }
    void cleanup() { t.reset(); }

    void stepsWithAndWithoutTheInternet()
    {
        TFirstWizard w(t->dm);
        w.show();
        QCOMPARE(w.windowTitle(), QString("Welcome to Haverlet"));
        QVERIFY(!w.CancelButton()->isVisible());
        QVERIFY(!w.HelpButton()->isVisible());
        QVERIFY(!w.titleStrip()->button(TTitleStrip::CloseButton));
        QCOMPARE(page(w), QString("ch1"));
        QVERIFY(!w.BackButton()->isVisible());
        next(w);
        QCOMPARE(page(w), QString("chPlace"));
        next(w);
        QCOMPARE(page(w), QString("ch2"));
        QVERIFY(w.BackButton()->isVisible());
        QVERIFY(child<QCheckBox>(&w, "AddMeCheck")->isChecked());
        back(w);
        QCOMPARE(page(w), QString("chPlace"));
        back(w);
        QCOMPARE(page(w), QString("ch1"));
        QVERIFY(!w.BackButton()->isVisible());

        // The wizard is walked forward again from ch1, so both the first pass and the Back steps
        // are checked on the same window.
        toInternetStep(w);
        QCOMPARE(page(w), QString("ch3"));
        QVERIFY(!child<QCheckBox>(&w, "InternetCheck")->isChecked());
        next(w);
        QCOMPARE(page(w), QString("ch5")); // no Internet: no mail step, either way
        back(w);
        QCOMPARE(page(w), QString("ch3"));
        child<QCheckBox>(&w, "InternetCheck")->setChecked(true);
        next(w);
        QCOMPARE(page(w), QString("ch4"));
        next(w);
        QCOMPARE(page(w), QString("ch5"));
        QCOMPARE(child<QComboBox>(&w, "PasswordQuestionBox")->itemText(0), QString("Mother's Maiden Name"));
        back(w);
        QCOMPARE(page(w), QString("ch4"));
        back(w);
        QCOMPARE(page(w), QString("ch3"));
        // With the Internet box now checked, three clicks from ch3 go through ch4 and ch5 to ch6.
        next(w);
        next(w);
        next(w);
        QCOMPARE(page(w), QString("ch6"));
        QVERIFY(!w.isFinish());
        // ch7 is the finish page: isFinish turns true and Back is hidden there.
        next(w);
        QCOMPARE(page(w), QString("ch7"));
        QVERIFY(w.isFinish());
        QVERIFY(!w.BackButton()->isVisible());
        QCOMPARE(t->count("optional") + t->count("user") + t->count("tenant"), 0); // nothing before Finish
    }

    void stepChecksKeepTheStep()
    {
        TFirstWizard w(t->dm);
        w.show();
        // A first name of only spaces counts as empty, so the step is refused and the wizard stays
        // on ch2.
        toInternetStep(w, "   ", "Ray");
        QCOMPARE(page(w), QString("ch2"));
        type(edit(w, "FirstNameEdit"), "Lee");
        type(edit(w, "LastNameEdit"), " ");
        next(w);
        QCOMPARE(page(w), QString("ch2"));
        // The same message appears twice: once from the refusal inside toInternetStep and once
        // from the blank last name just after.
        QCOMPARE(
            t->messages.texts("dlg"),
            QStringList({"You have to fill First Name and Last Name", "You have to fill First Name and Last Name"}));
        type(edit(w, "LastNameEdit"), "Ray");
        // Internet is left unchecked, so two clicks go from ch2 through ch3 straight to ch5.
        next(w);
        next(w);
        QCOMPARE(page(w), QString("ch5"));
        child<QCheckBox>(&w, "EnableProtectionCheck")->setChecked(true);
        // Only the backup password is typed here, and it does not count as the password that
        // protection needs.
        type(edit(w, "BackupPasswordEdit"), "Spare");
        next(w);
        QCOMPARE(page(w), QString("ch5"));
        QCOMPARE(t->messages.texts("dlg").last(), QString("Enter a password before you enable protection"));
        type(edit(w, "PasswordEdit"), "Secret");
        // An answer can be asked only with its question.
        auto* question = child<QComboBox>(&w, "PasswordQuestionBox");
        question->setEditText("");
        type(edit(w, "AnswerEdit"), "Oslo");
        next(w);
        QCOMPARE(page(w), QString("ch5"));
        QCOMPARE(t->messages.texts("dlg").last(), QString("Choose or type a Password Question for your answer"));
        // Index 1 picks a listed question; the finish test shows that this is "City of Birth".
        question->setCurrentIndex(1);
        next(w);
        QCOMPARE(page(w), QString("ch6"));
    }

    // The passwords are not shown as they are typed; the question's typing
    // part has its name for screen readers; the mail step checks its address.
    void passwordsMaskedAndTheMailStepChecked()
    {
        TFirstWizard w(t->dm);
        w.show();
        toInternetStep(w);
        child<QCheckBox>(&w, "InternetCheck")->setChecked(true);
        next(w);
        QCOMPARE(page(w), QString("ch4"));
        type(edit(w, "EmailEdit"), "me(at)example");
        next(w);
        QCOMPARE(page(w), QString("ch4"));
        QCOMPARE(t->messages.texts("dlg"), QStringList{"Your E-Mail me(at)example is not an e-mail address"});
        type(edit(w, "EmailEdit"), "me@example.com");
        next(w);
        QCOMPARE(page(w), QString("ch5"));
        for (const char* secret : {"PasswordEdit", "BackupPasswordEdit"})
            QCOMPARE(edit(w, secret)->echoMode(), QLineEdit::Password);
        QLineEdit* typing = child<QComboBox>(&w, "PasswordQuestionBox")->lineEdit();
        QCOMPARE(QAccessible::queryAccessibleInterface(typing)->text(QAccessible::Name), QString("Password Question"));
    }

    // Two rows, so finish runs once with the owner added as a tenant and once without.
    void finish_data()
    {
        QTest::addColumn<bool>("addMe");
        QTest::newRow("as a tenant") << true;
        QTest::newRow("not as a tenant") << false;
    }
    void finish()
    {
        QFETCH(bool, addMe);
        TFirstWizard w(t->dm);
        w.show();
        next(w);
        next(w);
        type(edit(w, "FirstNameEdit"), "Lee");
        type(edit(w, "LastNameEdit"), "Ray");
        type(edit(w, "CityEdit"), "Leeds");
        child<QCheckBox>(&w, "AddMeCheck")->setChecked(addMe);
        next(w);
        child<QCheckBox>(&w, "InternetCheck")->setChecked(true);
        next(w);
        type(edit(w, "SMTPServerEdit"), "smtp.example.net");
        type(edit(w, "EmailEdit"), "lee@example.com");
        next(w);
        child<QCheckBox>(&w, "EnableProtectionCheck")->setChecked(true);
        type(edit(w, "PasswordEdit"), "Secret");
        child<QComboBox>(&w, "PasswordQuestionBox")->setCurrentIndex(1);
        type(edit(w, "AnswerEdit"), "Oslo");
        next(w);
        child<QPlainTextEdit>(&w, "MemoEdit")->setPlainText("Pay by the 5th");
        next(w);
        // The click before this one reached ch7, so this click finishes the wizard.
        next(w); // Finish
        QCOMPARE(w.result(), int(QDialog::Accepted));

        // The row is dereferenced without a check, because a successful Finish must have stored
        // the optional row.
        const OptionalRow o = *FindOptional(t->store());
        QCOMPARE(o.EmailName, QString("Lee Ray"));
        QCOMPARE(o.City, QString("Leeds"));
        QVERIFY(o.internet);
        QCOMPARE(o.MailServer, QString("smtp.example.net"));
        QCOMPARE(o.NoteOnBill, QString("Pay by the 5th"));
        const UserRow u = *FindUser(t->store());
        QVERIFY(u.enabled);
        // The password is checked by trying to unlock with it, because the lock keeps only a hash.
        QVERIFY(t->unlocks("Secret"));
        QCOMPARE(u.passquestion, QString("City of Birth"));
        QVERIFY(AnswerMatches(u, "Oslo"));
        QCOMPARE(t->logStatuses(), QStringList{"Changed"});
        QCOMPARE(u.tgl, QDate(2024, 3, 10));
        QCOMPARE(t->count("tenant"), addMe ? 1 : 0);
        // The owner's tenant ID is the first name, Lee (the refused-Finish test relies on the same
        // ID), and the owner starts with a zero balance.
        QCOMPARE(t->count("balance WHERE TenantID = 'Lee' AND Balance = 0"), addMe ? 1 : 0);
        if (addMe)
            QCOMPARE(FindTenant(t->store(), "Lee")->Email, QString("lee@example.com"));
        QCOMPARE(t->dm.LookTenant()->rowCount(), addMe ? 1 : 0); // the shared lists were re-read
    }

    // German chosen as the language suggests Germany as the region and euros
    // as the books' currency; a region the landlord picks stays whatever
    // language follows, and suggests its own currency. Finish keeps the
    // language and region for this desk and the currency in the books.
    void theLanguageSuggestsTheRegionAndTheRegionTheCurrency()
    {
        TFirstWizard w(t->dm);
        w.show();
        next(w);
        QCOMPARE(page(w), QString("chPlace"));
        auto* language = child<QComboBox>(&w, "LanguageBox");
        auto* region = child<QComboBox>(&w, "RegionBox");
        auto* currency = child<QComboBox>(&w, "CurrencyBox");
        QCOMPARE(region->currentData().toString(), QString()); // the system's, which speaks English
        QCOMPARE(currency->currentData().toString(), QString("USD"));
        language->setCurrentIndex(language->findData("de"));
        QCOMPARE(region->currentData().toString(), QString("de_DE"));
        QCOMPARE(currency->currentData().toString(), QString("EUR"));
        // Picked by the landlord: Austria stays, German or not.
        region->setCurrentIndex(region->findData("de_AT"));
        // In Qt, setCurrentIndex does not emit activated, so the signal is emitted by hand to mark
        // the region as picked by the landlord rather than suggested.
        emit region->activated(region->currentIndex());
        language->setCurrentIndex(language->findData("en"));
        QCOMPARE(region->currentData().toString(), QString("de_AT"));
        language->setCurrentIndex(language->findData("de"));
        QCOMPARE(currency->currentData().toString(), QString("EUR"));
        for (int i = 0; i < 2; ++i)
            next(w);
        type(edit(w, "FirstNameEdit"), "Lee");
        type(edit(w, "LastNameEdit"), "Ray");
        for (int i = 0; i < 5; ++i)
            next(w);
        QCOMPARE(page(w), QString("ch7"));
        next(w); // Finish
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(FindOptional(t->store())->Currency, QString("EUR"));
        // The preferences are read before the reset on the next line; the comparisons use this
        // copy.
        const PlacePreferences kept = ReadPlace(DeskFolderOf(t->dm.storeFile()));
        // Puts the system's place back so the tests that follow format and translate as before.
        ApplyPlace(PlacePreferences{});
        QCOMPARE(kept.language, QString("de"));
        QCOMPARE(kept.region, QString("de_AT"));
    }

    // The owner's tenant ID is taken: the store's refusal, nothing stored,
    // the wizard stays on ch7, and Back leads to the step to change.
    void refusedFinishStoresNothingAndOffersBack()
    {
        // A tenant with ID Lee is stored first, so the owner's tenant made at Finish collides with
        // it.
        TenantRow taken;
        taken.ID = "Lee";
        taken.FirstName = "Lee";
        StoreTenant(t->store(), taken, true);
        TFirstWizard w(t->dm);
        w.show();
        toInternetStep(w);
        // Internet is off, so three clicks from ch3 go through ch5 and ch6 to ch7.
        for (int i = 0; i < 3; ++i)
            next(w);
        QCOMPARE(page(w), QString("ch7"));
        next(w);
        QCOMPARE(page(w), QString("ch7"));
        QCOMPARE(t->messages.texts("dlg"), QStringList{"Tenant ID was already taken, try to use another one"});
        QVERIFY(w.isVisible());
        QCOMPARE(t->count("optional") + t->count("user"), 0);
        // The only balance row is the one for the tenant stored above; the refused Finish adds
        // none.
        QCOMPARE(t->count("balance"), 1);

        QVERIFY(w.BackButton()->isVisible());
        // Goes back step by step to ch2, the step that holds AddMeCheck.
        while (page(w) != "ch2")
            back(w);
        child<QCheckBox>(&w, "AddMeCheck")->setChecked(false);
        // Four clicks from ch2 go through ch3, ch5 and ch6 to ch7.
        for (int i = 0; i < 4; ++i)
            next(w);
        QCOMPARE(page(w), QString("ch7"));
        next(w);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        // With the owner no longer added as a tenant, the same Finish now stores the optional row.
        QCOMPARE(t->count("optional"), 1);
    }
};

// Builds the application and runs each private slot in turn, with init before each slot and
// cleanup after it.
QTEST_MAIN(TestFirstWizard)
#include "tst_FirstWizard.moc"
