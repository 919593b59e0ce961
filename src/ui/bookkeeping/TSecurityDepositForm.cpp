/*
 * Receives or returns a tenant's security deposit in one dialog whose mode decides the boxes.
 * Receive adds an amount box; Return adds a two-column deductions grid with add and remove buttons
 * and a sums label. In the other mode, m_amount or m_deductions and m_sums stay null: deductions
 * and showSums check for that, and the add and remove handlers are connected only in Return. In
 * Return, showSums works out held minus deducted whenever a cell, the tenant or the rows change.
 * OK checks the date, then stores through Perform and closes only when it is done.
 */
#include "TSecurityDepositForm.h"

#include "BookForms.h"
#include "app/TDM.h"
#include "app/actions/SecurityDepositActions.h"
#include "ledger/common/Refusal.h"
#include "store/Clock.h"
#include "ui/shell/DateBox.h"
#include "ui/shell/MoneyEdit.h"
#include "ui/shell/Operation.h"
#include "ui/tenants/TTenantLookup.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>

namespace {

// A deduction's amount is typed into a money box, and shown as the place
// writes it once left.
class DeductionAmounts : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Each edit of an Amount cell gets a fresh MoneyEdit, and its width limits are cleared so it
    // fills the cell.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* edit = new MoneyEdit("DeductionAmountCell", parent);
        edit->setMinimumWidth(0);
        edit->setMaximumWidth(QWIDGETSIZE_MAX);
        return edit;
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* edit = static_cast<MoneyEdit*>(editor);
        // Text that reads as money and is not blank is rewritten through setAmount, so the cell
        // keeps the formatted form. Any other text is stored as typed and refused on OK.
        if (const std::optional<Money> typed = edit->typedAmount(); typed && !edit->text().trimmed().isEmpty())
            edit->setAmount(*typed);
        model->setData(index, edit->text());
    }
};

} // namespace

TSecurityDepositForm::TSecurityDepositForm(TDM& dm, Mode mode, const QString& tenantId, QWidget* parent) :
    TForm(mode == Mode::Receive ? tr("Receive Security Deposit") : tr("Return Security Deposit"), parent),
    m_dm(dm),
    m_mode(mode)
{
    setObjectName("SecurityDepositForm");
    QWidget* body = this->body();
    m_tenant = new TTenantLookup(dm, false, body);
    m_tenant->setObjectName("TenantBox");
    m_tenant->setAccessibleName(tr("Tenant"));
    m_tenant->setTenantId(tenantId);
    m_date = MakeDateBox("DateBox", tr("Date"), body);
    m_date->setDate(Clock::today());

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(10);
    fields->setVerticalSpacing(6);
    // Column 1 stretches, so the boxes and the grid take the width the labels leave.
    fields->setColumnStretch(1, 1);
    auto addRow = [&](const QString& caption, QWidget* box, QWidget* buddy) {
        auto* label = new QLabel(caption, body);
        label->setBuddy(buddy);
        // Each call places its row below the rows already in the grid.
        const int row = fields->rowCount();
        fields->addWidget(label, row, 0, Qt::AlignTop);
        fields->addWidget(box, row, 1);
    };
    // The wrapper with the search button is what is laid out, but the label's buddy is the lookup
    // itself.
    addRow(tr("&Tenant"), m_tenant->withSearchButton(TTenantLookup::WithName), m_tenant);
    addRow(tr("&Date"), m_date, m_date);
    // The tab order is built as the boxes are made; each mode appends its own.
    QList<QWidget*> order = {m_tenant, m_tenant->searchButton(), m_date};

    if (mode == Mode::Receive) {
        m_amount = new MoneyEdit("AmountBox", body);
        m_amount->setAccessibleName(tr("Amount"));
        addRow(tr("&Amount"), m_amount, m_amount);
        order << m_amount;
    } else {
        m_deductions = new QTableWidget(0, 2, body);
        m_deductions->setObjectName("DeductionGrid");
        m_deductions->setAccessibleName(tr("Deductions"));
        m_deductions->setHorizontalHeaderLabels({tr("Deduction"), tr("Amount")});
        m_deductions->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        m_deductions->verticalHeader()->hide();
        m_deductions->setTabKeyNavigation(false); // Tab leaves the grid; the arrows walk it
        // Only the Amount column uses the money editor; names are edited as plain text.
        m_deductions->setItemDelegateForColumn(1, new DeductionAmounts(m_deductions));
        m_deductions->setMinimumHeight(120);
        addRow(tr("D&eductions"), m_deductions, m_deductions);
        auto* add = new QPushButton(tr("Add Ded&uction"), body);
        add->setObjectName("AddDeductionButton");
        // With autoDefault off, Enter is not taken as a press of these buttons when they have
        // focus.
        add->setAutoDefault(false);
        auto* remove = new QPushButton(tr("Re&move Deduction"), body);
        remove->setObjectName("RemoveDeductionButton");
        remove->setAutoDefault(false);
        auto* buttons = new QWidget(body);
        auto* row = new QHBoxLayout(buttons);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(add);
        row->addWidget(remove);
        row->addStretch(1);
        fields->addWidget(buttons, fields->rowCount(), 1);
        m_sums = new QLabel(body);
        m_sums->setObjectName("SumsLabel");
        m_sums->setAccessibleName(tr("Held, deducted and refund"));
        m_sums->setWordWrap(true);
        fields->addWidget(m_sums, fields->rowCount(), 1);
        order << m_deductions << add << remove;
        connect(add, &QPushButton::clicked, this, &TSecurityDepositForm::AddDeductionClick);
        connect(remove, &QPushButton::clicked, this, &TSecurityDepositForm::RemoveDeductionClick);
        // itemChanged also fires as AddDeductionClick sets a new row's cells, which only reruns
        // the sums.
        connect(m_deductions, &QTableWidget::itemChanged, this, [this] { showSums(); });
        // A different tenant holds a different amount, so the sums change with it.
        connect(m_tenant, &QComboBox::currentTextChanged, this, [this] { showSums(); });
        // Shows the held amount before any deduction is typed.
        showSums();
    }

    m_ok = new QPushButton(tr("&OK"), body);
    m_ok->setObjectName("OKButton");
    auto* cancel = new QPushButton(tr("&Cancel"), body);
    cancel->setObjectName("CancelButton");
    LayOutBookForm(body, fields, {m_ok, cancel});
    order << m_ok << cancel;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    connect(m_ok, &QPushButton::clicked, this, &TSecurityDepositForm::OKButtonClick);
    connect(cancel, &QPushButton::clicked, this, &TSecurityDepositForm::reject);
    resize(440, sizeHint().height());
}

