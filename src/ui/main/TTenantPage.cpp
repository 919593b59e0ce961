/*
 * Builds the tenant page on TListPage: a property filter above a table bound to a ReadModel, then
 * six buttons. Every handler except Add, Export and Import reads the current ID through
 * selectedTenant and does nothing when it is empty. The work itself goes to the tenant wizard, a
 * delete question, or Perform on the data module's store. Export and Import both start in
 * ExportFolder and call RememberExportFolder, so the next file dialog opens where the last file
 * was.
 */
#include "TTenantPage.h"

#include "Navigation.h"
#include "TMainForm.h"
#include "TPropertyFilter.h"
#include "app/TDM.h"
#include "app/actions/TenantActions.h"
#include "app/actions/TenantCsvActions.h"
#include "ledger/tenants/Tenants.h"
#include "ui/shell/ExportFolder.h"
#include "ui/shell/ListFormat.h"
#include "ui/shell/ListRows.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/Operation.h"
#include "ui/shell/TBandedHeader.h"
#include "ui/tenants/TTenantLookup.h"
#include "ui/tenants/TTenantWizard.h"
#include "ui/tenants/TenantStoring.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TTenantPage::TTenantPage(TMainForm& main, QWidget* parent) :
    TListPage(tr("Tenant Data"), tr("Add, Edit and Delete Tenant Data"), parent), m_main(main)
{
    // The page's own list, read again whenever a tenant changes.
    auto* tenants = m_tenants = new ReadModel(Lists::Tenants(), this);
    // Read failures of the list go to the data module's listFailed handler rather than being shown
    // by this page.
    connect(tenants, &ReadModel::failed, &main.dm(), &TDM::listFailed);
    main.dm().follow(tenants);
    m_property = new TPropertyFilter(this);
    topLayout()->addWidget(m_property);
    // A change of property only swaps the list the model reads, to Lists::TenantsOf that property;
    // the table keeps the same model object.
    connect(m_property, &TPropertyFilter::changed, this,
            [this] { m_tenants->setList(Lists::TenantsOf(m_property->property())); });
    m_table = new QTableView;
    auto* header = new TBandedHeader(m_table);
    m_table->setHorizontalHeader(header);
    m_table->setModel(tenants);
    m_table->setWordWrap(false);
    setList(m_table);

    // Each entry gives the model column's name, the header text and a width in pixels.
    ShowListColumns(m_table,
                    {{"ID", tr("ID"), 90},
                     {"FirstName", tr("First Name"), 110},
                     {"LastName", tr("Last Name"), 110},
                     {"Email", tr("Email"), 190},
                     {"NotifyBy", tr("Notify By"), 75, ListColumn::Word},
                     {"NotifyBefore", tr("Day Not."), 60},
                     {"SendHTML", tr("Use HTML"), 70, ListColumn::Word}});
    // The band is placed by the model's positions of NotifyBy and SendHTML, so it spans the
    // columns between them, here also "Day Not.".
    header->addBand(tenants->column("NotifyBy"), tenants->column("SendHTML"), tr("Notification"));
    // Rows are one text line plus 6 pixels; for a 16-pixel font that is 22.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);

    addButton(tr("&Add"), "AddButton", [this] { AddButtonClick(); });
    addButton(tr("&Edit"), "EditButton", [this] { EditButtonClick(); });
    addButton(tr("&Remove"), "RemoveButton", [this] { RemoveButtonClick(); });
    addButton(tr("&View Private Bill"), "ViewPrivateBillButton", [this] { ViewPrivateBillButtonClick(); });
    addButton(tr("E&xport CSV..."), "ExportButton", [this] { ExportButtonClick(); });
    addButton(tr("&Import CSV..."), "ImportButton", [this] { ImportButtonClick(); });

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
    // This is the ID column of the current row as text; it is empty when no row is current.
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
    // The row is the current index, the same row selectedTenant read. It is used only to name the
    // tenant in the question.
    const int row = m_table->currentIndex().row();
    if (!AskDeleteTenant(
            m_main.dm().store(), id, tr("Are you sure you want to delete this tenant?"),
            TenantCaption(id, tenants->value(row, "FirstName").toString(), tenants->value(row, "LastName").toString())))
        return;
    // The tenant is removed only after a Yes, and inside Perform, which runs the change on the
    // data module's store.
    Perform(m_main.dm(), [&](Store& store) { Books::RemoveTenant(store, id, true); });
}

void TTenantPage::ViewPrivateBillButtonClick()
{
    const QString id = selectedTenant();
    if (!id.isEmpty())
        OpenPrivateBillWizardFor(m_main, id);
}

void TTenantPage::ExportButtonClick()
{
    // The proposed name is tenants.csv in the last export folder.
    QString file = Messages().saveFileName(tr("Export Tenants"), QDir(ExportFolder()).filePath("tenants.csv"),
                                           tr("CSV files (*.csv)"));
    if (file.isEmpty())
        return;
    // The folder is remembered even if the overwrite question below is then declined.
    RememberExportFolder(file);
    // A name with no suffix gets ".csv", so "march" becomes "march.csv". This is done before
    // AskToWriteFile, so the overwrite check sees the final name.
    if (QFileInfo(file).suffix().isEmpty())
        file += ".csv";
    if (!AskToWriteFile(file))
        return;
    int count = 0;
    // The count is set inside the lambda. The message is shown only when Perform reports the work
    // done.
    if (Perform(m_main.dm(), [&](Store& s) { count = Books::ExportTenants(s, file); }).done())
        ShowMsgDlg(tr("%1 written to %2.").arg(Books::TenantCount(count), QFileInfo(file).fileName()),
                   MsgKind::Information, MsgButtons::Ok);
}

// The file is checked whole first; what it would do is asked before anything is stored.
void TTenantPage::ImportButtonClick()
{
    const QString file = Messages().openFileName(tr("Import Tenants"), ExportFolder(),
                                                 tr("CSV files (*.csv);;All files (*)"));
    if (file.isEmpty())
        return;
    RememberExportFolder(file);
    Books::TenantImportSummary summary;
    // This first pass, with true, only yields the counts for the question. If it fails, nothing is
    // asked and nothing is stored.
    if (!Perform(m_main.dm(), [&](Store& s) { summary = Books::ImportTenants(s, file, true); }).done())
        return;
    // Rows equal to the stored tenants are no change to ask about.
    if (summary.added == 0 && summary.changed == 0) {
        ShowMsgDlg(tr("%1 holds no new or changed tenant.").arg(QFileInfo(file).fileName()), MsgKind::Information,
                   MsgButtons::Ok);
        return;
    }
    const QString question = tr("Add %1 and change %2 from %3?")
                                 .arg(Books::TenantCount(summary.added), Books::TenantCount(summary.changed),
                                      QFileInfo(file).fileName());
    // Any answer but Yes leaves the books as they were.
    if (ShowMsgDlg(question, MsgKind::Confirmation, MsgButtons::YesNo) != mrYes)
        return;
    // The second pass, with false, is given the same file path and does the storing. Its result is
    // not checked here.
    Perform(m_main.dm(), [&](Store& s) { Books::ImportTenants(s, file, false); });
}
