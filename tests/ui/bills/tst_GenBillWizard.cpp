// The general-bill wizard and fast editor: their steps, refusals and ways
// in, the assignment rules, and abandoning a new type, which removes exactly
// the assignments added for it and never one of a stored type.
#include "TenantBooks.h"
#include "ledger/bills/BillTypeWrites.h"
#include "ledger/common/Refusal.h"
#include "ledger/properties/PropertyWrites.h"
#include "ui/bills/TBillTypeForm.h"
#include "ui/bills/TBillTypeLookup.h"
#include "ui/bills/TGenBillWizard.h"
#include "ui/shell/Look.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/MoneyEdit.h"
#include "ui/tenants/TTenantLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

// Each slot runs on fresh books with tenants A, B and C. The helpers find widgets by object name
// and read results back from the store, so every check compares what a window shows with what was
// written.
class TestGenBillWizard : public QObject
{
    Q_OBJECT

    std::unique_ptr<TenantBooks> t;

    // Gathers the tenant IDs that AssignedTenants yields for the code, keeping its order. Callers
    // compare whole lists, so a change in that order fails them: ELEC set up with A and B reads
    // back as A, B.
    QStringList assigned(const QString& code)
    {
        QStringList ids;
        for (const QString& id : AssignedTenants(t->store(), code))
            ids << id;
        return ids;
    }
    // xCode|DivBy|Shared|LateFee|UsePct|OnceLF as read back; empty when none.
    QString stored(const QString& code)
    {
        // A missing row returns an empty string, so an abandoned or deleted type compares equal to
        // QString().
        const std::optional<BillTypeRow> row = FindBillType(t->store(), code);
        if (!row)
            return {};
        // An unset DivBy or LateFee becomes -1, so "none" can never read the same as a stored 0.
        // The defaults of a new type, "GAS|0|No|0|No|Yes", are therefore stored zeros.
        return QString("%1|%2|%3|%4|%5|%6")
            .arg(row->xCode)
            .arg(row->DivBy.value_or(-1))
            .arg(YesNoText(row->Shared))
            .arg(row->LateFee.value_or(-1))
            .arg(YesNoText(row->UsePct), YesNoText(row->OnceLF));
    }
    // Does what a user does: picks the tenant in the lookup, then presses Add. The wizard and
    // TBillTypeForm both use these object names, so one helper drives both windows.
    static void assign(QWidget* window, const QString& id)
    {
        child<TTenantLookup>(window, "TenantBox")->setTenantId(id);
        child<QPushButton>(window, "AddButton")->click();
    }
    // Pages are named by objectName, such as "MethodPage" or "DonePage", so the tests never depend
    // on page indexes.
    static QString page(TGenBillWizard& w) { return w.currentPage()->objectName(); }
    static void next(TGenBillWizard& w) { w.NextButton()->click(); }
    // Only ticks the radio button. The choice takes effect on the following Next.
    static void check(QWidget* w, const char* name) { child<QRadioButton>(w, name)->setChecked(true); }
    // Reads column 0 of the AssignedList model row by row, which is what the window shows.
    // assigned() reads what the store holds, and the tests compare the two.
    static QStringList listed(QWidget* window)
    {
        QStringList ids;
        QAbstractItemModel* model = child<QListView>(window, "AssignedList")->model();
        for (int r = 0; r < model->rowCount(); ++r)
            ids << model->index(r, 0).data().toString();
        return ids;
    }

private slots:
    // The look is applied to qApp once for the whole run, not once per slot.
    void initTestCase() { ApplyLook(*qApp); }
    void init()
    {
        // New books for every slot keep assignments and types from one test out of the next.
        t = std::make_unique<TenantBooks>();
        for (const char* id : {"A", "B", "C"})
            t->tenant(id);
    }
    // The books are destroyed after each slot, before init builds the next ones.
    void cleanup() { t.reset(); }

