// The tenant wizard: entering, editing and deleting a tenant step by step,
// the refusals of its steps, and the ways into it.
#include "TenantBooks.h"
#include "ledger/properties/PropertyWrites.h"
#include "ledger/tenants/TenantWrites.h"
#include "ui/shell/DateBox.h"
#include "ui/shell/Help.h"
#include "ui/shell/Look.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/THelpViewer.h"
#include "ui/tenants/TPrivateBillGrid.h"
#include "ui/tenants/TTenantForm.h"
#include "ui/tenants/TTenantLookup.h"
#include "ui/tenants/TTenantWizard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

QString page(const TTenantWizard& w)
{
    return w.currentPage()->objectName();
}

void next(TTenantWizard& w)
{
    w.NextButton()->click();
}

QLineEdit* edit(TTenantWizard& w, const char* name)
{
    return child<QLineEdit>(&w, name);
}

// Clears the box, then types key by key as a user would, so the box's own length limits and edit
// handling apply; the 50-character e-mail check below relies on this.
void type(QLineEdit* edit, const QString& text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
}

// A new tenant "T1" named Ann, walked up to the notification step.
void toNotificationStep(TTenantWizard& w)
{
    w.startNewTenant("T1");
    w.show();
    type(edit(w, "FirstNameEdit"), "Ann");
    next(w);
    next(w);
    QCOMPARE(w.currentPage()->objectName(), QString("NotificationPage"));
}

// Help opens on the topic of the wizard's mode.
QString helpPage(TTenantWizard& w)
{
    w.HelpButton()->click();
    return OpenHelpViewer() ? OpenHelpViewer()->currentPage() : QString();
}

} // namespace

// Each test gets a fresh TenantBooks from init() and drops it in cleanup(), so no stored tenant,
// queued answer or shown message carries over from one test into the next.
class TestTenantWizard : public QObject
{
    Q_OBJECT

    std::unique_ptr<TenantBooks> t;

private slots:
    // The look is applied once for the whole run, before the first test.
    void initTestCase() { ApplyLook(*qApp); }
    void init() { t = std::make_unique<TenantBooks>(); }
    void cleanup() { t.reset(); }