std::vector<SecurityDeduction> TSecurityDepositForm::deductions() const
{
    std::vector<SecurityDeduction> out;
    // In Receive mode there is no grid and so no deductions.
    if (!m_deductions)
        return out;
    for (int r = 0; r < m_deductions->rowCount(); ++r) {
        const QTableWidgetItem* name = m_deductions->item(r, 0);
        const QTableWidgetItem* amount = m_deductions->item(r, 1);
        // A missing cell counts as an empty name or a zero amount. Text that is not money is
        // refused only on OK.
        out.push_back({name ? name->text() : QString(),
                       amount ? ParseLocalMoney(amount->text(), MoneyLocale()).amount : ZeroMoney});
    }
    return out;
}

void TSecurityDepositForm::AddDeductionClick()
{
    const int row = m_deductions->rowCount();
    // Both cells are created at once, so deductions() and the amount editor always find items.
    // Editing then starts in the name cell.
    m_deductions->insertRow(row);
    m_deductions->setItem(row, 0, new QTableWidgetItem);
    m_deductions->setItem(row, 1, new QTableWidgetItem);
    m_deductions->item(row, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_deductions->setCurrentCell(row, 0);
    m_deductions->setFocus();
    m_deductions->editItem(m_deductions->item(row, 0));
}

void TSecurityDepositForm::RemoveDeductionClick()
{
    // currentRow is -1 when no row is current, and then nothing is removed.
    if (m_deductions->currentRow() >= 0)
        m_deductions->removeRow(m_deductions->currentRow());
    // removeRow emits no itemChanged, so the sums are refreshed here.
    showSums();
}

// What the return would come to, as the deductions are typed.
void TSecurityDepositForm::showSums()
{
    // Receive mode has no sums label, and a closed store has nothing held to show.
    if (!m_sums || !m_dm.isOpen())
        return;
    const Money held = SecurityDepositHeld(m_dm.store(), m_tenant->tenantId());
    Money deducted;
    for (const SecurityDeduction& d : deductions())
        deducted += d.amount;
    // For example, 500 held less deductions of 120 and 80 leaves 300, shown as a refund.
    // Deductions of 650 leave -150, shown as owed 150 through -rest.
    const Money rest = held - deducted;
    m_sums->setText(
        rest.isNegative()
            ? tr("Held %1, deducted %2: owed %3").arg(FormatMoney(held), FormatMoney(deducted), FormatMoney(-rest))
            : tr("Held %1, deducted %2: refund %3").arg(FormatMoney(held), FormatMoney(deducted), FormatMoney(rest)));
}

void TSecurityDepositForm::OKButtonClick()
{
    const QDate day = m_date->date();
    // A date AcceptDistantDate refuses stops the store and puts the cursor back in the date box.
    if (!AcceptDistantDate(day, tr("Date"))) {
        m_date->setFocus();
        return;
    }
    const QString tenant = m_tenant->tenantId();
    const bool done = Perform(m_dm, [&](Store& store) {
                          if (m_mode == Mode::Receive) {
                              Books::ReceiveSecurityDeposit(store, tenant,
                                                            m_amount->amount(tr("Security Deposit Amount")), day);
                              return;
                          }
                          // An amount typed that is no amount of money is refused as every money box refuses it.
                          for (int r = 0; r < m_deductions->rowCount(); ++r)
                              if (const QTableWidgetItem* amount = m_deductions->item(r, 1))
                                  RequireTypedMoney(amount->text(), tr("Deduction Amount"));
                          // The deductions are read from the grid after every amount has been
                          // checked.
                          Books::ReturnSecurityDeposit(store, tenant, deductions(), day);
                      }).done();
    // The form closes only when Perform reports the store done.
    if (done)
        accept();
}
