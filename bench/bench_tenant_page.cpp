// Times the tenant windows on an existing store: showing the main window's
// tenant page, re-reading it after a removal with a row far down selected,
// finding the last tenant in a tenant drop-down, and the "Lookup" dialog
// listing every tenant and narrowing to those whose ID begins alike.
#include "app/TDM.h"
#include "ledger/tenants/TenantWrites.h"
#include "store/Store.h"
#include "ui/main/TMainForm.h"
#include "ui/main/TTenantPage.h"
#include "ui/shell/Operation.h"
#include "ui/tenants/TTenantForm.h"
#include "ui/tenants/TTenantLookup.h"
#include "ui/tenants/TTenantLookupDialog.h"

#include <QLineEdit>

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <cstdio>

int main(int argc, char* argv[])
{
    // The offscreen platform lets every window be built and shown with no display; it has to be
    // set before QApplication is made, since the platform is chosen then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_tenant_page STORE_FILE\n");
        return 2;
    }
    TDM dm(argv[1]);
    dm.OpenDataStore();
    QElapsedTimer timer;

    // The time for the page covers building the main window, showing it, switching to the tenant
    // page and the events waiting after that, so the page's first load is counted.
    timer.start();
    TMainForm main(dm);
    main.show();
    main.RunAction(Action::TenantData);
    QCoreApplication::processEvents();
    const qint64 showMs = timer.restart();

    auto* page = qobject_cast<TTenantPage*>(main.page("tenant"));
    auto* list = page->findChild<QTableView*>("List");
    QAbstractItemModel* model = list->model();
    // All rows are fetched first, so that rowCount is the full number of tenants and the selected
    // row really lies far down the list.
    while (model->canFetchMore({}))
        model->fetchMore({});
    const int rows = model->rowCount();
    // With 1000 tenants the selected row is 500, the row whose tenant is then removed.
    const int middle = rows / 2;
    list->setCurrentIndex(model->index(middle, 0));
    const QString id = page->selectedTenant();
    timer.restart();
    // The removal goes through Perform, and processEvents lets the page re-read before the clock
    // stops, so both are in the time.
    Perform(dm, [&](Store& store) { DeleteTenant(store, id); });
    QCoreApplication::processEvents();
    const qint64 removeMs = timer.restart();

    TTenantForm form(dm);
    auto* box = form.findChild<TTenantLookup*>("IDBox");
    // The last row is read after the removal, from the re-read model.
    const QString last = model->index(model->rowCount() - 1, 0).data().toString();
    timer.restart();
    // Whether the drop-down found the tenant is told afterwards from the box's current index.
    form.openTenant(last);
    const qint64 findMs = timer.elapsed();

    TTenantLookupDialog lookup(dm);
    timer.restart();
    lookup.showTenant(last);
    const qint64 listAllMs = timer.restart();
    auto* search = lookup.findChild<QLineEdit*>("SearchEdit");
    // With an ID such as "ABC123" the search text is "ABC"; the time covers only what runs within
    // setText, and the count is read right after it.
    const QString prefix = last.left(3);
    search->setText(prefix);
    const qint64 searchMs = timer.elapsed();
    const int found = lookup.findChild<QTableView*>("LookupList")->model()->rowCount();

    std::printf("tenants %d  page shown %lld ms  removal and re-read (row %d kept) %lld ms  "
                "last tenant in the drop-down %lld ms (%s)  lookup: all listed %lld ms, \"%s\" %lld ms (%d found)\n",
                rows, (long long)showMs, middle, (long long)removeMs, (long long)findMs,
                box->currentIndex() >= 0 ? "found" : "NOT FOUND", (long long)listAllMs, qPrintable(prefix),
                (long long)searchMs, found);
    return 0;
}
