/*
 * Edits one payment of a bill. The constructor builds the boxes and loads the stored row when a
 * number is given; otherwise it starts a new row dated today and paid in cash. It then fills the
 * bill list, the category and property, and the boxes from that row. m_row keeps the row as stored
 * plus the bill link picked here, and enteredRow lays what the boxes show over it. m_filling marks
 * showRow's own writes so that only the user's edits set m_changed through beginChange. OK stores
 * the row through Perform only when something changed, and only after each changed date passes
 * AcceptDistantDate.
 */
#include "TPayBillForm.h"

#include "BookForms.h"
#include "app/TDM.h"
#include "app/actions/ExpenseActions.h"
#include "ledger/bookkeeping/BillIssuers.h"
#include "ledger/common/Money.h"
#include "ledger/reports/IncomeStatement.h"
#include "reports/ReportDocument.h"
#include "store/Clock.h"
#include "ui/shell/DateBox.h"
#include "ui/shell/LeaveWatch.h"
#include "ui/shell/MoneyEdit.h"
#include "ui/shell/Operation.h"
#include "ui/shell/TPropertyChoice.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <tuple>

namespace {

// A date box that may also be empty: its lowest date stands for none and shows blank.
const QDate NoDate(1900, 1, 1);

// The lowest date allowed is NoDate, shown as a blank space, so a box set to NoDate reads as
// empty. dateOf and setDate convert between that blank and an invalid QDate.
QDateEdit* dateBox(const QString& name, QWidget* parent)
{
    QDateEdit* box = MakeDateBox(name, {}, parent);
    box->setMinimumDate(NoDate);
    box->setSpecialValueText(" ");
    box->setFixedWidth(120);
    return box;
}

QDate dateOf(const QDateEdit* box)
{
    // The blank NoDate becomes an invalid QDate, so a date left empty is stored as none rather
    // than as NoDate.
    return box->date() == NoDate ? QDate() : box->date();
}

void setDate(QDateEdit* box, const QDate& date)
{
    // An invalid date, such as a payment not yet settled, is shown as the blank NoDate.
    box->setDate(date.isValid() ? date : NoDate);
}

QComboBox* listBox(const QString& name, const QStringList& items, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true); // the lists also accept typing; the ledger checks what was typed
    // Typed text is never added to the list, so the choices stay the ones given in items.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setFixedWidth(120);
    return box;
}

} // namespace