    void entersNewTenantsOneAfterAnother()
    {
        // Built without a start call, the wizard opens on its first step, the choice of what to
        // do.
        TTenantWizard w(t->dm);
        w.show();
        QCOMPARE(w.windowTitle(), QString("Tenant Data Wizard"));
        QCOMPARE(page(w), QString("ChoicePage"));
        QVERIFY(!w.BackButton()->isVisible());
        QVERIFY(child<QRadioButton>(&w, "NewChoice")->isChecked());
        QCOMPARE(helpPage(w), QString(":/help/topic-12.html")); // before any choice

        next(w);
        QCOMPARE(page(w), QString("MethodPage"));
        QVERIFY(w.BackButton()->isVisible());
        QVERIFY(child<QRadioButton>(&w, "WizardChoice")->isChecked());
        w.BackButton()->click();
        QCOMPARE(page(w), QString("ChoicePage"));
        QVERIFY(!w.BackButton()->isVisible());
        // Two Nexts: from the choice step to the method step, then to the names step.
        next(w);
        next(w);
        QCOMPARE(page(w), QString("NamesPage"));
        QVERIFY(!edit(w, "IDEdit")->isReadOnly());
        type(edit(w, "IDEdit"), "T1");
        type(edit(w, "FirstNameEdit"), "Ann");
        type(edit(w, "LastNameEdit"), "Berg");
        next(w);
        QCOMPARE(page(w), QString("EmailPage"));
        type(edit(w, "EmailEdit"), "ann@example.com");
        child<QCheckBox>(&w, "SendHTMLCheck")->click();
        next(w);
        QCOMPARE(page(w), QString("NotificationPage"));
        auto* notifyBy = child<QComboBox>(&w, "NotifyByBox");
        QVERIFY(!notifyBy->isEditable()); // the choices every window offers
        QCOMPARE(notifyBy->count(), 3);
        notifyBy->setCurrentIndex(2);
        type(edit(w, "NotifyBeforeEdit"), "3");
        auto* moveIn = child<QDateEdit>(&w, "MoveInBox");
        QCOMPARE(moveIn->accessibleName(), QString("Move-in Date"));
        // An untouched move-in box yields a null date rather than the date the box displays.
        QCOMPARE(OptionalDateIn(moveIn), QDate()); // a tenant who lived here before, unless a date is given
        moveIn->setDate(QDate(2024, 3, 1));
        QCOMPARE(OptionalDateIn(child<QDateEdit>(&w, "MoveOutBox")), QDate());
        // Next on the notification step stores the tenant, and only then is the row in the store.
        next(w);

        QCOMPARE(page(w), QString("DonePage"));
        QCOMPARE(child<QLabel>(&w, "QuestionLabel")->text(), QString("Do you want to create another new tenant?"));
        const std::optional<TenantRow> stored = FindTenant(t->store(), "T1");
        QVERIFY(stored);
        QCOMPARE(stored->LastName, QString("Berg"));
        QCOMPARE(stored->Email, QString("ann@example.com"));
        QVERIFY(stored->SendHTML);
        QCOMPARE(stored->NotifyBy, QString("Printed"));
        QCOMPARE(*stored->NotifyBefore, 3);
        QCOMPARE(stored->MoveIn, QDate(2024, 3, 1));
        QVERIFY(!stored->MoveOut.isValid());
        // Storing a new tenant also creates exactly one balance row for its ID.
        QCOMPARE(t->count("balance WHERE TenantID = 'T1'"), 1);
        QCOMPARE(t->dm.LookTenant()->rowCount(), 1); // the shared lists were re-read

        // Back is ignored on the done step, because the tenant is already stored.
        w.BackButton()->click(); // does nothing here
        QCOMPARE(page(w), QString("DonePage"));
        // Yes (preselected): another new tenant, on empty fields.
        next(w);
        QCOMPARE(page(w), QString("NamesPage"));
        QVERIFY(edit(w, "IDEdit")->text().isEmpty());
        QVERIFY(edit(w, "FirstNameEdit")->text().isEmpty());
        // Back abandons the new row; Next starts a fresh one.
        type(edit(w, "IDEdit"), "T2");
        w.BackButton()->click();
        QCOMPARE(page(w), QString("MethodPage"));
        next(w);
        QVERIFY(edit(w, "IDEdit")->text().isEmpty());
        type(edit(w, "IDEdit"), "T2");
        type(edit(w, "FirstNameEdit"), "Bo");
        next(w);
        next(w);
        next(w); // the notification day may stay empty here
        QCOMPARE(page(w), QString("DonePage"));
        QVERIFY(!FindTenant(t->store(), "T2")->NotifyBefore);

        // Choosing No turns the Next button into Finish, and Yes turns it back; with No chosen,
        // Next closes the wizard as accepted.
        child<QRadioButton>(&w, "NoChoice")->click();
        QCOMPARE(w.NextButton()->text(), QString("&Finish"));
        child<QRadioButton>(&w, "YesChoice")->click();
        QCOMPARE(w.NextButton()->text(), QString("&Next"));
        child<QRadioButton>(&w, "NoChoice")->click();
        next(w);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        // The whole walk, both tenants included, showed no message box.
        QVERIFY(t->messages.shown.isEmpty());
    }

