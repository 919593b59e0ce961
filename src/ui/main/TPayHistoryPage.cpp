/*
 * Lists the payments of a period, optionally narrowed to one property, in a table over the page's
 * own ReadModel. The period bar, the property filter and the column sort indicator all lead to
 * PeriodChange, which replaces the model's list with one built from the period's ends, order() and
 * the chosen property. selectedPayment turns the current row into a PayEntryRow for Edit and
 * Remove. Add and Bank Statement run modal windows, while Edit opens a free-standing window.
 * Remove asks twice, first whether to delete and then the waiver question, before handing the
 * removal to Perform.
 */
#include "TPayHistoryPage.h"

#include "TMainForm.h"
#include "TPropertyFilter.h"
#include "app/TDM.h"
#include "app/actions/PaymentActions.h"
#include "ledger/common/Money.h"
#include "ledger/payments/PaymentCorrections.h"
#include "reports/ReportDocument.h"
#include "store/StoreError.h"
#include "ui/payments/TBankImportForm.h"
#include "ui/payments/TPayEditForm.h"
#include "ui/payments/TPayWizard.h"
#include "ui/payments/WaiverQuestion.h"
#include "ui/shell/ListFormat.h"
#include "ui/shell/ListRows.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/Operation.h"
#include "ui/shell/TPeriodBar.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

TPayHistoryPage::TPayHistoryPage(TMainForm& main, QWidget* parent) :
    TListPage(tr("Payment History"), tr("Edit or remove payments. This will affect some data."), parent), m_main(main)
{
    // The page's own list, read again whenever a payment changes.
    auto* payments = m_payments = new ReadModel(Lists::Payments(), this);
    // Read errors of this list are reported by the data module, not here.
    connect(payments, &ReadModel::failed, &main.dm(), &TDM::listFailed);
    main.dm().follow(payments, false); // the period narrows it and reads it
    m_period = new TPeriodBar(this);
    topLayout()->addWidget(m_period);
    m_property = new TPropertyFilter(this);
    topLayout()->addWidget(m_property);
    // With no books open the filter stays empty and hidden, and property() then gives 0, which
    // means all properties.
    if (main.dm().isOpen())
        m_property->refill(main.dm().store());

    m_table = new QTableView;
    m_table->setModel(payments);
    m_table->setWordWrap(false);
    // A year of a large house is a hundred thousand payments: rows are
    // fetched as the list scrolls to them.
    setList(m_table, false);
    // Word wrap is off, so rows are one line high: the font height plus 6, so a 16-pixel font
    // gives 22-pixel rows.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);

    // The column names here must also appear in order()'s list, or a click on that caption cannot
    // be turned into a sort column.
    ShowListColumns(m_table,
                    {{"xDate", tr("Date"), 90, ListColumn::Date},
                     {"TenantID", tr("Tenant"), 110},
                     {"Amount", tr("Amount"), 110, ListColumn::Money},
                     {"xNote", tr("Note"), 230},
                     {"Method", tr("Method"), 70, ListColumn::Word},
                     {"CheckNo", tr("Check No"), 100}});

    addButton(tr("&Add"), "AddButton", [this] { AddButtonClick(); });
    addButton(tr("&Edit"), "EditButton", [this] { EditButtonClick(); });
    addButton(tr("&Remove"), "RemoveButton", [this] { RemoveButtonClick(); });
    // A bank's statement posts many payments at once.
    addButton(tr("Bank &Statement..."), "BankStatementButton", [this] {
        TBankImportForm form(m_main.dm(), &m_main);
        RunModal(form);
    });
    setRowAction([this] { EditButtonClick(); });

    // Newest first; a click on a caption sorts by its column, a second click the other way.
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // This is set before sortIndicatorChanged is connected below, so setting the first order does
    // not read the list.
    header->setSortIndicator(payments->column("xDate"), Qt::DescendingOrder);
    // The header only records the wish; the rows are sorted by the query that PeriodChange builds
    // through order().
    connect(header, &QHeaderView::sortIndicatorChanged, this, [this] { PeriodChange(); });

    connect(m_period, &TPeriodBar::periodChanged, this, [this] { PeriodChange(); });
    connect(m_property, &TPropertyFilter::changed, this, [this] { PeriodChange(); });
    KeepRowOnReread(m_table);
    // Tab runs from the period's "To" box to the property box and then into the table.
    setTabOrder(m_period->toBox(), m_property->box());
    setTabOrder(m_property->box(), m_table);
}

