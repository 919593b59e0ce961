/*
 * Shows one row per tenant's security deposit, built by reload into the page's own nine-column
 * model from SecurityDeposits. It opens TSecurityDepositForm to receive or return the selected
 * tenant's deposit, or shows that tenant's SECDEP statement on screen. reload runs at construction
 * and whenever the data module reports a change to a table in PageReads::SecurityDeposits. The
 * page's row action opens Return.
 */
#include "TSecurityDepositPage.h"

#include "TSecurityDepositForm.h"
#include "app/TDM.h"
#include "ledger/deposit/SecurityDeposits.h"
#include "reports/ReportDocument.h"
#include "store/StoreError.h"
#include "ui/main/TMainForm.h"
#include "ui/reports/RunReport.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/ModalRun.h"

#include <QStandardItemModel>
#include <QTableView>

TSecurityDepositPage::TSecurityDepositPage(TMainForm& main, QWidget* parent) :
    TListPage(tr("Security Deposits"), tr("Receive and return the deposits you hold for your tenants"), parent),
    m_main(main)
{
    m_model = new QStandardItemModel(0, 9, this);
    m_model->setHorizontalHeaderLabels({tr("Tenant"), tr("Name"), tr("Received"), tr("Amount"), tr("Held"),
                                        tr("Moved Out"), tr("Returned"), tr("Refund"), tr("Owed")});
    m_table = new QTableView;
    m_table->setModel(m_model);
    m_table->setWordWrap(false);
    setList(m_table); // one row chosen at a time, read only, as every list page
    setRowAction([this] { ReturnButtonClick(); });
    addButton(tr("&Receive..."), "ReceiveButton", [this] { ReceiveButtonClick(); });
    addButton(tr("Re&turn..."), "ReturnButton", [this] { ReturnButtonClick(); });
    addButton(tr("&Statement"), "StatementButton", [this] { StatementButtonClick(); });
    // The list follows the books: a deposit, a tenant or a bill paid changes it.
    connect(&main.dm(), &TDM::tablesChanged, this, [this](const QSet<QString>& tables) {
        // Changes to tables this page does not read leave the list as it is.
        if (TDM::touches(tables, PageReads::SecurityDeposits))
            reload();
    });
    reload();
}

void TSecurityDepositPage::reload()
{
    // With the store closed, the model keeps whatever rows it had.
    if (!m_main.dm().isOpen())
        return;
    // Taken before the rows are replaced, so the same tenant can be selected again afterwards.
    const QString selected = selectedTenant();
    std::vector<SecurityDeposit> rows;
    try {
        rows = SecurityDeposits(m_main.dm().store());
    } catch (const StoreError& e) {
        Messages().showError(e.message());
        return;
    }
    // setRowCount trims or adds rows to match, and every cell is then replaced below.
    m_model->setRowCount(int(rows.size()));
    // The first row is selected by default, or none when the list is empty.
    int current = rows.empty() ? -1 : 0;
    for (int r = 0; r < int(rows.size()); ++r) {
        const SecurityDeposit& d = rows[r];
        // The Returned, Refund and Owed cells stay empty until the deposit is returned.
        const QStringList cells = {d.TenantID,
                                   d.name,
                                   ReportDate(d.received),
                                   FormatMoney(d.receivedAmount),
                                   FormatMoney(d.held()),
                                   ReportDate(d.MoveOut),
                                   d.returned ? ReportDate(d.returnedOn) : QString(),
                                   d.returned ? FormatMoney(d.refund) : QString(),
                                   d.returned ? FormatMoney(d.owed) : QString()};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QStandardItem(cells[c]);
            // The money columns, Amount, Held, Refund and Owed at 3, 4, 7 and 8, are
            // right-aligned.
            if (c == 3 || c == 4 || c == 7 || c == 8)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_model->setItem(r, c, item);
        }
        // For example, if the selected tenant now sits at row 2, row 2 is selected; if that tenant
        // is gone, row 0 is.
        if (d.TenantID == selected)
            current = r;
    }
    m_table->resizeColumnsToContents();
    if (current >= 0)
        m_table->selectRow(current);
}

QString TSecurityDepositPage::selectedTenant() const
{
    // Column 0 holds the TenantID, so that is what this returns; it is empty when no row is
    // current.
    const int row = m_table->currentIndex().isValid() ? m_table->currentIndex().row() : -1;
    return row >= 0 ? m_model->item(row, 0)->text() : QString();
}

void TSecurityDepositPage::ReceiveButtonClick()
{
    // The form opens on the selected tenant, or with no tenant when none is selected.
    TSecurityDepositForm window(m_main.dm(), TSecurityDepositForm::Mode::Receive, selectedTenant(), &m_main);
    RunModal(window);
}

void TSecurityDepositPage::ReturnButtonClick()
{
    TSecurityDepositForm window(m_main.dm(), TSecurityDepositForm::Mode::Return, selectedTenant(), &m_main);
    RunModal(window);
}

void TSecurityDepositPage::StatementButtonClick()
{
    const QString tenant = selectedTenant();
    // With no tenant selected there is no statement to show.
    if (tenant.isEmpty())
        return;
    ReportParams params;
    params.tenantId = tenant;
    // The statement is produced for the screen, for the selected tenant only.
    ProduceReport(m_main.dm(), TRptColection(), "SECDEP", params, ReportDevice::Screen, &m_main);
}
