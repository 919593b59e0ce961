/*
 * Lists the stored bill issuers in a table over a list model from the data module, and opens
 * TBillIssuerForm modally to add or edit one. Edit and Remove act on the CompanyName of the
 * selected row and do nothing without a selection. A removal asks first and then goes through
 * Perform.
 */
#include "TBillIssuerPage.h"

#include "TBillIssuerForm.h"
#include "app/TDM.h"
#include "app/actions/BookKeepingActions.h"
#include "ledger/bookkeeping/BillIssuers.h"
#include "ui/main/TMainForm.h"
#include "ui/shell/ListFormat.h"
#include "ui/shell/ListRows.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/Operation.h"

#include <QTableView>

TBillIssuerPage::TBillIssuerPage(TMainForm& main, QWidget* parent) :
    TListPage(tr("Bill Issuer"), tr("Add, Edit and Remove your Bill Issuer"), parent), m_main(main)
{
    m_table = new QTableView;
    // The page's own list, read again whenever a bill issuer changes.
    m_table->setModel(main.dm().ownList(Lists::BillIssuers(), this));
    m_table->setWordWrap(false);
    setList(m_table);
    ShowListColumns(m_table,
                    {{"CompanyName", tr("Company Name"), 160},
                     {"City", tr("City"), 95},
                     {"State", tr("State"), 50},
                     {"Zip", tr("Zip"), 55},
                     {"ContactPerson", tr("Contact Person"), 115},
                     {"Phone", tr("Phone"), 90},
                     {"Fax", tr("Fax"), 90},
                     {"Email", tr("Email"), 150},
                     {"URL", tr("URL"), 140}});
    FitColumnsToContents(m_table);

    addButton(tr("&Add"), "AddButton", [this] { AddButtonClick(); });
    addButton(tr("&Edit"), "EditButton", [this] { EditButtonClick(); });
    addButton(tr("&Remove"), "RemoveButton", [this] { RemoveButtonClick(); });
    connect(m_table, &QTableView::doubleClicked, this, [this] { EditButtonClick(); });
    KeepRowOnReread(m_table);
}

QString TBillIssuerPage::selectedIssuer() const
{
    return SelectedValue(m_table, "CompanyName").toString();
}

void TBillIssuerPage::AddButtonClick()
{
    // Nothing reloads after the window closes; the page relies on its list model to pick up the
    // change.
    TBillIssuerForm window(m_main.dm(), &m_main);
    RunModal(window);
}

void TBillIssuerPage::EditButtonClick()
{
    const QString name = selectedIssuer();
    if (name.isEmpty())
        return;
    // openIssuer runs before RunModal, so the window opens showing the stored company in Browse. A
    // name no longer in the book leaves it on an empty new row.
    TBillIssuerForm window(m_main.dm(), &m_main);
    window.openIssuer(name);
    RunModal(window);
}

void TBillIssuerPage::RemoveButtonClick()
{
    const QString name = selectedIssuer();
    if (name.isEmpty())
        return;
    // Any answer but Yes keeps the record.
    if (ShowMsgDlg(tr("Are you sure you want to delete this record?"), MsgKind::Information, MsgButtons::YesNo)
        != mrYes)
        return;
    Perform(m_main.dm(), [&](Store& store) { Books::RemoveBillIssuer(store, name); });
}
