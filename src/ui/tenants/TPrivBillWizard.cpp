/*
 * Guides the private bills of one tenant through five pages: the tenant, the list of that tenant's
 * bills, the bill's own fields, its late fee, and a done page that asks whether to go round again.
 * NextButtonClick and BackButtonClick switch on the current page instead of walking the pages in
 * order. beginEntry sets the entry state (m_mode, m_row, m_originalName) and fills the boxes;
 * dropEntry clears it. The bill page only checks the entry, and the bill is stored on the late-fee
 * page's Next, after which the done page is shown.
 */
#include "TPrivBillWizard.h"

#include "TTenantLookup.h"
#include "app/TDM.h"
#include "app/actions/TenantActions.h"
#include "ledger/common/Money.h"
#include "ledger/common/Refusal.h"
#include "ledger/common/StoredWords.h"
#include "ledger/tenants/RentChanges.h"
#include "store/StoreError.h"
#include "ui/shell/LateFeeLimitBoxes.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/MoneyEdit.h"
#include "ui/shell/Operation.h"
#include "ui/shell/TBandedHeader.h"
#include "ui/shell/TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Must match the order of the header labels and of the items each row gets in loadBills.
enum ListColumn { ColBill, ColAmount, ColDateDue, ColLateFee, ColUsePct, ColOnceLF, ListColumns };

// Formatted in the current locale with two decimals, so 2.5 shows as "2.50" where the decimal sign
// is a point.
QString twoDecimals(double value)
{
    return QLocale().toString(value, 'f', 2);
}

// Field captions are equally wide on every step, so the boxes line up as the pages change.
QLabel* fieldLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    // Every label gets the width of the widest caption of all the steps plus 8, whatever its own
    // text is.
    int width = 0;
    for (const QString& caption :
         {TPrivBillWizard::tr("Tenant ID :"), TPrivBillWizard::tr("Bill Name :"), TPrivBillWizard::tr("Amount :"),
          TPrivBillWizard::tr("Due Date :"), TPrivBillWizard::tr("Late Fee :"), TPrivBillWizard::tr("Grace Days :"),
          TPrivBillWizard::tr("Late Fee Cap :")})
        width = std::max(width, label->fontMetrics().horizontalAdvance(caption));
    label->setFixedWidth(width + 8);
    return label;
}

QLabel* headingOf(QWidget* page)
{
    // The page's heading label found by its object name; null when the page has none.
    return page->findChild<QLabel*>("PageHeading");
}

} // namespace

TPrivBillWizard::TPrivBillWizard(TDM& dm, QWidget* parent) : TWizardFrame(tr("Private Bills"), parent), m_dm(dm)
{
    setObjectName("PrivBillWizard");
    setSidePicture("side.png");
    setHelpTopic(21);

    // Pages are shown in the order made, so this order is the order of the steps the Next and Back
    // handlers switch on.
    buildTenantStep();
    buildListStep();
    buildBillStep();
    buildLateFeeStep();
    buildDoneStep();
    resize(620, 400);
    m_tenantBox->setFocus();
}

TPrivBillWizard::TPrivBillWizard(TDM& dm, const QString& tenantId, QWidget* parent) : TPrivBillWizard(dm, parent)
{
    // Next is pressed at once: a tenant that is found opens on the list. An id that is not found
    // gets the empty-tenant message and leaves the wizard on the first step.
    selectTenant(tenantId);
    NextButtonClick();
}

int TPrivBillWizard::OpenFor(TDM& dm, const QString& tenantId, QWidget* parent)
{
    TPrivBillWizard wizard(dm, tenantId, parent);
    // The wizard lives on the stack for the whole modal run; its result is returned.
    return RunModal(wizard);
}

void TPrivBillWizard::buildTenantStep()
{
    QWidget* page = makePage("TenantPage", tr("Select your Tenant to Add, Edit or Delete Private Bills"),
                             tr("Note: This wizard is only for bills that apply to a single tenant in the Haverlet "
                                "system. If this is not what you want, please use the General Bill Wizard."));

    m_tenantBox = new TTenantLookup(m_dm, false, page);
    m_tenantBox->setObjectName("TenantBox");
    m_tenantBox->setFixedWidth(180);

    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(fieldLabel(tr("Tenant ID :"), m_tenantBox, page));
    row->addWidget(m_tenantBox->withSearchButton(), 1);
    pageLayout(page)->addSpacing(8);
    pageLayout(page)->addLayout(row);
    pageLayout(page)->addStretch(1);
}