TPayBillForm::TPayBillForm(TDM& dm, QWidget* parent, qint64 xNo) : TForm(tr("Pay Bill"), parent), m_dm(dm)
{
    setObjectName("PayBillForm");
    QWidget* body = this->body();

    m_date = dateBox("DateBox", body);
    m_bill = new QComboBox(body);
    m_bill->setObjectName("BillIDBox");
    // Column 0 holds the Bill ID, and under Qt::UserRole the bill entry's number. BillIDExit and
    // showRow look that number up; an invalid QVariant marks the unlinked row.
    m_bills = new QStandardItemModel(0, 3, m_bill);
    m_bills->setHorizontalHeaderLabels({tr("Bill ID"), tr("Date"), tr("Amount")});
    auto* popup = new QTableView(m_bill);
    popup->setSelectionBehavior(QAbstractItemView::SelectRows);
    popup->verticalHeader()->hide();
    popup->setShowGrid(false);
    popup->setMinimumWidth(330);
    m_bill->setModel(m_bills);
    m_bill->setView(popup);
    // The widths are set after setView has given the popup the three-column model, since the
    // header has no sections before that.
    popup->setColumnWidth(0, 120);
    popup->setColumnWidth(1, 90);
    popup->horizontalHeader()->setStretchLastSection(true);
    m_bill->setFixedWidth(160);
    m_issuer = new QLabel(body);
    m_issuer->setObjectName("IssuerText");
    m_issuer->setWordWrap(true);
    m_issuer->setMinimumWidth(240);
    // Room for a company with its address, phone and e-mail on two lines.
    m_issuer->setMinimumHeight(2 * m_issuer->fontMetrics().lineSpacing() + 2);
    m_dateBill = dateBox("DateBillBox", body);
    m_amount = new MoneyEdit("AmountBox", body);
    m_status = listBox("StatusBox", PayBillStatuses(), body);
    m_settled = dateBox("SettledDateBox", body);
    m_payType = listBox("PayTypeBox", PayTypes(), body);
    m_category = new QComboBox(body);
    m_category->setObjectName("CategoryBox");
    m_property = new TPropertyChoice(tr("Its bill type's"), "PropertyBox", body);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(10);
    fields->setVerticalSpacing(6);
    // Only the empty column 2 stretches, so the captions and the left-aligned boxes keep their
    // natural widths.
    fields->setColumnStretch(2, 1);
    int row = 0;
    // Each caption becomes a label in column 0 with its box as buddy and as the box's accessible
    // name; the rows follow this list's order.
    for (const auto& [caption, box] :
         std::initializer_list<std::pair<QString, QWidget*>>{{tr("Date"), m_date},
                                                             {tr("Bill ID"), m_bill},
                                                             {tr("Issuer"), m_issuer},
                                                             {tr("Date Bill"), m_dateBill},
                                                             {tr("Amount"), m_amount},
                                                             {tr("Status"), m_status},
                                                             {tr("Settled Date"), m_settled},
                                                             {tr("Pay Method"), m_payType},
                                                             {tr("Category"), m_category},
                                                             {tr("Property"), m_property}}) {
        auto* label = new QLabel(caption, body);
        label->setBuddy(box);
        box->setAccessibleName(caption);
        if (auto* list = qobject_cast<QComboBox*>(box); list && list->lineEdit())
            list->lineEdit()->setAccessibleName(caption); // the typing part of the list too
        fields->addWidget(label, row, 0);
        fields->addWidget(box, row, 1, Qt::AlignLeft);
        ++row;
        if (box == m_property)
            m_property->setCaption(label);
    }

    m_ok = new QPushButton(tr("&OK"), body);
    m_ok->setObjectName("OKButton");
    m_cancel = new QPushButton(tr("&Cancel"), body);
    m_cancel->setObjectName("CancelButton");
    LayOutBookForm(body, fields, {m_ok, m_cancel});

    // Tab runs through the boxes in this order and then the buttons; the issuer label takes no
    // input and is left out.
    QWidget* order[] = {m_date,    m_bill,     m_dateBill, m_amount, m_status, m_settled,
                        m_payType, m_category, m_property, m_ok,     m_cancel};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // activated fires only for a user's pick, not for showRow's setCurrentIndex, so filling the
    // form never runs BillIDExit.
    connect(m_bill, &QComboBox::activated, this, [this] { BillIDExit(); });
    // A status picked from the list counts as a change and resets the settled date at once.
    connect(m_status, &QComboBox::activated, this, [this] {
        beginChange();
        StatusExit();
    });
    // A status that is typed is applied when the box is left.
    WhenLeft(m_status, [this] { StatusExit(); });
    // dateChanged also fires for showRow's setDate calls; beginChange ignores those while
    // m_filling is set.
    for (QDateEdit* box : {m_date, m_dateBill, m_settled})
        connect(box, &QDateEdit::dateChanged, this, [this] { beginChange(); });
    connect(m_amount, &QLineEdit::textChanged, this, [this] { beginChange(); });
    for (QComboBox* box : {m_status, m_payType})
        connect(box, &QComboBox::editTextChanged, this, [this] { beginChange(); });
    // Category and property count as changed only when the user picks them, so filling them in
    // showPlace leaves m_changed alone.
    for (QComboBox* box : {m_category, static_cast<QComboBox*>(m_property)})
        connect(box, &QComboBox::activated, this, [this] { beginChange(); });
    connect(m_ok, &QPushButton::clicked, this, &TPayBillForm::OKButtonClick);
    connect(m_cancel, &QPushButton::clicked, this, &TPayBillForm::reject);

    // When the number is not found or the store is closed, m_row stays a new row (xNo 0) and is
    // filled in below.
    if (xNo != 0 && m_dm.isOpen())
        if (const std::optional<PayBillRow> stored = FindPayBill(m_dm.store(), xNo))
            m_row = *stored;
    if (m_row.xNo == 0) {
        m_row.xDate = Clock::today();
        m_row.PayType = "Cash";
        m_changed = true; // a new row is being entered
    }
    // The bill list is filled before showRow, which selects the matching row in it. showPlace
    // reads m_row.xNo to find the stored category and property.
    fillBills();
    showPlace();
    showRow(m_row);
    resize(360, sizeHint().height());
}

