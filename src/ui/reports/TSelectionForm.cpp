/*
 * Builds a report's selection dialog from the widgets its ReportAsks calls for, then turns them
 * into ReportParams on OK. The constructor creates only the boxes that kind of report needs and
 * leaves the other member pointers null. OKButtonClick uses those null pointers to tell which
 * values to fill. Parsing a typed year, or reading a tenant or bill type, may throw Refusal; it is
 * caught there, shown, and the dialog stays open. The dialog closes only when the producer returns
 * true.
 */
#include "TSelectionForm.h"

#include "app/TDM.h"
#include "ledger/common/Refusal.h"
#include "ledger/properties/Properties.h"
#include "store/Clock.h"
#include "ui/bills/TBillTypeLookup.h"
#include "ui/shell/DialogButtons.h"
#include "ui/shell/MessageService.h"
#include "ui/tenants/TTenantLookup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TSelectionForm::TSelectionForm(TDM& dm, ReportAsks asks, Producer produce, QWidget* parent) :
    TForm(tr("Selection"), parent), m_dm(dm), m_asks(asks), m_produce(std::move(produce))
{
    setObjectName("SelectionForm");
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    // Puts the caption in column 0 of `row` with `buddy` as its buddy, so the caption's mnemonic
    // moves focus to that box.
    auto label = [&](const QString& text, QWidget* buddy, int row) {
        auto* l = new QLabel(text, body());
        l->setBuddy(buddy);
        grid->addWidget(l, row, 0);
    };

    // Nothing and Period both get the two period rows (0 and 1) and, where there is more than one
    // property, a property box on row 2.
    switch (asks) {
    case ReportAsks::Nothing:
    case ReportAsks::Period:
        addPeriod(grid, 0);
        // A period's report may be narrowed to one property; with one there is nothing to choose.
        if (dm.isOpen() && PropertyCount(dm.store()) > 1) {
            m_property = new QComboBox(body());
            m_property->setObjectName("PropertyBox");
            m_property->setAccessibleName(tr("Property"));
            // The "All properties" entry carries 0 as its data, and OKButtonClick passes that 0 on
            // as propertyNo.
            m_property->addItem(tr("All properties"), qint64(0));
            for (const PropertyRow& p : Properties(dm.store()))
                m_property->addItem(p.Name, p.xNo);
            label(tr("P&roperty"), m_property, 2);
            grid->addWidget(m_property, 2, 1, 1, 2);
        }
        break;
    case ReportAsks::Tenant:
    case ReportAsks::TenantAlone:
        m_tenant = new TTenantLookup(dm, true, body());
        m_tenant->setObjectName("TenantBox");
        m_tenant->setAccessibleName(tr("Tenant"));
        m_tenant->lineEdit()->setAccessibleName(tr("Tenant"));
        m_tenant->setMinimumWidth(180);
        label(tr("&Tenant"), m_tenant, 0);
        grid->addWidget(m_tenant, 0, 1, 1, 2);
        // TenantAlone asks only for the tenant; Tenant also puts the period on rows 1 and 2, under
        // the tenant.
        if (asks == ReportAsks::Tenant)
            addPeriod(grid, 1);
        break;
    case ReportAsks::BillChart: {
        m_bill = new TBillTypeLookup(dm, false, {tr("Code"), tr("Desc")}, body());
        m_bill->setObjectName("BillBox");
        m_bill->setAccessibleName(tr("Bill ID"));
        m_bill->setCurrentIndex(0); // the first type, as the list starts
        m_bill->setMinimumWidth(180);
        label(tr("&Bill ID"), m_bill, 0);
        grid->addWidget(m_bill, 0, 1, 1, 2);
        // This year box is not editable, so its text is always a listed year and the toInt in
        // OKButtonClick always gets a number.
        m_chartYear = yearBox("YearBox", false);
        m_chartYear->setAccessibleName(tr("Period year"));
        label(tr("&Period"), m_chartYear, 1);
        grid->addWidget(m_chartYear, 1, 1);
        break;
    }
    }
    // The empty fourth column takes all the extra width, so the boxes keep their own widths on the
    // left.
    grid->setColumnStretch(3, 1);

    const OkCancelRow buttons = MakeOkCancel(this, body());
    connect(buttons.ok, &QPushButton::clicked, this, &TSelectionForm::OKButtonClick);

    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setSpacing(14);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(buttons.row);
}

