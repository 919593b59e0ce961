/*
 * Lists the payments of bills and opens TPayBillForm to add or edit one, or removes the selected
 * one after a Yes. The list model is the data module's own list for Lists::PayBills, so the
 * handlers here only start the form or the removal and never refill the table themselves.
 */
#include "TPayBillPage.h"

#include "TPayBillForm.h"
#include "app/TDM.h"
#include "app/actions/BookKeepingActions.h"
#include "ledger/bookkeeping/PayBills.h"
#include "ui/main/TMainForm.h"
#include "ui/shell/ListFormat.h"
#include "ui/shell/ListRows.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/Operation.h"

#include <QTableView>

TPayBillPage::TPayBillPage(TMainForm& main, QWidget* parent) :
    TListPage(tr("Pay Bills"), tr("Pay Bill to issuer"), parent), m_main(main)
{
    m_table = new QTableView;
    // The page's own list, read again whenever a payment of a bill changes.
    m_table->setModel(main.dm().ownList(Lists::PayBills(), this));
    m_table->setWordWrap(false);
    setList(m_table);
    // Each column names the list field it shows, its caption and width, and for dates and money
    // the format.
    ShowListColumns(m_table,
                    {{"xDate", tr("Date"), 95, ListColumn::Date},
                     {"BillID", tr("Bill ID"), 130},
                     {"DateBill", tr("Date Bill"), 95, ListColumn::Date},
                     {"PayType", tr("Pay Type"), 100},
                     {"Amount", tr("Amount"), 110, ListColumn::Money},
                     {"xStatus", tr("Status"), 80},
                     {"SettledDate", tr("Settled Date"), 95, ListColumn::Date}});

    addButton(tr("&Add"), "AddButton", [this] { AddButtonClick(); });
    addButton(tr("&Edit"), "EditButton", [this] { EditButtonClick(); });
    addButton(tr("&Remove"), "RemoveButton", [this] { RemoveButtonClick(); });
    KeepRowOnReread(m_table);
}

qint64 TPayBillPage::selectedPayBill() const
{
    // Reads the xNo field of the selected row. 0 means nothing is selected, and the buttons take
    // that as nothing to do.
    return SelectedValue(m_table, "xNo").toLongLong();
}

void TPayBillPage::AddButtonClick()
{
    // The modal form stores the payment itself; the page does nothing afterwards.
    TPayBillForm window(m_main.dm(), &m_main);
    RunModal(window);
}

void TPayBillPage::EditButtonClick()
{
    const qint64 xNo = selectedPayBill();
    // With nothing selected there is nothing to edit.
    if (xNo == 0)
        return;
    TPayBillForm window(m_main.dm(), &m_main, xNo);
    RunModal(window);
}

void TPayBillPage::RemoveButtonClick()
{
    const qint64 xNo = selectedPayBill();
    if (xNo == 0)
        return;
    // Any answer but Yes leaves the record in place.
    if (ShowMsgDlg(tr("Are you sure you want to delete this record?"), MsgKind::Information, MsgButtons::YesNo)
        != mrYes)
        return;
    // The removal runs through Perform. Its result is not checked, since nothing follows it.
    Perform(m_main.dm(), [&](Store& store) { Books::RemovePayBill(store, xNo); });
}