void TPrivBillWizard::buildListStep()
{
    QWidget* page = makePage("ListPage", tr("Tenant ID : "));
    // The heading's text is replaced with the tenant's id in tenantNext.
    m_listHeading = headingOf(page);

    m_listModel = new QStandardItemModel(0, ListColumns, this);
    m_listModel->setHorizontalHeaderLabels(
        {tr("Bill"), tr("Amount"), tr("Date Due"), tr("Amount"), tr("Percent."), tr("Per Month")});
    m_list = new QTableView(page);
    m_list->setObjectName("BillList");
    m_list->setAccessibleName(tr("Private Bills"));
    auto* header = new TBandedHeader(m_list);
    // The band spans the late fee's "Amount" and "Percent." columns, which tells them apart from
    // the first "Amount", the bill's own.
    header->addBand(ColLateFee, ColUsePct, tr("Late Fee"));
    m_list->setHorizontalHeader(header);
    m_list->setModel(m_listModel);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 6);
    // The bill's name takes the room the other columns leave.
    header->setSectionResizeMode(ColBill, QHeaderView::Stretch);
    const QFontMetrics metrics = m_list->fontMetrics();
    for (int c = ColAmount; c < ListColumns; ++c) {
        // The bill amount column is sized to a five-digit sum, the others to their header text,
        // each with 18 pixels spare.
        const QString widest = c == ColAmount ? "99,999.99" : m_listModel->headerData(c, Qt::Horizontal).toString();
        m_list->setColumnWidth(c, metrics.horizontalAdvance(widest) + 18);
    }

    auto* add = new QPushButton(tr("&Add"), page);
    add->setObjectName("AddButton");
    auto* edit = new QPushButton(tr("&Edit"), page);
    edit->setObjectName("EditButton");
    auto* remove = new QPushButton(tr("&Delete"), page);
    remove->setObjectName("DeleteButton");
    connect(add, &QPushButton::clicked, this, &TPrivBillWizard::AddButtonClick);
    connect(edit, &QPushButton::clicked, this, &TPrivBillWizard::EditButtonClick);
    connect(remove, &QPushButton::clicked, this, &TPrivBillWizard::DeleteButtonClick);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(edit);
    buttons->addWidget(remove);
    buttons->addStretch(1);

    pageLayout(page)->addWidget(m_list, 1);
    pageLayout(page)->addLayout(buttons);
    pageLayout(page)->addSpacing(4);
}

