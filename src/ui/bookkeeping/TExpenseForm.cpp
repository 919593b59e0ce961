/*
 * Edits one expense. The constructor loads the stored row by xNo, or starts a new row dated today,
 * and fills the date, payee, amount, property, category, note and receipt widgets from it.
 * enteredRow copies the widgets back over m_row and keeps the fields the form does not show, such
 * as xNo and Receipt. OK checks a changed date with AcceptDistantDate, then inside Perform reads
 * the amount strictly and saves with the chosen receipt file. The window closes only when that
 * succeeds.
 */
#include "TExpenseForm.h"

#include "BookForms.h"
#include "app/TDM.h"
#include "app/actions/ExpenseActions.h"
#include "ledger/bookkeeping/BillIssuers.h"
#include "ledger/properties/Properties.h"
#include "ledger/reports/IncomeStatement.h"
#include "store/Clock.h"
#include "ui/shell/DateBox.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/MoneyEdit.h"
#include "ui/shell/Operation.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TExpenseForm::TExpenseForm(TDM& dm, QWidget* parent, qint64 xNo) : TForm(tr("Expense"), parent), m_dm(dm)
{
    setObjectName("ExpenseForm");
    QWidget* body = this->body();
    Store& store = m_dm.store();
    // An xNo that is not found leaves m_row empty, so the form acts as a new expense.
    if (xNo)
        if (const std::optional<ExpenseRow> stored = FindExpense(store, xNo))
            m_row = *stored;
    // xNo 0 marks a new row, which gets today's date.
    if (!m_row.xNo)
        m_row.xDate = Clock::today();

    m_date = MakeDateBox("DateBox", {}, body);
    m_date->setDate(m_row.xDate);
    m_payee = new QComboBox(body);
    m_payee->setObjectName("PayeeBox");
    for (const BillIssuerRow& issuer : BillIssuers(store))
        m_payee->addItem(issuer.CompanyName);
    // A payee deleted from the bill issuers since stays on its expenses.
    if (!m_row.Payee.isEmpty() && m_payee->findText(m_row.Payee) < 0)
        m_payee->addItem(m_row.Payee);
    // An empty payee finds no entry, so no payee is current.
    m_payee->setCurrentIndex(m_payee->findText(m_row.Payee));
    m_amount = new MoneyEdit("AmountBox", body);
    m_amount->setAmount(m_row.Amount);
    m_property = new QComboBox(body);
    m_property->setObjectName("PropertyBox");
    for (const PropertyRow& p : Properties(store))
        m_property->addItem(p.Name, p.xNo);
    // PropertyNo 0 leaves no property chosen (index -1); the category box below works the same
    // way.
    m_property->setCurrentIndex(m_row.PropertyNo ? m_property->findData(m_row.PropertyNo) : -1);
    m_category = new QComboBox(body);
    m_category->setObjectName("CategoryBox");
    for (const CategoryRow& c : Categories(store))
        m_category->addItem(CategoryCaption(c), c.xNo);
    m_category->setCurrentIndex(m_row.CategoryNo ? m_category->findData(m_row.CategoryNo) : -1);
    m_note = new QLineEdit(m_row.xNote, body);
    m_note->setObjectName("NoteEdit");
    // The note is cut at 50 characters.
    m_note->setMaxLength(50);
    m_receipt = new QLabel(m_row.Receipt.isEmpty() ? tr("None") : m_row.Receipt, body);
    m_receipt->setObjectName("ReceiptLabel");
    m_receipt->setAccessibleName(tr("Receipt"));
    m_receiptButton = new QPushButton(tr("&Receipt..."), body);
    m_receiptButton->setObjectName("ReceiptButton");
    m_receiptButton->setAccessibleName(tr("Choose the receipt"));
    m_receiptButton->setAutoDefault(false);
    auto* receiptRow = new QWidget(body);
    auto* receiptLayout = new QHBoxLayout(receiptRow);
    receiptLayout->setContentsMargins(0, 0, 0, 0);
    receiptLayout->addWidget(m_receipt, 1);
    receiptLayout->addWidget(m_receiptButton);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(10);
    fields->setVerticalSpacing(6);
    fields->setColumnStretch(1, 1);
    // With one property there is nothing to choose: the expense is its.
    const bool oneProperty = m_property->count() == 1;
    int row = 0;
    for (const auto& [caption, box] :
         std::initializer_list<std::pair<QString, QWidget*>>{{tr("Date"), m_date},
                                                             {tr("Payee"), m_payee},
                                                             {tr("Amount"), m_amount},
                                                             {tr("Property"), m_property},
                                                             {tr("Category"), m_category},
                                                             {tr("Note"), m_note},
                                                             {tr("Receipt"), receiptRow}}) {
        // The receipt row has no accessible name of its own; its label and button carry the names.
        if (box != receiptRow)
            box->setAccessibleName(caption);
        if (box == m_property && oneProperty) {
            m_property->hide();
            continue;
        }
        auto* label = new QLabel(caption, body);
        // The Receipt caption's mnemonic goes to the button, since the label beside it cannot take
        // focus.
        label->setBuddy(box == receiptRow ? static_cast<QWidget*>(m_receiptButton) : box);
        fields->addWidget(label, row, 0);
        fields->addWidget(box, row, 1);
        ++row;
    }

    m_ok = new QPushButton(tr("&OK"), body);
    m_ok->setObjectName("OKButton");
    m_cancel = new QPushButton(tr("&Cancel"), body);
    m_cancel->setObjectName("CancelButton");
    LayOutBookForm(body, fields, {m_ok, m_cancel});
    QWidget* order[] = {m_date, m_payee, m_amount, m_property, m_category, m_note, m_receiptButton, m_ok, m_cancel};
    // Each widget is chained to the one before it, giving Tab the window's top-to-bottom order.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(m_receiptButton, &QPushButton::clicked, this, &TExpenseForm::ReceiptButtonClick);
    connect(m_ok, &QPushButton::clicked, this, &TExpenseForm::OKButtonClick);
    connect(m_cancel, &QPushButton::clicked, this, &TExpenseForm::reject);
    resize(400, sizeHint().height());
}

