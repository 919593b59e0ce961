// Times the general-bill windows on an existing store: the main window's
// entered-bills page for this month and its bill-type page, "Add All" of
// every tenant to a new type in the fast editor (one unit of work), and the
// list of that type's tenants scrolled to its end in the fast editor and in
// the wizard.
#include "app/TDM.h"
#include "ledger/bills/BillTypes.h"
#include "store/Store.h"
#include "ui/bills/TAssignedTenants.h"
#include "ui/bills/TBillTypeForm.h"
#include "ui/bills/TBillTypeLookup.h"
#include "ui/bills/TGenBillWizard.h"
#include "ui/main/TMainForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTableView>
#include <cstdio>

namespace {

// Scrolls a list to its last row and paints it; returns the milliseconds.
qint64 scrollToEnd(QListView* list)
{
    QElapsedTimer timer;
    timer.start();
    list->scrollToBottom();
    list->repaint();
    QCoreApplication::processEvents();
    return timer.elapsed();
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_bill_pages STORE_FILE\n");
        return 2;
    }
    TDM dm(argv[1]);
    dm.OpenDataStore();
    QElapsedTimer timer;

    TMainForm main(dm);
    main.show();
    QCoreApplication::processEvents();
    timer.start();
    main.RunAction(Action::EditEnteredBills);
    QCoreApplication::processEvents();
    const qint64 entriesMs = timer.restart();
    const int entries = main.page("billentry")->findChild<QTableView*>("List")->model()->rowCount();
    main.RunAction(Action::GeneralBills);
    QCoreApplication::processEvents();
    const qint64 typesMs = timer.restart();
    const int types = main.page("billtype")->findChild<QTableView*>("List")->model()->rowCount();

    TBillTypeForm form(dm);
    form.show();
    auto* code = form.findChild<TBillTypeLookup*>("CodeBox");
    code->setEditText("BENCH-ALL");
    form.SwitchEditedBillType();
    auto* panel = form.findChild<TAssignedTenants*>("AssignedTenants");
    QCoreApplication::processEvents();
    timer.restart();
    panel->AddAllButtonClick();
    QCoreApplication::processEvents();
    const qint64 addAllMs = timer.restart();
    const size_t assigned = AssignedTenants(dm.store(), "BENCH-ALL").size();
    const qint64 editorScrollMs = scrollToEnd(panel->list());
    // Stored, so the wizard can open it.
    form.findChild<QLineEdit*>("DescEdit")->setText("Bench");
    form.findChild<QAbstractButton*>("NewSaveButton")->click();

    TGenBillWizard wizard(dm);
    wizard.show();
    timer.restart();
    wizard.startEditBillType("BENCH-ALL");
    wizard.showPage(TGenBillWizard::Tenants);
    QCoreApplication::processEvents();
    const qint64 wizardOpenMs = timer.restart();
    const qint64 wizardScrollMs = scrollToEnd(wizard.findChild<TAssignedTenants*>("AssignedTenants")->list());

    std::printf("entered-bills page (%d entries this month) %lld ms  bill-type page (%d types) %lld ms  "
                "Add All (%zu tenants) %lld ms  assigned list to its end: fast editor %lld ms, wizard %lld ms "
                "(opened on the type %lld ms)\n",
                entries, (long long)entriesMs, types, (long long)typesMs, assigned, (long long)addAllMs,
                (long long)editorScrollMs, (long long)wizardScrollMs, (long long)wizardOpenMs);
    return 0;
}