int TSelectionForm::lastListedYear()
{
    // The list reaches five years past the clock's current year and so grows as the clock moves.
    return Clock::today().year() + 5;
}

void TSelectionForm::addPeriod(QGridLayout* grid, int row)
{
    m_fromMonth = monthBox("FromMonthBox");
    m_fromMonth->setAccessibleName(tr("Period From month"));
    m_fromYear = yearBox("FromYearBox", true);
    m_fromYear->setAccessibleName(tr("Period From year"));
    m_fromYear->lineEdit()->setAccessibleName(tr("Period From year"));
    m_toMonth = monthBox("ToMonthBox");
    m_toMonth->setAccessibleName(tr("To month"));
    m_toYear = yearBox("ToYearBox", true);
    m_toYear->setAccessibleName(tr("To year"));
    m_toYear->lineEdit()->setAccessibleName(tr("To year"));
    auto* from = new QLabel(tr("Period &From"), body());
    from->setBuddy(m_fromMonth);
    auto* to = new QLabel(tr("To"), body());
    to->setBuddy(m_toMonth);
    grid->addWidget(from, row, 0);
    grid->addWidget(m_fromMonth, row, 1);
    grid->addWidget(m_fromYear, row, 2);
    grid->addWidget(to, row + 1, 0);
    grid->addWidget(m_toMonth, row + 1, 1);
    grid->addWidget(m_toYear, row + 1, 2);
}

QComboBox* TSelectionForm::monthBox(const QString& name)
{
    auto* box = new QComboBox(body());
    box->setObjectName(name);
    for (int month = 1; month <= 12; ++month)
        box->addItem(MonthName(month));
    // The items are months 1 to 12 in order, so index month − 1 selects the current month;
    // period() adds the 1 back.
    box->setCurrentIndex(Clock::today().month() - 1);
    box->setMinimumWidth(110);
    return box;
}

QComboBox* TSelectionForm::yearBox(const QString& name, bool typing)
{
    auto* box = new QComboBox(body());
    box->setObjectName(name);
    for (int year = firstListedYear(); year <= lastListedYear(); ++year)
        box->addItem(QString::number(year));
    box->setEditable(typing);
    // An editable year box keeps typed text in currentText without adding it to the list, and the
    // text is capped at six characters.
    if (typing) {
        box->setInsertPolicy(QComboBox::NoInsert);
        box->lineEdit()->setMaxLength(6);
    }
    // findText returns −1 when the clock's year is outside the listed range; the box then stays on
    // its first item.
    const int current = box->findText(QString::number(Clock::today().year()));
    if (current >= 0)
        box->setCurrentIndex(current);
    box->setMinimumWidth(80);
    return box;
}

ReportPeriod TSelectionForm::period() const
{
    ReportPeriod p;
    p.fromMonth = m_fromMonth->currentIndex() + 1;
    // ParseYear works on free text here, since From and To years are editable; a non-numeric year
    // is refused here.
    p.fromYear = ParseYear(m_fromYear->currentText());
    p.toMonth = m_toMonth->currentIndex() + 1;
    p.toYear = ParseYear(m_toYear->currentText());
    return p;
}

void TSelectionForm::OKButtonClick()
{
    ReportParams params;
    try {
        // Only the boxes this dialog made are read; values it did not ask for keep their
        // ReportParams defaults.
        if (m_tenant)
            params.tenantId = m_tenant->tenantId();
        if (m_fromMonth)
            params.period = period();
        if (m_property)
            params.propertyNo = m_property->currentData().toLongLong();
        if (m_bill) {
            params.billId = m_bill->billType();
            params.year = m_chartYear->currentText().toInt();
        }
    } catch (const Refusal& e) {
        // The dialog stays open with the user's choices, so they can correct the one refused and
        // press OK again.
        ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::Ok);
        return;
    }
    // The producer has already told the user why it failed; returning false leaves the dialog
    // open.
    if (m_produce(params))
        accept();
}