void TPayHistoryPage::openCurrentMonth()
{
    if (m_main.dm().isOpen())
        m_property->refill(m_main.dm().store());
    // The refill comes first, so a property that has gone falls back to "All properties" before
    // the month is set.
    m_period->queryThisMonth();
}

void TPayHistoryPage::PeriodChange()
{
    // Both ends belong to the period; "To" before "Period From" lists nothing.
    try {
        // A store error while building or reading the list is shown as a message rather than
        // leaving this signal handler as an exception.
        m_payments->setList(Lists::PaymentsOf(m_period->from(), m_period->to(), order(), m_property->property()));
    } catch (const StoreError& e) {
        Messages().showError(e.message());
    }
}

ListOrder TPayHistoryPage::order() const
{
    const QHeaderView* header = m_table->horizontalHeader();
    ListOrder order;
    // Anything other than ascending counts as descending.
    order.ascending = header->sortIndicatorOrder() == Qt::AscendingOrder;
    // The indicator gives only a section number, so each known name is asked for its column in the
    // model. If none matches, order.column stays as ListOrder starts it.
    for (const char* name : {"xDate", "TenantID", "Amount", "xNote", "Method", "CheckNo"})
        if (m_payments->column(name) == header->sortIndicatorSection())
            order.column = name;
    return order;
}

std::optional<PayEntryRow> TPayHistoryPage::selectedPayment() const
{
    const QModelIndex current = m_table->currentIndex();
    ReadModel* payments = m_payments;
    // Checking the row count as well covers a current index left over after the list was read
    // again and came back empty.
    if (payments->rowCount() == 0 || !current.isValid())
        return std::nullopt;
    const int row = current.row();
    PayEntryRow p;
    // xNo is not a shown column, but it is what identifies the payment to the edit window and to
    // the removal.
    p.xNo = payments->value(row, "xNo").toLongLong();
    p.TenantID = payments->value(row, "TenantID").toString();
    // Only the first ten characters, the ISO "yyyy-MM-dd" part, are parsed, so a stored value with
    // a time after it still yields the day. Text that does not parse gives an invalid QDate.
    p.xDate = QDate::fromString(payments->value(row, "xDate").toString().left(10), Qt::ISODate);
    p.Amount = Money::fromStored(payments->value(row, "Amount"));
    // Discount is not a shown column, but it is carried along so that Remove can name it and the
    // edit window gets it.
    p.Discount = Money::fromStored(payments->value(row, "Discount"));
    p.Method = payments->value(row, "Method").toString();
    p.CheckNo = payments->value(row, "CheckNo").toString();
    p.xNote = payments->value(row, "xNote").toString();
    return p;
}

void TPayHistoryPage::AddButtonClick()
{
    TPayWizard wizard(m_main.dm(), &m_main);
    RunModal(wizard);
}

void TPayHistoryPage::EditButtonClick()
{
    const std::optional<PayEntryRow> payment = selectedPayment();
    if (!payment)
        return;
    auto* form = new TPayEditForm(m_main.dm(), *payment, &m_main);
    // The page keeps no pointer to the window, which deletes itself on close, so several edit
    // windows can be open at once.
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    // Opened by Enter on the list, it takes the keyboard at once.
    form->raise();
    form->activateWindow();
}

void TPayHistoryPage::RemoveButtonClick()
{
    const std::optional<PayEntryRow> payment = selectedPayment();
    if (!payment)
        return;
    // The confirmation names the payment as "date, tenant, amount".
    QString what =
        QString("%1, %2, %3").arg(ReportDate(payment->xDate), payment->TenantID, FormatMoney(payment->Amount));
    // The discount is mentioned only when there is one.
    if (!payment->Discount.isZero())
        what += tr(" and a discount of %1").arg(FormatMoney(payment->Discount));
    if (!AskDelete(tr("Are you sure you want to delete this payment?"), what))
        return;
    // The waiver question comes only after the delete was confirmed, and its answer goes to
    // RemovePayment with the payment's number.
    const Waived waived = AskWaivedWith(m_main.dm().store(), payment->xNo);
    Perform(m_main.dm(), [&](Store& store) { Books::RemovePayment(store, payment->xNo, waived); });
}
