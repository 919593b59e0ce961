#include "TTenantPage.h"

#include "Navigation.h"
#include "TMainForm.h"
#include "TPropertyFilter.h"
#include "app/TDM.h"
#include "app/actions/TenantActions.h"
#include "ledger/tenants/Tenants.h"
#include "ui/shell/ListFormat.h"
#include "ui/shell/ListRows.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/Operation.h"
#include "ui/shell/TBandedHeader.h"
#include "ui/tenants/TTenantLookup.h"
#include "ui/tenants/TTenantWizard.h"
#include "ui/tenants/TenantStoring.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TTenantPage::TTenantPage(TMainForm& main, QWidget* parent) :
    TListPage("Tenant Data", "Add, Edit and Delete Tenant Data", parent), m_main(main)
{
    // The page's own list, read again whenever a tenant changes.
    auto* tenants = m_tenants = new ReadModel(Lists::Tenants(), this);
    connect(tenants, &ReadModel::failed, &main.dm(), &TDM::listFailed);
    main.dm().follow(tenants);
    m_property = new TPropertyFilter(this);
    topLayout()->addWidget(m_property);
    connect(m_property, &TPropertyFilter::changed, this,
            [this] { m_tenants->setList(Lists::TenantsOf(m_property->property())); });
    m_table = new QTableView;
    auto* header = new TBandedHeader(m_table);
    m_table->setHorizontalHeader(header);
    m_table->setModel(tenants);
    m_table->setWordWrap(false);
    setList(m_table);

    ShowListColumns(m_table,
                    {{"ID", "ID", 90},
                     {"FirstName", "First Name", 110},
                     {"LastName", "Last Name", 110},
                     {"Email", "Email", 190},
                     {"NotifyBy", "Notify By", 75},
                     {"NotifyBefore", "Day Not.", 60},
                     {"SendHTML", "Use HTML", 70}});
    header->addBand(tenants->column("NotifyBy"), tenants->column("SendHTML"), "Notification");
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);

    addButton("&Add", "AddButton", [this] { AddButtonClick(); });
    addButton("&Edit", "EditButton", [this] { EditButtonClick(); });
    addButton("&Remove", "RemoveButton", [this] { RemoveButtonClick(); });
    addButton("&View Private Bill", "ViewPrivateBillButton", [this] { ViewPrivateBillButtonClick(); });

    KeepRowOnReread(m_table);
}

void TTenantPage::showEvent(QShowEvent* event)
{
    // A property added or removed since the page was last shown.
    if (m_main.dm().isOpen())
        m_property->refill(m_main.dm().store());
    TListPage::showEvent(event);
}

QString TTenantPage::selectedTenant() const
{
    return SelectedValue(m_table, "ID").toString();
}

void TTenantPage::AddButtonClick()
{
    TTenantWizard::Run(m_main.dm(), &m_main, TTenantWizard::Start::NewRow);
}

void TTenantPage::EditButtonClick()
{
    const QString id = selectedTenant();
    if (!id.isEmpty())
        TTenantWizard::Run(m_main.dm(), &m_main, TTenantWizard::Start::StoredRow, id);
}

void TTenantPage::RemoveButtonClick()
{
    const QString id = selectedTenant();
    if (id.isEmpty())
        return;
    ReadModel* tenants = m_tenants;
    const int row = m_table->currentIndex().row();
    if (!AskDeleteTenant(
            m_main.dm().store(), id, "Are you sure you want to delete this tenant?",
            TenantCaption(id, tenants->value(row, "FirstName").toString(), tenants->value(row, "LastName").toString())))
        return;
    Perform(m_main.dm(), [&](Store& store) { Books::RemoveTenant(store, id, true); });
}

void TTenantPage::ViewPrivateBillButtonClick()
{
    const QString id = selectedTenant();
    if (!id.isEmpty())
        OpenPrivateBillWizardFor(m_main, id);
}