PayBillRow TPayBillForm::enteredRow() const
{
    // Starting from m_row keeps the fields that have no box here, such as xNo, EntryNo and BillID,
    // as stored or as last picked.
    PayBillRow row = m_row;
    row.xDate = dateOf(m_date);
    row.DateBill = dateOf(m_dateBill);
    row.Amount = m_amount->typedAmount().value_or(ZeroMoney); // read strictly on OK
    row.xStatus = m_status->currentText();
    row.SettledDate = dateOf(m_settled);
    row.PayType = m_payType->currentText();
    return row;
}

void TPayBillForm::BillIDExit()
{
    // currentIndex is the picked row of m_bills, whose column 0 carries the entry number.
    const QVariant entryNo = m_bills->item(m_bill->currentIndex(), 0)->data(Qt::UserRole);
    if (!entryNo.isValid())
        return; // the bill a payment stored without its link names
    const std::optional<BillEntryRow> entry = FindBillEntry(m_dm.store(), entryNo.toLongLong());
    if (!entry)
        return;
    // The boxes' current values are the base, so edits already typed survive wherever
    // TakeBillEntry does not overwrite them. Only the link goes into m_row; the rest stays in the
    // boxes until OK.
    PayBillRow row = enteredRow();
    TakeBillEntry(row, *entry);
    m_row.EntryNo = row.EntryNo;
    m_row.BillID = row.BillID;
    showRow(row);
    // Set after showRow, whose own writes are ignored while m_filling is on.
    m_changed = true;
}

void TPayBillForm::StatusExit()
{
    // An untouched stored row keeps its settled date. A status the date was already set for is not
    // applied twice.
    if (!m_changed || m_status->currentText() == m_statusApplied)
        return;
    // Only a status that changed moves the settled date: passing through
    // the box keeps the date the payment was settled on.
    m_statusApplied = m_status->currentText();
    // When SettledDateFor gives an invalid date, the settled box shows blank.
    setDate(m_settled, SettledDateFor(m_statusApplied));
}

void TPayBillForm::OKButtonClick()
{
    // A form left untouched closes without storing anything.
    if (!m_changed) {
        accept();
        return;
    }
    // A status typed but not yet applied is applied here, so the settled date read below matches
    // it.
    StatusExit();
    PayBillRow row = enteredRow();
    // A date left as it was is not asked about again.
    for (const auto& [box, stored, caption] :
         {std::tuple{m_date, m_row.xDate, tr("Date")}, std::tuple{m_settled, m_row.SettledDate, tr("Settled Date")}})
        if (dateOf(box) != stored && !AcceptDistantDate(dateOf(box), caption)) {
            // The check stops at the first date refused and puts the cursor in that box.
            box->setFocus();
            return;
        }
    // A category left as shown is not stored: a payment without one keeps
    // counting under the default.
    const qint64 category = m_category->currentData().toLongLong();
    const std::optional<qint64> chosenCategory = category && category != m_categoryShown ? std::optional(category)
                                                                                         : std::nullopt;
    const std::optional<qint64> property = m_property->chosen();
    // Inside the operation the amount is read with its caption, unlike enteredRow's lenient read.
    // The dialog closes only when Perform reports done.
    if (Perform(m_dm, [&](Store& store) {
            row.Amount = m_amount->amount(tr("Amount"));
            Books::SavePayBillAt(store, row, chosenCategory, property);
        }).done())
        accept();
}