ExpenseRow TExpenseForm::enteredRow() const
{
    // Starting from m_row carries the fields not on screen, such as xNo and the stored Receipt,
    // into the saved row.
    ExpenseRow row = m_row;
    row.xDate = m_date->date();
    row.Payee = m_payee->currentText();
    // An empty or unreadable amount gives ZeroMoney here.
    row.Amount = m_amount->typedAmount().value_or(ZeroMoney); // read strictly on OK
    // With no current entry, currentData is an invalid QVariant and gives 0.
    row.PropertyNo = m_property->currentData().toLongLong();
    row.CategoryNo = m_category->currentData().toLongLong();
    row.xNote = m_note->text();
    return row;
}

void TExpenseForm::ReceiptButtonClick()
{
    // A cancelled dialog gives an empty name and leaves the receipt unchanged.
    const QString file = Messages().openFileName(
        tr("Receipt"), QString(), tr("Receipts (*.pdf *.png *.jpg *.jpeg *.gif *.bmp *.tif *.tiff *.webp)"));
    if (file.isEmpty())
        return;
    // The label shows only the file name; the full path goes to SaveExpense when OK is pressed.
    m_receiptFile = file;
    m_receipt->setText(QFileInfo(file).fileName());
}

void TExpenseForm::OKButtonClick()
{
    ExpenseRow row = enteredRow();
    // Only a changed date is checked, so reopening an expense with an old date does not ask again
    // each time.
    if (row.xDate != m_row.xDate && !AcceptDistantDate(row.xDate, tr("Date"))) {
        m_date->setFocus();
        return;
    }
    if (Perform(m_dm, [&](Store& store) {
            // The amount is read inside the same Perform call as the save, so the window closes
            // only when done() reports success for both.
            row.Amount = m_amount->amount(tr("Expense Amount"));
            Books::SaveExpense(store, row, m_receiptFile);
        }).done())
        accept();
}
