/*
 * Lists the bill entries of a chosen period in a table backed by the page's own ReadModel. A
 * period bar above the list replaces the model's list with one narrowed to the bar's dates
 * whenever it reports a change. The selected row is identified by its `xNo`. Edit looks that
 * number up in the store and opens TBillEntryEditForm on the stored row. Remove asks first, then
 * deletes through Perform. Double-clicking a row or pressing Enter on it does the same as Edit.
 */
#include "TBillEntryPage.h"

#include "TMainForm.h"
#include "app/TDM.h"
#include "app/actions/BillActions.h"
#include "ledger/bills/BillEntryEditing.h"
#include "ledger/common/Money.h"
#include "ledger/common/Refusal.h"
#include "reports/ReportDocument.h"
#include "store/StoreError.h"
#include "ui/bills/TBillEntryEditForm.h"
#include "ui/shell/BusyCursor.h"
#include "ui/shell/ListFormat.h"
#include "ui/shell/ListRows.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/Operation.h"
#include "ui/shell/TPeriodBar.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

TBillEntryPage::TBillEntryPage(TMainForm& main, QWidget* parent) :
    TListPage(tr("Edit Entered Bills"), tr("Edit or remove an entered bill; change the period to see earlier bills."),
              parent),
    m_main(main)
{
    m_period = new TPeriodBar(this);
    topLayout()->addWidget(m_period);

    // The page's own list, read again whenever an entered bill changes.
    auto* entries = m_entries = new ReadModel(Lists::BillEntries(), this);
    // Read failures of this list go to the data module's listFailed.
    connect(entries, &ReadModel::failed, &main.dm(), &TDM::listFailed);
    main.dm().follow(entries, false); // the period narrows it and reads it
    m_table = new QTableView;
    m_table->setModel(entries);
    m_table->setWordWrap(false);
    setList(m_table);
    // Each entry gives the field, the title, the width in pixels and an optional format for dates
    // or money.
    ShowListColumns(m_table,
                    {{"xDate", tr("Date"), 95, ListColumn::Date},
                     {"BillID", tr("Bill"), 180},
                     {"Amount", tr("Amount"), 140, ListColumn::Money},
                     {"xDueDate", tr("Due Date"), 95, ListColumn::Date},
                     {"xStatus", tr("Status"), 80}});
    // Rows are the font height plus 6 pixels, for example 20 pixels for a 14-pixel font.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);

    addButton(tr("&Edit"), "EditButton", [this] { EditButtonClick(); });
    addButton(tr("&Remove"), "RemoveButton", [this] { RemoveButtonClick(); });
    setRowAction([this] { EditButtonClick(); });
    // The selected row is kept when the list is read again.
    KeepRowOnReread(m_table);

    // The period bar comes before the list in the tab order.
    setTabOrder(m_period->fromBox(), m_period->toBox());
    // Tab order: from-date, then to-date, then the list.
    setTabOrder(m_period->toBox(), m_table);
    connect(m_period, &TPeriodBar::periodChanged, this, &TBillEntryPage::PeriodChange);
}

void TBillEntryPage::Open()
{
    // The list changes only through PeriodChange, which is connected to the bar's periodChanged
    // signal.
    m_period->queryThisMonth();
}

void TBillEntryPage::PeriodChange()
{
    // The period is of the entry date, not the due date.
    try {
        // Narrowing the list reads it again.
        m_entries->setList(Lists::BillEntriesOf(m_period->from(), m_period->to()));
    } catch (const StoreError& e) {
        Messages().showError(e.message());
    }
}

qint64 TBillEntryPage::selectedEntry() const
{
    // An invalid QVariant converts to 0, which is why 0 stands for no selection.
    return SelectedValue(m_table, "xNo").toLongLong();
}

void TBillEntryPage::EditButtonClick()
{
    const qint64 xNo = selectedEntry();
    if (xNo == 0)
        return;
    std::optional<BillEntryRow> stored;
    try {
        // The entry is read again from the store by its number, so the form gets the stored values
        // rather than the list's copy.
        stored = FindBillEntry(m_main.dm().store(), xNo);
    } catch (const StoreError& e) {
        Messages().showError(e.message());
        return;
    }
    // When the store has no such entry, an information message is shown and nothing is opened.
    if (!stored) {
        ShowMsgDlg(RefusalText::unknownBillEntry(xNo), MsgKind::Information, MsgButtons::Ok);
        return;
    }
    TBillEntryEditForm form(m_main.dm(), *stored, &m_main);
    RunModal(form);
}

void TBillEntryPage::RemoveButtonClick()
{
    const qint64 xNo = selectedEntry();
    if (xNo == 0)
        return;
    ReadModel* entries = m_entries;
    const int row = m_table->currentIndex().row();
    // The confirmation names the bill, its amount and due date from the current row. Only the
    // first ten characters of the due date, the yyyy-MM-dd part, are parsed, so a stored value
    // with a time after it still reads as a date.
    const QString what =
        tr("%1, %2 due %3")
            .arg(entries->value(row, "BillID").toString(),
                 FormatMoney(Money::fromStored(entries->value(row, "Amount"))),
                 ReportDate(QDate::fromString(entries->value(row, "xDueDate").toString().left(10), Qt::ISODate)));
    if (!AskDelete(tr("Are you sure you want to delete this bill entry?"), what))
        return;
    // The wait cursor lasts until the page method returns, which covers the removal.
    BusyCursor busy;
    Perform(m_main.dm(), [&](Store& store) { Books::RemoveBill(store, xNo); });
}