void TPayBillForm::showRow(const PayBillRow& row)
{
    // Set for the whole fill, so the signals raised by setting the boxes do not mark the row
    // changed.
    m_filling = true;
    setDate(m_date, row.xDate);
    // Selects the list row that matches the link: with an EntryNo, the entry of that number;
    // without one, the unlinked row. When nothing matches, the previous index stays.
    for (int i = 0; i < m_bills->rowCount(); ++i) {
        const QVariant entryNo = m_bills->item(i, 0)->data(Qt::UserRole);
        if (row.EntryNo ? entryNo.isValid() && entryNo.toLongLong() == *row.EntryNo : !entryNo.isValid())
            m_bill->setCurrentIndex(i);
    }
    // A row with neither a link nor a bill name, such as a new payment, shows an empty Bill ID
    // box.
    if (!row.EntryNo && row.BillID.isEmpty())
        m_bill->setCurrentIndex(-1);
    m_issuer->setText(issuerText(row.BillID));
    setDate(m_dateBill, row.DateBill);
    m_amount->setAmount(row.Amount);
    m_status->setEditText(row.xStatus);
    setDate(m_settled, row.SettledDate);
    m_payType->setEditText(row.PayType);
    // The status shown counts as applied, so StatusExit moves the settled date only once the
    // status differs from this.
    m_statusApplied = row.xStatus;
    m_filling = false;
}

void TPayBillForm::showPlace()
{
    if (!m_dm.isOpen())
        return;
    Store& store = m_dm.store();
    // A new payment (xNo 0) has no stored place. The empty PayBillPlace's category is 0, so the
    // default below is shown.
    const PayBillPlace place = m_row.xNo ? PlaceOfPayBill(store, m_row.xNo) : PayBillPlace{};
    // A payment without a category of its own counts under the default one; the box says so.
    const qint64 category = place.CategoryNo ? place.CategoryNo : DefaultBillCategory(store);
    for (const CategoryRow& c : Categories(store))
        m_category->addItem(CategoryCaption(c), c.xNo);
    // findData gives -1 when the category is not listed, which leaves the box empty.
    m_category->setCurrentIndex(m_category->findData(category));
    // Kept so that OKButtonClick can tell a real pick from the category shown on opening.
    m_categoryShown = category;
    m_property->refill(store, place.PropertyNo);
}

void TPayBillForm::fillBills()
{
    // Emptied first, so the list holds only the rows added below.
    m_bills->removeRows(0, m_bills->rowCount());
    auto add = [this](const QString& billId, const QDate& date, Money amount, const QVariant& entryNo) {
        QList<QStandardItem*> cells{new QStandardItem(billId), new QStandardItem(ReportDate(date)),
                                    new QStandardItem(FormatMoney(amount))};
        cells[0]->setData(entryNo, Qt::UserRole);
        cells[2]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_bills->appendRow(cells);
    };
    // A payment stored without its link shows the bill it names, unlinked.
    if (m_row.xNo != 0 && !m_row.EntryNo && !m_row.BillID.isEmpty())
        add(m_row.BillID, m_row.DateBill, m_row.Amount, QVariant());
    // Each offered entry carries its number under Qt::UserRole; the current link is passed to
    // OfferedBillEntries.
    if (m_dm.isOpen())
        for (const BillEntryRow& entry : OfferedBillEntries(m_dm.store(), m_row.EntryNo))
            add(entry.BillID, entry.xDate, entry.Amount, entry.xNo);
}

QString TPayBillForm::issuerText(const QString& billId)
{
    // No bill or a closed store shows no issuer.
    if (billId.isEmpty() || !m_dm.isOpen())
        return {};
    if (const std::optional<BillIssuerRow> issuer = IssuerOfBillType(m_dm.store(), billId))
        return IssuerSummary(*issuer);
    // Tells the user which bill type lacks a sender and where one is set.
    return tr("No company is named as the sender of %1 (Book Keeping > Bill Issuer)").arg(billId);
}

void TPayBillForm::beginChange()
{
    // Writes made by showRow are not the user's and are ignored.
    if (!m_filling)
        m_changed = true;
}