    void addsATypeStepByStep()
    {
        TGenBillWizard w(t->dm);
        w.show();
        QCOMPARE(w.windowTitle(), QString("General Bills"));
        // The first step has no Back button. It appears from the method step on.
        QVERIFY(!w.BackButton()->isVisible());
        // The first Next keeps the default choice on the first step, and that leads on to the
        // method step.
        next(w);
        QCOMPARE(page(w), QString("MethodPage"));
        QVERIFY(w.BackButton()->isVisible());
        next(w);
        QCOMPARE(page(w), QString("CodePage"));
        QVERIFY(!child<QLineEdit>(&w, "CodeEdit")->isReadOnly());
        child<QLineEdit>(&w, "CodeEdit")->setText("WATER");
        child<QLineEdit>(&w, "DescEdit")->setText("Water");
        next(w);
        QCOMPARE(page(w), QString("LateFeePage"));
        child<MoneyEdit>(&w, "LateFeeEdit")->setText("5");
        child<QCheckBox>(&w, "OnceLFCheck")->setChecked(true);
        child<QSpinBox>(&w, "GraceDaysBox")->setValue(3);
        // "5%5" is neither an amount nor a percentage. The step refuses it and stays where it is.
        child<QLineEdit>(&w, "LateFeeCapEdit")->setText("5%5");
        next(w);
        QCOMPARE(page(w), QString("LateFeePage"));
        QCOMPARE(t->messages.texts("dlg"),
                 QStringList{"Late Fee Cap must be an amount, such as 50, or a percentage, such as 10%"});
        // Clearing the messages lets the next comparison see only what comes after this point.
        t->messages.clear();
        child<QLineEdit>(&w, "LateFeeCapEdit")->setText("25");
        next(w);
        QCOMPARE(page(w), QString("TenantsPage"));
        assign(&w, "A");
        assign(&w, "B");
        assign(&w, "A"); // already assigned: passed over without a word
        auto* divide = child<QComboBox>(&w, "DivideBox");
        QCOMPARE(divide->currentText(), QString("Divide equally"));
        QCOMPARE(divide->accessibleName(), QString("Divide"));
        // Index 1 is the choice after "Divide equally". It is read back below as ByDays set on the
        // stored row.
        divide->setCurrentIndex(1);
        QCOMPARE(listed(&w), (QStringList{"A", "B"}));
        QCOMPARE(stored("WATER"), QString()); // the assignments are stored, the type not yet
        next(w);
        QCOMPARE(page(w), QString("DonePage"));
        // Traced: two tenants give DivBy 2 and Shared Yes, the late fee typed was 5, UsePct was
        // left off, and OnceLF was ticked.
        QCOMPARE(stored("WATER"), QString("WATER|2|Yes|5|No|Yes"));
        QCOMPARE(FindBillType(t->dm.store(), "WATER")->GraceDays, 3);
        QCOMPARE(FindBillType(t->dm.store(), "WATER")->LateFeeCap, std::optional<double>(25));
        QVERIFY(FindBillType(t->dm.store(), "WATER")->ByDays);
        QCOMPARE(child<QLabel>(&w, "QuestionLabel")->text(), QString("Do you want to add, edit or delete data again?"));
        w.BackButton()->click(); // does nothing on this step
        QCOMPARE(page(w), QString("DonePage"));
        check(&w, "NoChoice");
        // Choosing No on the done step turns Next into Finish.
        QCOMPARE(w.NextButton()->text(), QString("&Finish"));
        next(w);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        // No message at all was shown during the successful run.
        QCOMPARE(t->messages.shown.size(), 0);
        // The one-tenant and no-tenant types of the wizard.
        TGenBillWizard again(t->dm);
        // startNewBillType opens on the code step with GAS filled in. The three Next presses pass
        // the code, late-fee and tenant steps with no tenant assigned.
        again.startNewBillType("GAS");
        child<QLineEdit>(&again, "DescEdit")->setText("Gas");
        next(again);
        next(again);
        next(again);
        QCOMPARE(stored("GAS"), QString("GAS|0|No|0|No|Yes")); // a new type's defaults
    }