    // One click, one step: a double click on "&Next" of the notification
    // step stores the tenant once and shows the "saved" step.
    void aDoubleClickOnNextIsOneStep()
    {
        TTenantWizard w(t->dm);
        toNotificationStep(w);
        QWidget* nextButton = w.NextButton();
        // The double click is aimed at the button's centre, mapped into wizard coordinates; if
        // each click counted as a step, the second would act on the done step and the page would
        // differ.
        QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, nextButton->mapTo(&w, nextButton->rect().center()));
        QCOMPARE(page(w), QString("DonePage"));
        QVERIFY(TenantExists(t->store(), "T1"));
    }

    void namesStepRefuses_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Two spaces count as an empty ID, because IDs are trimmed before the check.
        QTest::newRow("no ID") << "  "
                               << "Ann"
                               << "Tenant ID field can not be empty"
                               << "IDEdit";
        QTest::newRow("no first name") << "T2"
                                       << " "
                                       << "First Name field can not be empty"
                                       << "FirstNameEdit";
        QTest::newRow("taken ID") << "T1"
                                  << "Ann"
                                  << "Tenant ID was already taken, try to use another one"
                                  << "IDEdit";
        // IDs are trimmed, and an ID handed in with a 21st character is refused, not cut off.
        QTest::newRow("taken ID with spaces") << " T1 "
                                              << "Ann"
                                              << "Tenant ID was already taken, try to use another one"
                                              << "IDEdit";
        // 21 characters, one over the limit of 20 named in the message.
        QTest::newRow("ID of 21 characters") << "ABCDEFGHIJKLMNOPQRSTU"
                                             << "Ann"
                                             << "Tenant ID can not be longer than 20 characters"
                                             << "IDEdit";
        // An empty message means the step must pass: "t1" is not taken by "T1", so IDs compare
        // with letter case.
        QTest::newRow("another letter case") << "t1"
                                             << "Ann"
                                             << ""
                                             << "";
    }
    void namesStepRefuses()
    {
        QFETCH(QString, id);
        QFETCH(QString, first);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // T1 exists before the wizard opens, so the "taken" rows have something to collide with.
        t->tenant("T1");
        TTenantWizard w(t->dm);
        w.startNewTenant(id);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(page(w), QString("NamesPage"));
        QVERIFY(w.BackButton()->isVisible());
        type(edit(w, "FirstNameEdit"), first);
        next(w);
        // Accepted rows end here, on the e-mail step with no message shown.
        if (message.isEmpty()) {
            QCOMPARE(page(w), QString("EmailPage"));
            QVERIFY(t->messages.shown.isEmpty());
            return;
        }
        // Exactly one message, an information box with only an OK button.
        QCOMPARE(t->messages.texts("dlg"), QStringList{message});
        QCOMPARE(t->messages.shown[0].kind, MsgKind::Information);
        QCOMPARE(t->messages.shown[0].buttons, MsgButtons::Ok);
        QCOMPARE(page(w), QString("NamesPage"));
        // The ID box still holds the text as typed, spaces included, even though the check trimmed
        // it.
        QCOMPARE(edit(w, "IDEdit")->text(), id); // the values stay as entered
        QCOMPARE(edit(w, "FirstNameEdit")->text(), first);
        // The refused field gets the focus.
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    }

    void editsATenantAndPicksAgain()
    {
        t->tenant("T1", "Ann");
        t->tenant("T2", "Bo");
        TTenantWizard w(t->dm);
        w.show();
        child<QRadioButton>(&w, "EditChoice")->click();
        // The method step already shows the edit topic, because the mode is set by the choice made
        // on the first step.
        next(w);
        QCOMPARE(helpPage(w), QString(":/help/topic-13.html"));
        next(w);
        QCOMPARE(page(w), QString("PickPage"));
        auto* pick = child<TTenantLookup>(&w, "TenantPick");
        QVERIFY(!pick->isEditable()); // only listed tenants
        QCOMPARE(pick->tenantId(), QString());
        // Next with no tenant picked is refused and stays on the pick step.
        next(w);
        QCOMPARE(t->messages.texts("dlg"), QStringList{"Tenant ID can not be empty"});
        QCOMPARE(page(w), QString("PickPage"));

        pick->setTenantId("T2");
        next(w);
        QCOMPARE(page(w), QString("NamesPage"));
        // In edit mode the ID cannot be changed, only shown.
        QVERIFY(edit(w, "IDEdit")->isReadOnly());
        QCOMPARE(edit(w, "IDEdit")->text(), QString("T2"));
        QCOMPARE(edit(w, "FirstNameEdit")->text(), QString("Bo"));
        type(edit(w, "LastNameEdit"), "Lund");
        // Three Nexts go names, e-mail, notification, and finally the done step, where the tenant
        // is stored.
        next(w);
        next(w);
        next(w);
        QCOMPARE(page(w), QString("DonePage"));
        QCOMPARE(child<QLabel>(&w, "QuestionLabel")->text(), QString("Do you want to edit tenant data again?"));
        QCOMPARE(FindTenant(t->store(), "T2")->LastName, QString("Lund"));
        // The first name stays as loaded, since only the last name was typed over.
        QCOMPARE(FindTenant(t->store(), "T2")->FirstName, QString("Bo"));

        // In edit mode Yes returns to the pick step, not to the names step.
        next(w); // Yes: pick again
        QCOMPARE(page(w), QString("PickPage"));
        pick->setTenantId("T1");
        next(w);
        QCOMPARE(edit(w, "FirstNameEdit")->text(), QString("Ann"));
        // Back from the names step in edit mode leads to the pick list, not to the method step.
        w.BackButton()->click(); // back to the list in edit mode
        QCOMPARE(page(w), QString("PickPage"));
        QCOMPARE(t->messages.shown.size(), 1);
    }

    // On the store step, a new tenant under a deleted one's ID asks first;
    // No stays on the step, Yes stores it with the kept bills.
    void asksBeforeTakingADeletedTenantsBills()
    {
        t->tenant("K1", "Kim", {"Room"});
        // The tenant's row goes, but its bill detail stays under K1, which is what the question on
        // the store step is about.
        DeleteTenant(t->store(), "K1");
        TTenantWizard w(t->dm);
        w.startNewTenant("K1");
        w.show();
        type(edit(w, "FirstNameEdit"), "Kai");
        next(w);
        next(w);
        QCOMPARE(page(w), QString("NotificationPage"));
        t->messages.answers << mrNo;
        next(w);
        QCOMPARE(t->messages.texts("dlg"),
                 QStringList{"K1 was used by a deleted tenant whose bills and payments are kept. Give them to this "
                             "new tenant?"});
        QCOMPARE(page(w), QString("NotificationPage"));
        // No leaves nothing stored and stays on the step.
        QCOMPARE(t->count("tenant"), 0);
        t->messages.answers << mrYes;
        next(w);
        QCOMPARE(page(w), QString("DonePage"));
        // Yes stores the tenant, and the single detail row under K1 is counted again.
        QCOMPARE(t->count("baldetail WHERE TenantID = 'K1'"), 1);
    }

    // Opened on a tenant and left unchanged, the wizard stores nothing and
    // posts nothing; picked on step 3 it stores, and so posts.
    void unchangedTenantFromTheListStoresNothing()
    {
        t->tenant("T1");
        // The bill goes straight into privatebill without any balance detail, so any detail row
        // found later must come from the wizard posting it.
        Statement(t->store(),
                  "INSERT INTO privatebill(TenantID, BillID, Amount, DateDue) VALUES('T1', 'Room', 30000, 5)")
            .exec(); // a bill not posted yet
        TTenantWizard w(t->dm);
        // Starting on a tenant opens the names step directly, with Back shown and the ID locked.
        w.startEditTenant("T1");
        w.show();
        QCOMPARE(page(w), QString("NamesPage"));
        QVERIFY(w.BackButton()->isVisible());
        QVERIFY(edit(w, "IDEdit")->isReadOnly());
        QCOMPARE(helpPage(w), QString(":/help/topic-13.html"));
        next(w);
        next(w);
        next(w);
        QCOMPARE(page(w), QString("DonePage"));
        QCOMPARE(t->count("baldetail"), 0);

        // Yes returns to the pick step with T1 still selected.
        next(w); // Yes: step 3, the tenant is still chosen
        QCOMPARE(page(w), QString("PickPage"));
        // Four Nexts go pick, names, e-mail, notification, then done; entered from the pick step,
        // the tenant is stored and its bill posted this time.
        next(w);
        next(w);
        next(w);
        next(w);
        QCOMPARE(page(w), QString("DonePage"));
        QCOMPARE(t->count("baldetail WHERE BillID = 'Room'"), 1);
    }

    void deletesATenantButKeepsItsItems()
    {
        // The tenant's Room bill gives the one detail row checked next.
        t->tenant("T1", "Ann", {"Room"});
        QCOMPARE(t->count("baldetail"), 1);
        TTenantWizard w(t->dm);
        w.show();
        // After Delete is chosen, Next twice leads to the pick step; after the pick, a further
        // Next leads to the delete step.
        child<QRadioButton>(&w, "DeleteChoice")->click();
        next(w);
        next(w);
        child<TTenantLookup>(&w, "TenantPick")->setTenantId("T1");
        next(w);
        QCOMPARE(page(w), QString("DeletePage"));
        QCOMPARE(w.NextButton()->text(), QString("&Finish"));
        QCOMPARE(edit(w, "DeleteIDEdit")->text(), QString("T1"));
        QCOMPARE(edit(w, "DeleteFirstNameEdit")->text(), QString("Ann"));
        QVERIFY(edit(w, "DeleteEmailEdit")->isReadOnly());
        QCOMPARE(helpPage(w), QString(":/help/topic-14.html"));
        w.BackButton()->click();
        QCOMPARE(page(w), QString("PickPage"));
        QCOMPARE(w.NextButton()->text(), QString("&Next"));
        next(w);
        // T1 owes its room: asked again, naming it; No keeps the tenant.
        t->messages.answers << mrNo << mrYes;
        next(w);
        QCOMPARE(page(w), QString("DeletePage"));
        QVERIFY(TenantExists(t->store(), "T1"));
        next(w);

        // The owed-amount question appears once per Finish, followed by a confirmation of the
        // deletion.
        QCOMPARE(t->messages.texts("dlg"),
                 (QStringList{"T1 owes $100.00. Delete the tenant?", "T1 owes $100.00. Delete the tenant?",
                              "Tenant Data has been deleted"}));
        QCOMPARE(t->messages.shown[2].kind, MsgKind::Confirmation);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(!TenantExists(t->store(), "T1"));
        QCOMPARE(t->count("balance") + t->count("privatebill"), 0);
        QCOMPARE(t->count("baldetail"), 1);
        // The shared tenant list is read again and now holds no tenant.
        QCOMPARE(t->dm.LookTenant()->rowCount(), 0);
    }

    // A store that fails on the last data step keeps the row under entry and
    // shows the store's own message under the notice.
    void failedStoreStaysOnTheStep()
    {
        TTenantWizard w(t->dm);
        toNotificationStep(w);
        // Without the balance table, storing the new tenant fails.
        Statement(t->store(), "DROP TABLE balance").exec();
        next(w);
        QCOMPARE(t->messages.texts("dlg").size(), 1);
        // The message has the notice on its first line and the store's own error text on its last
        // line.
        const QStringList lines = t->messages.texts("dlg").first().split('\n');
        QCOMPARE(lines.first(), QString("Some error(s) is raised, can not save this data"));
        QVERIFY2(lines.last().contains("no such table: balance"), qPrintable(lines.last()));
        // The failure message offers Yes and No, unlike the OK-only refusals.
        QCOMPARE(t->messages.shown[0].buttons, MsgButtons::YesNo);
        QCOMPARE(page(w), QString("NotificationPage"));
        QCOMPARE(t->count("tenant"), 0);
        // Two Backs go notification to e-mail to names, where the typed ID is still present.
        w.BackButton()->click();
        w.BackButton()->click();
        QCOMPARE(edit(w, "IDEdit")->text(), QString("T1"));
    }

    // The e-mail step checks the address when its Next is pressed, not at
    // the end; its box holds no more than the column does.
    void theEmailStepChecksTheAddress()
    {
        TTenantWizard w(t->dm);
        w.startNewTenant("T1");
        w.show();
        type(edit(w, "FirstNameEdit"), "Ann");
        next(w);
        QCOMPARE(page(w), QString("EmailPage"));
        // Without an "@" the address is refused when this step's Next is pressed.
        type(edit(w, "EmailEdit"), "ann at example.com");
        next(w);
        QCOMPARE(page(w), QString("EmailPage"));
        QCOMPARE(t->messages.texts("dlg"), QStringList{"Email ann at example.com is not an e-mail address"});
        // Sixty characters are typed, and the box keeps 50.
        type(edit(w, "EmailEdit"), QString(60, 'a'));
        QCOMPARE(edit(w, "EmailEdit")->text().size(), 50);
        w.BackButton()->click(); // the names' boxes too hold what their columns take
        // Twenty-six characters are typed, and the box keeps the first 25, dropping the "!".
        type(edit(w, "FirstNameEdit"), "Annabelle-Marie-Josephine!");
        QCOMPARE(edit(w, "FirstNameEdit")->text(), QString("Annabelle-Marie-Josephine"));
        next(w);
        type(edit(w, "EmailEdit"), "ann@example.com");
        next(w);
        QCOMPARE(page(w), QString("NotificationPage"));
    }

    // With several properties the names step asks where the tenant lives,
    // and a new tenant without a property is refused there, beside the box,
    // not after the last step; an edit that only moves the tenant is stored.
    void asksWhereTheTenantLivesWhereThereAreSeveralProperties()
    {
        // xNo is the number the store gives the property, and it is used as the expected place.
        const qint64 oak = StoreProperty(t->store(), {0, "Oak Street", ""}).xNo;
        const qint64 room = StoreUnit(t->store(), {0, oak, "Room 2"}).xNo;
        TTenantWizard w(t->dm);
        w.startNewTenant("T1");
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        type(edit(w, "FirstNameEdit"), "Ann");
        // Next is refused before anything is stored, and the focus goes to the property box.
        next(w);
        QCOMPARE(t->messages.texts("dlg"), QStringList{"Choose the property of tenant T1"});
        QCOMPARE(page(w), QString("NamesPage"));
        auto* property = child<QComboBox>(&w, "PlacePropertyBox");
        QCOMPARE(QApplication::focusWidget(), property);
        QCOMPARE(t->count("tenant"), 0);
        // End picks the box's last entry.
        QTest::keyClick(property, Qt::Key_End); // Oak Street, the last
        next(w);
        next(w);
        next(w);
        QCOMPARE(page(w), QString("DonePage"));
        // A unit number of 0 stands for a tenant placed in a property with no unit chosen.
        QCOMPARE(PlaceOf(t->store(), "T1"), (TenantPlace{oak, 0}));

        // This local named edit hides the helper edit() for the rest of the test, so only next()
        // is called on it.
        TTenantWizard edit(t->dm);
        edit.startEditTenant("T1");
        edit.show();
        QCOMPARE(child<QComboBox>(&edit, "PlacePropertyBox")->currentText(), QString("Oak Street"));
        QTest::keyClick(child<QComboBox>(&edit, "PlaceUnitBox"), Qt::Key_End);
        next(edit);
        next(edit);
        next(edit);
        QCOMPARE(PlaceOf(t->store(), "T1"), (TenantPlace{oak, room}));
    }

    void cancelAbandonsTheRow()
    {
        TTenantWizard w(t->dm);
        w.startNewTenant("T9");
        w.show();
        // The ID handed to startNewTenant is shown in the ID box.
        QCOMPARE(edit(w, "IDEdit")->text(), QString("T9")); // the ID typed elsewhere
        type(edit(w, "FirstNameEdit"), "Ann");
        // Cancel closes the dialog as rejected without storing the half-entered tenant.
        w.CancelButton()->click();
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QCOMPARE(t->count("tenant"), 0);
    }

    // The fast editor chosen on step 2 or 3: the wizard closes and the
    // editor opens, on a new tenant or on the one picked.
    void fastEditorChoiceOpensTheEditor()
    {
        t->tenant("T1", "Ann");
        QStringList opened;
        const ModalRunner before = SetModalRunner([&](QDialog& window) {
            window.show();
            // On the first wizard, Next goes to the method step and the fast editor is chosen; on
            // the second, Edit is chosen, then the fast editor, then T1 is picked on the pick
            // step.
            if (auto* w = qobject_cast<TTenantWizard*>(&window)) {
                opened << "wizard";
                if (opened.size() > 1) {
                    child<QRadioButton>(w, "EditChoice")->click();
                    next(*w);
                    child<QRadioButton>(w, "FastEditorChoice")->click();
                    next(*w);
                    child<TTenantLookup>(w, "TenantPick")->setTenantId("T1");
                } else {
                    next(*w);
                    child<QRadioButton>(w, "FastEditorChoice")->click();
                }
                // This Next should close the wizard; if the wizard is still shown, the runner
                // returns 0 without closing it.
                next(*w);
                if (w->isVisible())
                    return 0;
            } else if (auto* form = qobject_cast<TTenantForm*>(&window)) {
                opened << child<TTenantLookup>(form, "IDBox")->tenantId() + " "
                        + child<QLabel>(form, "NewTenantNote")->text();
            }
            window.close();
            return int(window.result());
        });
        // Each Run opens the wizard, and then the fast editor the wizard chose, through the runner
        // above.
        TTenantWizard::Run(t->dm, nullptr);
        TTenantWizard::Run(t->dm, nullptr);
        SetModalRunner(before);
        QCOMPARE(opened, (QStringList{"wizard", " New Tenant", "wizard", "T1 "}));
    }
};

// Creates the application and runs every private slot in order, with init and cleanup around each
// test.
QTEST_MAIN(TestTenantWizard)
#include "tst_TenantWizard.moc"