void TPrivBillWizard::buildBillStep()
{
    QWidget* page = makePage("BillPage", tr("Please fill in the following information about the bill:"),
                             tr("(i.e. 1. Bill Name = Room\n2. Amount = $300\n3. Due Date = 28)"));

    m_nameEdit = new QLineEdit(page);
    m_nameEdit->setObjectName("BillNameEdit");
    // The name can be no longer than the privatebill BillID column takes.
    LimitToColumn(m_nameEdit, "privatebill", "BillID", tr("Bill Name"));
    m_nameEdit->setFixedWidth(180);
    m_amountEdit = new MoneyEdit("AmountEdit", page);
    // The day a bill falls due must exist in every month: the list offers 1 to
    // 28; a typed day outside them is refused when Next is pressed.
    m_dayBox = new QComboBox(page);
    m_dayBox->setObjectName("DueDateBox");
    m_dayBox->setEditable(true);
    m_dayBox->setInsertPolicy(QComboBox::NoInsert);
    m_dayBox->lineEdit()->setAccessibleName(tr("Due Date"));
    for (int day = 1; day <= 28; ++day)
        m_dayBox->addItem(QString::number(day));
    m_dayBox->setMaxVisibleItems(14);
    m_dayBox->setFixedWidth(70);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    grid->addWidget(fieldLabel(tr("Bill Name :"), m_nameEdit, page), 0, 0);
    grid->addWidget(m_nameEdit, 0, 1, Qt::AlignLeft);
    grid->addWidget(fieldLabel(tr("Amount :"), m_amountEdit, page), 1, 0);
    grid->addWidget(m_amountEdit, 1, 1, Qt::AlignLeft);
    grid->addWidget(fieldLabel(tr("Due Date :"), m_dayBox, page), 2, 0);
    grid->addWidget(m_dayBox, 2, 1, Qt::AlignLeft);
    // A bill whose amount changed from a month on shows its amounts.
    m_history = new QLabel(page);
    m_history->setObjectName("AmountHistoryLabel");
    m_history->setAccessibleName(tr("Amount History"));
    m_history->setWordWrap(true);
    grid->addWidget(m_history, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    pageLayout(page)->addSpacing(6);
    pageLayout(page)->addLayout(grid);
    pageLayout(page)->addStretch(1);
}

void TPrivBillWizard::buildLateFeeStep()
{
    QWidget* page = makePage("LateFeePage",
                             tr("In Haverlet, you can assess a late fee on a tenant for not paying a bill on time. "
                                "This can be done in one of two ways."),
                             tr("By checking the percentage option, you may charge a percentage of the total amount "
                                "owed for being late, and by leaving it unchecked you are allowed to charge a fixed "
                                "amount for tardiness."));

    m_lateFeeEdit = new MoneyEdit("LateFeeEdit", page, MoneyEdit::Kind::Rate);
    m_usePct = new QCheckBox(tr("Use Percentage on Late Fee Value"), page);
    m_usePct->setObjectName("UsePctCheck");
    m_onceLF = new QCheckBox(tr("Per Month Charge"), page);
    m_onceLF->setObjectName("OnceLFCheck");
    m_graceBox = MakeGraceDaysBox(page);
    m_capEdit = MakeLateFeeCapEdit(page);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    grid->addWidget(fieldLabel(tr("Late Fee :"), m_lateFeeEdit, page), 0, 0);
    grid->addWidget(m_lateFeeEdit, 0, 1, Qt::AlignLeft);
    grid->addWidget(m_usePct, 1, 1, Qt::AlignLeft);
    grid->addWidget(m_onceLF, 2, 1, Qt::AlignLeft);
    grid->addWidget(fieldLabel(tr("Grace Days :"), m_graceBox, page), 3, 0);
    grid->addWidget(m_graceBox, 3, 1, Qt::AlignLeft);
    grid->addWidget(fieldLabel(tr("Late Fee Cap :"), m_capEdit, page), 4, 0);
    grid->addWidget(m_capEdit, 4, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    pageLayout(page)->addSpacing(6);
    pageLayout(page)->addLayout(grid);
    pageLayout(page)->addStretch(1);
}

void TPrivBillWizard::buildDoneStep()
{
    QWidget* page = makePage("DonePage", tr("Private Bill data has been saved successfully"));
    m_question = new QLabel(page);
    m_question->setObjectName("QuestionLabel");
    m_yes = new QRadioButton(tr("Yes"), page);
    m_yes->setObjectName("YesRadio");
    m_no = new QRadioButton(tr("No"), page);
    m_no->setObjectName("NoRadio");
    m_yes->setChecked(true);
    // No renames Next to Finish; Yes, by unchecking No, renames it back to Next.
    connect(m_no, &QRadioButton::toggled, this, [this](bool no) { setFinish(no); });

    pageLayout(page)->addSpacing(10);
    pageLayout(page)->addWidget(m_question);
    pageLayout(page)->addWidget(m_yes);
    pageLayout(page)->addWidget(m_no);
    pageLayout(page)->addStretch(1);
}

bool TPrivBillWizard::selectTenant(const QString& tenantId)
{
    m_tenantBox->setTenantId(tenantId);
    // True only when the lookup took the id.
    return !m_tenantBox->tenantId().isEmpty();
}

void TPrivBillWizard::NextButtonClick()
{
    switch (currentIndex()) {
    // The base class's handler is not called: each step decides where Next goes.
    case TenantStep: tenantNext(); break;
    // On the list Next reads Finish (see showList) and closes the wizard.
    case ListStep: accept(); break;
    case BillStep: billNext(); break;
    case LateFeeStep: lateFeeNext(); break;
    case DoneStep:
        // Yes starts again from the tenant step with Next named Next again.
        if (m_yes->isChecked()) {
            setFinish(false);
            showPage(TenantStep);
            m_tenantBox->setFocus();
        } else {
            // Each bill stored ran the late-fee pass over its tenant's items.
            accept();
        }
        break;
    }
}

void TPrivBillWizard::BackButtonClick()
{
    switch (currentIndex()) {
    case ListStep:
        setFinish(false);
        showPage(TenantStep);
        m_tenantBox->setFocus();
        break;
    case BillStep:
        // Going back from the bill step drops the entry unsaved.
        dropEntry();
        showList();
        break;
    case LateFeeStep:
        // The bill page's boxes still hold what was typed, so going back loses nothing.
        showPage(BillStep);
        m_nameEdit->setFocus();
        break;
    default: // the first and the last step have nowhere to go back to
        break;
    }
}

bool TPrivBillWizard::tenantNext()
{
    // An empty id is refused and the wizard stays on this step.
    if (m_tenantBox->tenantId().isEmpty()) {
        ShowMsgDlg(tr("Tenant ID could not be empty "), MsgKind::Information, MsgButtons::Ok);
        m_tenantBox->setFocus();
        return false;
    }
    // Fixed here: every later step uses m_tenantId, not the box.
    m_tenantId = m_tenantBox->tenantId();
    m_listHeading->setText(tr("Tenant ID : %1").arg(m_tenantId));
    loadBills();
    showList();
    return true;
}

void TPrivBillWizard::showList()
{
    // Next on the list closes the wizard, so it is named Finish there.
    setFinish(true);
    showPage(ListStep);
    m_list->setFocus();
}

void TPrivBillWizard::loadBills()
{
    // Cleared before the read, so a failed read shows an empty list and not the previous tenant's
    // bills.
    m_bills.clear();
    try {
        m_bills = PrivateBillsOf(m_dm.store(), m_tenantId);
    } catch (const StoreError& e) {
        Messages().showError(e.message());
    }
    // The rows are rebuilt in m_bills order, so a row number is an index into m_bills;
    // selectedBill relies on this.
    m_listModel->removeRows(0, m_listModel->rowCount());
    for (const PrivateBillRow& bill : m_bills) {
        QList<QStandardItem*> items;
        items << new QStandardItem(bill.BillID) << new QStandardItem(FormatMoney(bill.Amount))
              << new QStandardItem(QString::number(bill.DateDue)) << new QStandardItem(twoDecimals(bill.Latefee))
              << new QStandardItem(StoredWords::shown(YesNoText(bill.UsePct)))
              << new QStandardItem(StoredWords::shown(YesNoText(bill.OnceLF)));
        for (int c : {ColAmount, ColDateDue, ColLateFee})
            items[c]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_listModel->appendRow(items);
    }
    if (!m_bills.empty())
        m_list->selectRow(0);
}

int TPrivBillWizard::selectedBill() const
{
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return -1;
    const int row = rows.first().row();
    // A row past the end of m_bills counts as nothing selected.
    return row < int(m_bills.size()) ? row : -1;
}

void TPrivBillWizard::AddButtonClick()
{
    // A new bill starts with only its tenant set; every other field has its default.
    beginEntry(Mode::Add, PrivateBillRow{.TenantID = m_tenantId});
}

void TPrivBillWizard::EditButtonClick()
{
    const int row = selectedBill();
    if (row < 0)
        return;
    beginEntry(Mode::Edit, m_bills[row]);
}

void TPrivBillWizard::DeleteButtonClick()
{
    const int row = selectedBill();
    if (row < 0)
        return;
    // The name is copied because loadBills below replaces m_bills.
    const QString bill = m_bills[row].BillID;
    if (!AskDelete(tr("Are you sure you want to delete this private bill?"),
                   tr("%1 of tenant %2").arg(bill, m_tenantId)))
        return;
    Perform(m_dm, [&](Store& s) { Books::RemovePrivateBill(s, m_tenantId, bill); });
    loadBills();
    if (!m_bills.empty())
        m_list->selectRow(std::min(row, int(m_bills.size()) - 1));
}

void TPrivBillWizard::beginEntry(Mode mode, const PrivateBillRow& row)
{
    m_mode = mode;
    m_row = row;
    // The stored name of the bill being edited, so it is still found when the name is changed;
    // empty when adding.
    m_originalName = mode == Mode::Edit ? row.BillID : QString();

    m_nameEdit->setText(row.BillID);
    m_amountEdit->setAmount(row.Amount);
    // A new bill's day is left for the user to choose.
    m_dayBox->setCurrentIndex(-1);
    m_dayBox->setEditText(mode == Mode::Edit ? QString::number(row.DateDue) : QString());
    QStringList amounts;
    // Read only with the books open. Each change shows as "from MM/yyyy amount", or as the amount
    // alone when it has no start.
    if (mode == Mode::Edit && m_dm.isOpen())
        for (const RentChangeRow& change : RentHistory(m_dm.store(), m_tenantId, row.BillID))
            amounts << (change.xFrom.isValid()
                            ? tr("from %1 %2").arg(change.xFrom.toString("MM/yyyy"), FormatMoney(change.Amount))
                            : FormatMoney(change.Amount));
    m_history->setText(amounts.isEmpty() ? QString() : tr("Amounts: %1").arg(amounts.join(", ")));
    m_history->setVisible(!amounts.isEmpty());
    m_lateFeeEdit->setRate(row.Latefee);
    // Remembered so that enteredRow can tell whether the rate was changed.
    m_lateFeeShown = m_lateFeeEdit->text();
    m_usePct->setChecked(row.UsePct);
    m_onceLF->setChecked(row.OnceLF);
    m_graceBox->setValue(row.GraceDays);
    m_capEdit->setText(LateFeeCapText(row.LateFeeCap, row.CapPct, MoneyLocale()));

    setFinish(false);
    showPage(BillStep);
    m_nameEdit->setFocus();
    m_nameEdit->selectAll();
}

void TPrivBillWizard::dropEntry()
{
    m_mode = Mode::None;
    m_row = {};
    m_originalName.clear();
}

PrivateBillRow TPrivBillWizard::enteredRow() const
{
    // Starts from m_row, so fields without a box on these pages keep the values they came with.
    PrivateBillRow row = m_row;
    row.TenantID = m_tenantId;
    row.BillID = m_nameEdit->text().trimmed();
    row.Amount = m_amountEdit->amount(tr("Amount"));
    bool isNumber = false;
    const int day = m_dayBox->currentText().trimmed().toInt(&isNumber);
    // A text that is not a whole number, such as "" or "3x", becomes day 0.
    row.DateDue = isNumber ? day : 0;
    // A rate left as it was keeps the decimals the box does not show.
    row.Latefee = m_lateFeeEdit->text() == m_lateFeeShown ? m_row.Latefee : m_lateFeeEdit->rate(tr("Late Fee"));
    row.UsePct = m_usePct->isChecked();
    row.OnceLF = m_onceLF->isChecked();
    return row;
}

PrivateBillRow TPrivBillWizard::enteredRowWithLimits() const
{
    PrivateBillRow row = enteredRow();
    // Grace days and the cap are read only when the bill is stored, not by the bill page's check.
    row.GraceDays = m_graceBox->value();
    const LateFeeCapValue cap = ParseLateFeeCap(m_capEdit->text(), MoneyLocale());
    row.LateFeeCap = cap.LateFeeCap;
    row.CapPct = cap.CapPct;
    return row;
}

bool TPrivBillWizard::billNext()
{
    // Only a check of the bill page's fields, with the original name (empty when adding). Nothing
    // is stored until the late-fee step, and a refusal keeps the user on this page.
    if (!Perform(m_dm, [&](Store& s) { CheckPrivateBill(s, enteredRow(), m_originalName); }).done())
        return false;
    showPage(LateFeeStep);
    m_lateFeeEdit->setFocus();
    return true;
}

bool TPrivBillWizard::lateFeeNext()
{
    // Declared outside the try so that a store error can name the bill in its log line.
    PrivateBillRow row;
    QString notice;
    try {
        row = enteredRowWithLimits();
        Store& store = m_dm.store();
        // Adding stores the row as it is. A change may return a notice, which is shown after the
        // balances are announced.
        if (m_mode == Mode::Add)
            Books::AddPrivateBill(store, row);
        else
            notice = Books::ChangePrivateBill(store, m_tenantId, m_originalName, Books::PrivateBillChanges::of(row));
    } catch (const Refusal& e) {
        ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::Ok);
        return false;
    } catch (const StoreError& e) {
        // The store's own words under the notice, so the cause can be acted on.
        qWarning("Storing private bill %s of %s failed: %s", qPrintable(row.BillID), qPrintable(m_tenantId),
                 qPrintable(e.message()));
        ShowMsgDlg(tr("Saving Data was failed\n%1").arg(e.message()), MsgKind::Information, MsgButtons::Ok);
        return false;
    }
    // Posting and a carried-over amount change the balances.
    announceStored(m_dm);
    if (!notice.isEmpty())
        ShowMsgDlg(notice, MsgKind::Information, MsgButtons::Ok);

    // The entry is cleared so that the next bill starts fresh, and the done page asks whether to
    // go round again with Yes chosen.
    dropEntry();
    m_question->setText(tr("Do you want to add, edit or delete data again?"));
    m_yes->setChecked(true);
    setFinish(false);
    showPage(DoneStep);
    setBackVisible(false); // nothing to go back to: the bill is stored
    m_yes->setFocus();
    return true;
}