    // Each row gives one set of fields and the single refusal expected. Only the first failing
    // check is reported.
    void theCodeStepRefusesInOrder_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("desc");
        QTest::addColumn<QString>("message");
        // The description is blank here as well, yet only the code's refusal is expected. The code
        // is checked first.
        QTest::newRow("blank code") << "  "
                                    << ""
                                    << "Bill ID CANNOT BE BLANK";
        QTest::newRow("blank description") << "GAS"
                                           << " "
                                           << "Bill Description CANNOT BE BLANK";
        // ELEC is stored by the test body before the wizard opens, so this row meets a code that
        // already exists.
        QTest::newRow("stored code") << "ELEC"
                                     << "Power"
                                     << "This Bill ID Exists - Please Select A New Name";
        // Said on this step, not two steps later.
        QTest::newRow("description too long")
            << "GAS" << QString(41, 'd') << "Description can not be longer than 40 characters";
        QTest::newRow("description of two lines")
            << "GAS"
            << "Gas\nmeter"
            << "Description can not hold a line break or another control character";
    }
    void theCodeStepRefusesInOrder()
    {
        QFETCH(QString, code);
        QFETCH(QString, desc);
        QFETCH(QString, message);
        // This stored ELEC is what the "stored code" row collides with.
        t->billType("ELEC", {"A"});
        TGenBillWizard w(t->dm);
        // The row's code goes in as given, blanks included, and the wizard opens on the code step.
        w.startNewBillType(code);
        QCOMPARE(page(w), QString("CodePage"));
        // Unlike the first step, the code step keeps Back visible.
        QVERIFY(!w.BackButton()->isHidden());
        child<QLineEdit>(&w, "DescEdit")->setText(desc);
        next(w);
        // Exactly one message: after the first refusal nothing else is checked, and the step does
        // not change.
        QCOMPARE(t->messages.texts("dlg"), QStringList{message});
        QCOMPARE(page(w), QString("CodePage"));
    }

    // A changed type's description and every type's late fee are checked on
    // their own steps; the boxes take no more than the columns hold, and a
    // paste that would pass that is refused in the same words.
    void eachStepChecksItsFields()
    {
        t->billType("ELEC", {"A"});
        TGenBillWizard w(t->dm);
        w.show();
        // The wizard opens straight on the code step of the stored ELEC.
        w.startEditBillType("ELEC");
        auto* desc = child<QLineEdit>(&w, "DescEdit");
        // A description of only a blank is refused on an edited type just as on a new one.
        desc->setText(" ");
        next(w);
        QCOMPARE(page(w), QString("CodePage"));
        desc->clear();
        desc->setFocus();
        desc->insert(QString(45, 'x')); // as a paste puts it in
        QCoreApplication::processEvents();
        // A paste longer than 40 characters is rejected whole, not cut down, so the box is left
        // empty. Its refusal is the second message expected below.
        QVERIFY(desc->text().isEmpty());
        // Typed keys stop at the limit: 45 presses leave 40 characters.
        QTest::keyClicks(desc, QString(45, 'y'));
        QCOMPARE(desc->text(), QString(40, 'y'));
        // Exactly 40 characters is accepted, and the wizard moves to the late-fee step.
        next(w);
        QCOMPARE(page(w), QString("LateFeePage"));
        // Three decimals are refused for an amount.
        child<MoneyEdit>(&w, "LateFeeEdit")->setText("2.005");
        next(w);
        QCOMPARE(page(w), QString("LateFeePage"));
        // The three refusals pile up because the messages were never cleared during the test.
        QCOMPARE(t->messages.texts("dlg"),
                 (QStringList{"Bill Description CANNOT BE BLANK", "Description can not be longer than 40 characters",
                              "Late Fee can have no more than two decimals"}));
        child<QCheckBox>(&w, "UsePctCheck")->setChecked(true); // a rate keeps its decimals
        next(w);
        // With the amount read as a rate, the same "2.005" passes and the tenant step follows.
        QCOMPARE(page(w), QString("TenantsPage"));
    }

    // Enter in the tenant box adds the tenant typed there; it does not
    // finish the wizard.
    void enterInTheTenantBoxAddsTheTenant()
    {
        TGenBillWizard w(t->dm);
        w.show();
        w.startNewBillType("GAS");
        child<QLineEdit>(&w, "DescEdit")->setText("Gas");
        // These two Next presses pass the code and late-fee steps.
        next(w);
        next(w);
        QCOMPARE(page(w), QString("TenantsPage"));
        auto* box = child<TTenantLookup>(&w, "TenantBox");
        box->setTenantId("B");
        // Return is sent to the lookup itself. The check that follows shows the wizard stayed on
        // the tenant step.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(page(w), QString("TenantsPage"));
        QCOMPARE(listed(&w), QStringList{"B"});
        // The wizard was never finished, so the type is not stored, although B was assigned.
        QCOMPARE(stored("GAS"), QString());
    }

    // Back to the method step, Cancel or the close button drop a new type
    // with exactly the assignments added for it.
    void abandoningANewTypeRemovesOnlyItsAssignments_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Back") << "back";
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("close button") << "close";
    }
    void abandoningANewTypeRemovesOnlyItsAssignments()
    {
        QFETCH(QString, how);
        // ELEC holds A and B, and abandoning WATER must not touch them.
        t->billType("ELEC", {"A", "B"});
        AssignTenant(t->store(), "WATER", "C"); // left over under a code no type has
        TGenBillWizard w(t->dm);
        w.show();
        w.startNewBillType("WATER");
        child<QLineEdit>(&w, "DescEdit")->setText("Water");
        next(w);
        next(w);
        // AddAll assigns every tenant. The list shows C, assigned under WATER beforehand, ahead of
        // A and B, which are added now.
        child<QPushButton>(&w, "AddAllButton")->click();
        QCOMPARE(listed(&w), (QStringList{"C", "A", "B"}));
        // Three Back presses go from the tenant step to late fee, then code, then method, where
        // the new type is dropped.
        if (how == "back") {
            w.BackButton()->click();
            w.BackButton()->click();
            w.BackButton()->click();
            QCOMPARE(page(w), QString("MethodPage"));
        } else if (how == "cancel") {
            w.CancelButton()->click();
        } else {
            child<QAbstractButton>(&w, "TitleCloseButton")->click();
        }
        // Only C, which was there before the wizard, survives. A and B, added for the abandoned
        // type, are gone.
        QCOMPARE(assigned("WATER"), QStringList{"C"});
        QCOMPARE(assigned("ELEC"), (QStringList{"A", "B"}));
        QCOMPARE(stored("WATER"), QString());
    }

    void picksATypeToEditOrDelete()
    {
        // ELEC starts with two tenants, so removing one below changes its stored division.
        t->billType("ELEC", {"A", "B"});
        TGenBillWizard w(t->dm);
        w.show();
        check(&w, "EditChoice");
        // Two Next presses pass the choice step and the method step and reach the pick step.
        next(w);
        next(w);
        QCOMPARE(page(w), QString("PickPage"));
        auto* pick = child<TBillTypeLookup>(&w, "BillPick");
        // Nothing typed, and a code that no type has: refused, nothing changes.
        for (const QString& typed : {QString(), QString("ELECTRIC")}) {
            pick->setBillType(typed);
            next(w);
            QCOMPARE(page(w), QString("PickPage"));
        }
        QCOMPARE(t->messages.texts("dlg"),
                 (QStringList{"Bill ID could not be empty", "Bill ID ELECTRIC does not exist"}));
        pick->setBillType("ELEC");
        next(w);
        QCOMPARE(page(w), QString("CodePage"));
        // In edit mode the code of a stored type cannot be changed. It is writable when adding.
        QVERIFY(child<QLineEdit>(&w, "CodeEdit")->isReadOnly());
        QCOMPARE(child<QLineEdit>(&w, "DescEdit")->text(), QString("ELEC bill"));
        child<QLineEdit>(&w, "DescEdit")->setText("Electricity");
        next(w);
        next(w);
        QCOMPARE(listed(&w), (QStringList{"A", "B"}));
        child<QListView>(&w, "AssignedList")
            ->setCurrentIndex(child<QListView>(&w, "AssignedList")->model()->index(1, 0));
        child<QPushButton>(&w, "RemoveButton")->click();
        next(w);
        // With one tenant left the row reads DivBy 1 and Shared No.
        QCOMPARE(stored("ELEC"), QString("ELEC|1|No|0|No|Yes"));
        QCOMPARE(FindBillType(t->store(), "ELEC")->xDesc, QString("Electricity"));

        // Yes goes round again, to delete it this time.
        next(w);
        // The done step answered Yes by default, which brings the wizard back to the choice step.
        QCOMPARE(page(w), QString("ChoicePage"));
        check(&w, "DeleteChoice");
        next(w);
        next(w);
        pick->setBillType("ELEC");
        next(w);
        // Picking a stored type while deleting opens the delete step, which shows the type for
        // confirmation.
        QCOMPARE(page(w), QString("DeletePage"));
        QCOMPARE(w.NextButton()->text(), QString("&Finish"));
        QCOMPARE(child<QLineEdit>(&w, "DeleteDescEdit")->text(), QString("Electricity"));
        w.BackButton()->click();
        // Leaving the delete step with Back turns Finish back into Next.
        QCOMPARE(w.NextButton()->text(), QString("&Next"));
        next(w);
        // The first Next returns to the delete step and the second confirms it. The type and its
        // assignments both go.
        next(w);
        QCOMPARE(stored("ELEC"), QString());
        QCOMPARE(assigned("ELEC"), QStringList{});
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }

    // editorOn is the code picked before the fast editor opens. It is empty when adding.
    void theFastEditorChoiceOpensTheEditor_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QString>("editorOn");
        QTest::newRow("add") << "AddChoice"
                             << "";
        QTest::newRow("edit") << "EditChoice"
                              << "ELEC";
    }
    void theFastEditorChoiceOpensTheEditor()
    {
        QFETCH(QString, activity);
        QFETCH(QString, editorOn);
        t->billType("ELEC", {"A"});
        QStringList ran;
        // Every modal window opened from here goes through this runner, which drives the wizard
        // and records the fast editor it opens. The previous runner is put back afterwards.
        const ModalRunner before = SetModalRunner([&](QDialog& window) {
            window.show();
            if (auto* w = qobject_cast<TGenBillWizard*>(&window)) {
                // Chooses add or edit on the first step, then the fast editor on the method step.
                check(w, qPrintable(activity));
                next(*w);
                check(w, "FastEditorChoice");
                next(*w);
                // Only editing has a pick step to pass. Adding goes straight to the editor.
                if (!editorOn.isEmpty()) {
                    child<TBillTypeLookup>(w, "BillPick")->setBillType(editorOn);
                    next(*w);
                }
            } else if (auto* f = qobject_cast<TBillTypeForm*>(&window)) {
                // Records the code, the note and the save button's text of the editor that opened.
                ran << QString("editor on '%1' %2 %3")
                           .arg(child<TBillTypeLookup>(f, "CodeBox")->billType(),
                                child<QLabel>(f, "NewBillNote")->text(),
                                child<QPushButton>(f, "NewSaveButton")->text());
            }
            // Closing first makes result() whatever the window ended with, and that is returned as
            // the modal result.
            window.close();
            return int(window.result());
        });
        // Run opens the wizard through the runner set above, so no event loop blocks the test.
        TGenBillWizard::Run(t->dm, nullptr);
        SetModalRunner(before);
        // Adding opens an empty code marked "New Bill". Editing opens ELEC with no note. Both
        // offer Save.
        QCOMPARE(ran, QStringList{editorOn.isEmpty() ? "editor on '' New Bill &Save" : "editor on 'ELEC'  &Save"});
    }

    // The worked example of the assignment rules, through the fast editor.
    void theFastEditorStoresTheSharersCountWithEachAssignment()
    {
        // The fast editor is used on its own here, without the wizard.
        TBillTypeForm f(t->dm);
        f.show();
        QCOMPARE(f.windowTitle(), QString("General Bill"));
        auto* code = child<TBillTypeLookup>(&f, "CodeBox");
        auto* shared = child<QCheckBox>(&f, "SharedCheck");
        auto* divBy = child<QSpinBox>(&f, "DivByEdit");
        // The boxes start from a default BillTypeRow, so they follow any change made to those
        // defaults.
        QCOMPARE(shared->isChecked(), BillTypeRow{}.Shared); // a new type's defaults
        QCOMPARE(child<QCheckBox>(&f, "UsePctCheck")->isChecked(), BillTypeRow{}.UsePct);
        // DivBy stays hidden while the type has no assignments.
        QVERIFY(!divBy->isVisible());
        code->setFocus();
        QTest::keyClicks(code->lineEdit(), "WATER");
        // Return in the code box takes WATER as the code of a new type.
        QTest::keyClick(code->lineEdit(), Qt::Key_Return);
        child<QLineEdit>(&f, "DescEdit")->setText("Water");
        assign(&f, "A");
        // One tenant gives a count of 1 and unshared. The bool goes through arg() as a number, so
        // false reads 0.
        QCOMPARE(QString("%1 %2").arg(divBy->value()).arg(shared->isChecked()), QString("1 0"));
        assign(&f, "B");
        // A second tenant makes the count 2, and the type becomes shared.
        QCOMPARE(QString("%1 %2").arg(divBy->value()).arg(shared->isChecked()), QString("2 1"));
        QVERIFY(divBy->isVisible());
        // Counted from the assignments: shown, never typed.
        QVERIFY(divBy->isReadOnly());
        // A is already assigned, so adding it again changes neither the list nor the count.
        assign(&f, "A");
        QCOMPARE(listed(&f), (QStringList{"A", "B"}));
        child<QPushButton>(&f, "NewSaveButton")->click();
        // The saved row reads DivBy 2, Shared Yes, no late fee, and OnceLF still at its default.
        QCOMPARE(stored("WATER"), QString("WATER|2|Yes|0|No|Yes"));
        // Once the type is saved the buttons change to New and Delete.
        QCOMPARE(child<QPushButton>(&f, "NewSaveButton")->text(), QString("&New"));
        QCOMPARE(child<QPushButton>(&f, "DeleteCancelButton")->text(), QString("&Delete"));

        auto* list = child<QListView>(&f, "AssignedList");
        list->setCurrentIndex(list->model()->index(1, 0));
        child<QPushButton>(&f, "RemoveButton")->click();
        // The removal reaches the store at once, before any save.
        QCOMPARE(assigned("WATER"), QStringList{"A"});
        QCOMPARE(QString("%1 %2").arg(divBy->value()).arg(shared->isChecked()), QString("1 0"));
        // The unsaved change turns the button back to Save.
        QCOMPARE(child<QPushButton>(&f, "NewSaveButton")->text(), QString("&Save"));
        // Closing without saving: the assignment stays removed, and the type's
        // count went with it, so the type never divides by a sharer gone.
        f.reject();
        // The count stored is 1, as traced above: one assignment, unshared.
        QCOMPARE(stored("WATER"), QString("WATER|1|No|0|No|Yes"));
        QCOMPARE(t->messages.shown.size(), 0);
    }

    // Where the books hold several properties a type serves every property
    // or one: the wizard's code step and the fast editor choose it, and the
    // editor shows what the wizard stored; with one there is no choice.
    void bothWindowsChooseThePropertyATypeServes()
    {
        TGenBillWizard single(t->dm);
        single.startNewBillType("GAS");
        single.show();
        // With only one property the property box is hidden.
        QVERIFY(!child<QComboBox>(&single, "BillPropertyBox")->isVisible());
        // A second property makes the property choice appear from now on.
        const qint64 oak = StoreProperty(t->store(), {0, "Oak Street", ""}).xNo;

        TGenBillWizard w(t->dm);
        w.startNewBillType("WATER");
        w.show();
        child<QLineEdit>(&w, "DescEdit")->setText("Water");
        auto* property = child<QComboBox>(&w, "BillPropertyBox");
        QVERIFY(property->isVisible());
        // A new type starts out serving every property.
        QCOMPARE(property->currentText(), QString("Every property"));
        property->setFocus();
        QTest::keyClick(property, Qt::Key_End); // Oak Street, the last
        // The three Next presses pass the code, late-fee and tenant steps and store the type.
        next(w);
        next(w);
        next(w);
        QCOMPARE(page(w), QString("DonePage"));
        // The stored type is linked to Oak Street's xNo.
        QCOMPARE(PropertyOfBillType(t->store(), "WATER"), oak);

        TBillTypeForm f(t->dm);
        // The editor opens on the type the wizard stored, and shows its property.
        f.openBillType("WATER");
        f.show();
        property = child<QComboBox>(&f, "BillPropertyBox");
        QCOMPARE(property->currentText(), QString("Oak Street"));
        property->setFocus();
        QTest::keyClick(property, Qt::Key_Home); // Every property
        child<QPushButton>(&f, "NewSaveButton")->click();
        // Every property is stored as 0.
        QCOMPARE(PropertyOfBillType(t->store(), "WATER"), 0);
        QCOMPARE(t->messages.shown.size(), 0);
    }

    // The fast editor shows and changes a type's grace days, late-fee cap
    // and division with the wizard's checks: a cap that is neither an amount
    // nor a percentage is refused and nothing is stored; each window shows
    // what the other stored.
    void theFastEditorSetsTheLateFeeLimitsAndTheDivision()
    {
        t->billType("ELEC", {"A", "B"});
        TGenBillWizard w(t->dm);
        w.startEditBillType("ELEC");
        w.show();
        // The code step is passed unchanged. The grace days are set on the late-fee step, then the
        // tenant step is passed.
        next(w);
        child<QSpinBox>(&w, "GraceDaysBox")->setValue(4);
        next(w);
        next(w);
        QCOMPARE(page(w), QString("DonePage"));

        TBillTypeForm f(t->dm);
        f.openBillType("ELEC");
        f.show();
        auto* grace = child<QSpinBox>(&f, "GraceDaysBox");
        auto* cap = child<QLineEdit>(&f, "LateFeeCapEdit");
        auto* divide = child<QComboBox>(&f, "DivideBox");
        QCOMPARE(grace->value(), 4);
        // No cap was stored, so the box is empty.
        QCOMPARE(cap->text(), QString());
        QCOMPARE(divide->currentText(), QString("Divide equally"));
        grace->setValue(5);
        // "ten" is neither an amount nor a percentage. The save that follows must store nothing,
        // not even the new grace days.
        cap->setText("ten");
        divide->setCurrentIndex(1);
        child<QPushButton>(&f, "NewSaveButton")->click();
        QCOMPARE(t->messages.texts("dlg"),
                 QStringList{"Late Fee Cap must be an amount, such as 50, or a percentage, such as 10%"});
        // The grace days still hold the wizard's 4.
        QCOMPARE(FindBillType(t->store(), "ELEC")->GraceDays, 4);

        cap->setText("10%");
        child<QPushButton>(&f, "NewSaveButton")->click();
        // Still one message, so the second save was accepted.
        QCOMPARE(t->messages.texts("dlg").size(), 1);
        const std::optional<BillTypeRow> row = FindBillType(t->store(), "ELEC");
        QCOMPARE(row->GraceDays, 5);
        // "10%" is stored as 10 with CapPct set, so the number alone does not say it is a
        // percentage.
        QCOMPARE(row->LateFeeCap, std::optional<double>(10));
        QVERIFY(row->CapPct);
        QVERIFY(row->ByDays);
        // The box shows the saved cap again in the form it was typed.
        QCOMPARE(cap->text(), QString("10%"));

        TGenBillWizard again(t->dm);
        again.startEditBillType("ELEC");
        // The wizard reads back both the percentage cap and the division the editor stored.
        QCOMPARE(child<QLineEdit>(&again, "LateFeeCapEdit")->text(), QString("10%"));
        QCOMPARE(child<QComboBox>(&again, "DivideBox")->currentIndex(), 1);
    }

    void theFastEditorSwitchesAndAbandonsNewTypes()
    {
        t->billType("ELEC", {"A", "B"});
        TBillTypeForm f(t->dm);
        f.show();
        auto* code = child<TBillTypeLookup>(&f, "CodeBox");
        auto* note = child<QLabel>(&f, "NewBillNote");
        QCOMPARE(note->text(), QString("New Bill"));
        // selectAll makes each typed code replace the previous one. Return then switches or starts
        // a type.
        auto type = [&](const QString& text) {
            code->setFocus();
            code->lineEdit()->selectAll();
            QTest::keyClicks(code->lineEdit(), text);
            QTest::keyClick(code->lineEdit(), Qt::Key_Return);
        };
        type("WATER");
        // Assigning in the editor writes at once, under the new code.
        assign(&f, "C");
        QCOMPARE(assigned("WATER"), QStringList{"C"});
        // A stored code typed over a new row: the stored type opens with all
        // its assignments, the new row goes with exactly its own.
        type("ELEC");
        QCOMPARE(note->text(), QString());
        QCOMPARE(listed(&f), (QStringList{"A", "B"}));
        // The new WATER row was dropped together with its single assignment.
        QCOMPARE(assigned("WATER"), QStringList{});
        QCOMPARE(assigned("ELEC"), (QStringList{"A", "B"}));
        QCOMPARE(child<QPushButton>(&f, "NewSaveButton")->text(), QString("&Save"));
        // A code no type has, typed over a stored type: a new row with that code.
        type("GAS");
        // A code that no type has starts a new row, marked "New Bill Type".
        QCOMPARE(note->text(), QString("New Bill Type"));
        QCOMPARE(listed(&f), QStringList{});
        assign(&f, "A");
        // "&Cancel": the new row goes, and the type shown before it comes back.
        child<QPushButton>(&f, "DeleteCancelButton")->click();
        QCOMPARE(assigned("GAS"), QStringList{});
        QCOMPARE(assigned("ELEC"), (QStringList{"A", "B"}));
        // Cancel returns to ELEC, the type shown before the new row.
        QCOMPARE(code->billType(), QString("ELEC"));
        QCOMPARE(child<QPushButton>(&f, "DeleteCancelButton")->text(), QString("&Delete"));
        // Deleting the stored type asks first, and takes its assignments along.
        t->messages.answers << mrNo << mrYes;
        child<QPushButton>(&f, "DeleteCancelButton")->click();
        // Answered No: ELEC is still stored.
        QCOMPARE(stored("ELEC").isEmpty(), false);
        child<QPushButton>(&f, "DeleteCancelButton")->click();
        QCOMPARE(
            t->messages.texts("dlg"),
            (QStringList{"Are you sure you want to delete this bill?", "Are you sure you want to delete this bill?"}));
        QCOMPARE(stored("ELEC"), QString());
        QCOMPARE(assigned("ELEC"), QStringList{});
        // Once the type is deleted the editor is back to an empty new row.
        QCOMPARE(note->text(), QString("New Bill"));
    }
};

// Builds the test runner's main function for this class.
QTEST_MAIN(TestGenBillWizard)
#include "tst_GenBillWizard.moc"
