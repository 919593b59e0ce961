/*
 * Lists the general bill types in the page's own list from the data module, narrowed to a property
 * chosen in a filter above the table. A banded header groups the late-fee columns under one title.
 * Add and Edit run TGenBillWizard on a new or a stored type, and Fast Editor opens TBillTypeForm
 * straight on the selected type. Remove asks first, then deletes through Perform. Every time the
 * page is shown, the property filter is refilled from the store.
 */
#include "TBillTypePage.h"

#include "TMainForm.h"
#include "TPropertyFilter.h"
#include "app/TDM.h"
#include "app/actions/BillActions.h"
#include "ledger/bills/BillTypes.h"
#include "ui/bills/TBillTypeForm.h"
#include "ui/bills/TGenBillWizard.h"
#include "ui/shell/ListFormat.h"
#include "ui/shell/ListRows.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/Operation.h"
#include "ui/shell/TBandedHeader.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

TBillTypePage::TBillTypePage(TMainForm& main, QWidget* parent) :
    TListPage(tr("General Bill Types"), tr("Setup your bills for tenant, such as Electric, Water, etc."), parent),
    m_main(main)
{
    // The page's own list, read again whenever a bill type changes.
    ReadModel* types = m_types = main.dm().ownList(Lists::BillTypes(), this);
    m_property = new TPropertyFilter(this);
    topLayout()->addWidget(m_property);
    connect(m_property, &TPropertyFilter::changed, this,
            [this] { m_types->setList(Lists::BillTypesOf(m_property->property())); });
    m_table = new QTableView;
    // The banded header goes on before the model, so it is in place when the columns are set up.
    auto* header = new TBandedHeader(m_table);
    m_table->setHorizontalHeader(header);
    m_table->setModel(types);
    m_table->setWordWrap(false);
    setList(m_table);

    ShowListColumns(m_table,
                    {{"xCode", tr("ID"), 170},
                     {"xDesc", tr("Description"), 300},
                     {"Shared", tr("Shared"), 60},
                     {"LateFee", tr("Amount"), 130, ListColumn::Money},
                     {"UsePct", tr("Use %"), 55},
                     {"OnceLF", tr("Per Month"), 75}});
    // One band titled "Late Fee" spans the columns from LateFee to OnceLF, which are shown as
    // Amount, Use % and Per Month.
    header->addBand(types->column("LateFee"), types->column("OnceLF"), tr("Late Fee"));
    ShowLateFeeColumn(m_table, types->column("LateFee"), types->column("UsePct"));
    // Fitted after the columns are shown and formatted.
    FitColumnsToContents(m_table);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);

    addButton(tr("&Add"), "AddButton", [this] { AddButtonClick(); });
    addButton(tr("&Edit"), "EditButton", [this] { EditButtonClick(); });
    addButton(tr("&Remove"), "RemoveButton", [this] { RemoveButtonClick(); });
    addButton(tr("Fast Edi&tor"), "FastEditorButton", [this] { FastEditorButtonClick(); });

    KeepRowOnReread(m_table);
}

void TBillTypePage::showEvent(QShowEvent* event)
{
    // A property added or removed since the page was last shown.
    if (m_main.dm().isOpen())
        m_property->refill(m_main.dm().store());
    TListPage::showEvent(event);
}

QString TBillTypePage::selectedBillType() const
{
    // Empty when no row is selected, and every button handler returns early or starts fresh on
    // empty.
    return SelectedValue(m_table, "xCode").toString();
}

void TBillTypePage::AddButtonClick()
{
    TGenBillWizard::Run(m_main.dm(), &m_main, TGenBillWizard::Start::NewRow);
}

void TBillTypePage::EditButtonClick()
{
    const QString code = selectedBillType();
    if (!code.isEmpty())
        TGenBillWizard::Run(m_main.dm(), &m_main, TGenBillWizard::Start::StoredRow, code);
}

void TBillTypePage::FastEditorButtonClick()
{
    // Straight to the fast editor, on the selected type (a new one when none is).
    TBillTypeForm form(m_main.dm(), &m_main);
    // With no selection the form opens without a type, which gives a new one.
    if (const QString code = selectedBillType(); !code.isEmpty())
        form.openBillType(code);
    RunModal(form);
}

void TBillTypePage::RemoveButtonClick()
{
    const QString code = selectedBillType();
    if (code.isEmpty())
        return;
    // The prompt names the code with its description in parentheses, for example "WATER (City
    // water)", or the code alone when the description is empty.
    const QString desc = m_types->value(m_table->currentIndex().row(), "xDesc").toString();
    if (!AskDelete(tr("Are you sure you want to delete this general bill type?"),
                   desc.isEmpty() ? code : code + " (" + desc + ")"))
        return;
    Perform(m_main.dm(), [&](Store& store) { Books::RemoveBillType(store, code); });
}
