/*
 * Edits one bill issuer row in a window with three states: Browse for a row as loaded, New for a
 * row not yet stored, and Edit for a stored row being changed. showIssuer and startNewRow load
 * m_loaded and the boxes while m_filling is set, so their own text changes never call beginChange.
 * After that, typing, ticking or a different name moves Browse to New or Edit. OK saves the
 * entered row, with its old name and ticked bill codes, through Perform. Cancel restores m_loaded
 * or an empty row. m_fields pairs each BillIssuerRow member with its line edit, so loading and
 * reading share one loop.
 */
#include "TBillIssuerForm.h"

#include "BookForms.h"
#include "app/TDM.h"
#include "app/actions/BookKeepingActions.h"
#include "ui/shell/LeaveWatch.h"
#include "ui/shell/Operation.h"
#include "ui/shell/TRoleButton.h"
#include "ui/shell/TextBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TBillIssuerForm::TBillIssuerForm(TDM& dm, QWidget* parent) : TForm(tr("Bill Issuer"), parent), m_dm(dm)
{
    setObjectName("BillIssuerForm");
    QWidget* body = this->body();

    m_name = new QComboBox(body);
    m_name->setObjectName("CompanyNameBox");
    m_name->setEditable(true);
    // NoInsert keeps a typed name out of the drop-down, so the list holds only the names read by
    // fillNames.
    m_name->setInsertPolicy(QComboBox::NoInsert);
    m_name->setAccessibleName(tr("Company Name"));
    m_name->lineEdit()->setAccessibleName(tr("Company Name"));
    m_note = new QLabel(body);
    m_note->setObjectName("StateNote");
    m_note->setStyleSheet("font-weight: bold;");
    m_note->setMinimumWidth(40);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(10);
    fields->setVerticalSpacing(6);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);
    // Each caption gets its box as buddy, so its mnemonic moves focus to that box; it goes into
    // the grid at the given row and column.
    auto label = [&](const QString& text, QWidget* buddy, int row, int column) {
        auto* caption = new QLabel(text, body);
        caption->setBuddy(buddy);
        fields->addWidget(caption, row, column);
    };
    label(tr("Company Name"), m_name, 0, 0);
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(10);
    nameRow->addWidget(m_name, 1);
    nameRow->addWidget(m_note);
    // The name and its state note span columns 1 to 3, the same width as the full-width boxes
    // below.
    fields->addLayout(nameRow, 0, 1, 1, 3);

    // The boxes in the window's order: left column, then right column.
    struct Box
    {
        // showIssuer and enteredRow read and write the row's field through this pointer, so adding
        // a box here is enough to load and save it.
        QString BillIssuerRow::*member;
        const char* caption;
        const char* name;
        int row, column, span;
    };
    // Boxes in column 0 span 3 columns. City/State and Phone/Fax share a row, with the second
    // caption in column 2 and its edit in column 3; for example State puts its label at (3,2) and
    // its edit at (3,3).
    const Box boxes[] = {
        {&BillIssuerRow::Address1, QT_TR_NOOP("Address 1"), "Address1Edit", 1, 0, 3},
        {&BillIssuerRow::Address2, QT_TR_NOOP("Address 2"), "Address2Edit", 2, 0, 3},
        {&BillIssuerRow::City, QT_TR_NOOP("City"), "CityEdit", 3, 0, 1},
        {&BillIssuerRow::State, QT_TR_NOOP("State"), "StateEdit", 3, 2, 1},
        {&BillIssuerRow::Zip, QT_TR_NOOP("Zip"), "ZipEdit", 4, 0, 1},
        {&BillIssuerRow::ContactPerson, QT_TR_NOOP("Contact Person"), "ContactPersonEdit", 5, 0, 3},
        {&BillIssuerRow::Email, QT_TR_NOOP("Email "), "EmailEdit", 6, 0, 3},
        {&BillIssuerRow::Phone, QT_TR_NOOP("Phone "), "PhoneEdit", 7, 0, 1},
        {&BillIssuerRow::Fax, QT_TR_NOOP("Fax"), "FaxEdit", 7, 2, 1},
        {&BillIssuerRow::URL, "URL", "URLEdit", 8, 0, 3},
    };
    for (const Box& b : boxes) {
        auto* edit = new QLineEdit(body);
        edit->setObjectName(b.name);
        // Captions such as "Email " end in a space; it is trimmed for the accessible name and the
        // column limit's caption but kept on the visible label.
        edit->setAccessibleName(tr(b.caption).trimmed());
        // Dropping the last four characters of the object name gives the column name, for example
        // "Address1Edit" becomes "Address1".
        LimitToColumn(edit, "BillIssuer", QString(b.name).chopped(4), tr(b.caption).trimmed());
        label(tr(b.caption), edit, b.row, b.column);
        fields->addWidget(edit, b.row, b.column + 1, 1, b.span);
        // textEdited fires only for typing, not for setText, so loading a row never starts a
        // change.
        connect(edit, &QLineEdit::textEdited, this, &TBillIssuerForm::beginChange);
        m_fields.emplace_back(b.member, edit);
    }

    m_bills = new QListWidget(body);
    m_bills->setObjectName("IssuedBillsList");
    m_bills->setAccessibleName(tr("Bills it sends"));
    m_bills->setMaximumHeight(96);
    label(tr("Bills it sends"), m_bills, 9, 0);
    fields->addWidget(m_bills, 9, 1, 1, 3);
    // itemChanged also fires while fillBills builds and checks the items, so the m_filling guard
    // keeps a refill from counting as a change.
    connect(m_bills, &QListWidget::itemChanged, this, [this] {
        if (!m_filling)
            beginChange();
    });

    m_ok = new QPushButton(tr("&OK"), body);
    m_ok->setObjectName("OKButton");
    m_closeCancel = new TRoleButton(tr("Close"), body);
    m_closeCancel->setObjectName("CloseCancelButton");
    LayOutBookForm(body, fields, {m_ok, m_closeCancel});

    // Tab follows the layout: the name, the boxes row by row, the buttons.
    QWidget* previous = m_name;
    // m_fields follows the boxes array, so Tab runs through the boxes in that array's order.
    for (const auto& field : m_fields) {
        setTabOrder(previous, field.second);
        previous = field.second;
    }
    setTabOrder(previous, m_bills);
    setTabOrder(m_bills, m_ok);
    setTabOrder(m_ok, m_closeCancel);

    // Leaving the name box and picking an entry both resolve the typed name the same way.
    WhenLeft(m_name, [this] { SelectIssuerByName(); });
    connect(m_name, &QComboBox::activated, this, [this] { SelectIssuerByName(); });
    // setEditText also fires editTextChanged, hence the m_filling guard. Only a name that differs
    // from the loaded one starts a change, and only from Browse.
    connect(m_name, &QComboBox::editTextChanged, this, [this] {
        if (!m_filling && m_state == State::Browse && m_name->currentText() != m_loaded.CompanyName)
            beginChange();
    });
    connect(m_ok, &QPushButton::clicked, this, &TBillIssuerForm::OKButtonClick);
    connect(m_closeCancel, &QPushButton::clicked, this, &TBillIssuerForm::CloseCancelButtonClick);

    // The combo is filled first; startNewRow then sets an empty name and the New state.
    fillNames();
    startNewRow();
    resize(520, sizeHint().height());
}

void TBillIssuerForm::openIssuer(const QString& name)
{
    // A name not in the book leaves the form on whatever row it already shows.
    if (const std::optional<BillIssuerRow> row = FindBillIssuer(m_dm.store(), name))
        showIssuer(*row);
}

void TBillIssuerForm::SelectIssuerByName()
{
    const QString name = m_name->currentText().trimmed();
    // An empty name or closed books count as not found, without a lookup.
    const std::optional<BillIssuerRow> stored = name.isEmpty() || !m_dm.isOpen() ? std::nullopt
                                                                                 : FindBillIssuer(m_dm.store(), name);
    if (!stored) {
        // In New the typed name stays and the boxes keep their text. From Browse or Edit, an
        // unknown name starts an empty row under that name, and the shown company's boxes are
        // cleared.
        if (m_state == State::New || name.isEmpty())
            return; // a new row keeps the name as typed
        startNewRow(name);
        return;
    }
    // The company already on screen keeps what was typed into its boxes.
    if (m_state != State::New && stored->CompanyName == m_loaded.CompanyName) {
        if (m_name->currentText() != stored->CompanyName)
            m_name->setEditText(stored->CompanyName);
        if (m_state == State::Browse)
            setState(State::Edit);
        return;
    }
    // showIssuer ends in Browse, so Edit is set after it: a picked company is ready to change at
    // once.
    showIssuer(*stored);
    setState(State::Edit);
}

void TBillIssuerForm::OKButtonClick()
{
    // In Browse there is nothing entered, so OK only closes.
    if (m_state != State::Browse) {
        const BillIssuerRow row = enteredRow();
        // The stored name lets the save find the old row when the company is renamed; it is empty
        // for a new row.
        const QString storedName = m_state == State::Edit ? m_loaded.CompanyName : QString();
        const std::vector<QString> bills = tickedBills();
        // When Perform does not report done, the window stays open and the state is unchanged.
        if (!Perform(m_dm, [&](Store& store) { Books::SaveBillIssuer(store, row, storedName, bills); }).done())
            return; // the row stays open as entered
    }
    accept();
}

void TBillIssuerForm::CloseCancelButtonClick()
{
    // Only in Browse does the button close the window; otherwise it cancels and the window stays
    // open.
    if (m_state == State::Browse) {
        reject();
        return;
    }
    // Cancel: the company shown before comes back as stored; a new row is dropped.
    if (!m_loaded.CompanyName.isEmpty())
        showIssuer(m_loaded);
    else
        startNewRow();
    setState(State::Browse);
}

void TBillIssuerForm::startNewRow(const QString& name)
{
    // An empty m_loaded marks the row as new for beginChange, Cancel and fillBills.
    m_loaded = BillIssuerRow{};
    // The guard stops setEditText's editTextChanged from calling beginChange.
    m_filling = true;
    m_name->setEditText(name);
    for (const auto& [member, edit] : m_fields)
        edit->clear();
    m_filling = false;
    // m_loaded is already empty here, so fillBills ticks no type.
    fillBills();
    setState(State::New);
}

void TBillIssuerForm::showIssuer(const BillIssuerRow& row)
{
    // m_loaded is set before fillBills, which ticks by its company name.
    m_loaded = row;
    m_filling = true;
    m_name->setEditText(row.CompanyName);
    for (const auto& [member, edit] : m_fields)
        edit->setText(row.*member);
    m_filling = false;
    fillBills();
    setState(State::Browse);
}

void TBillIssuerForm::beginChange()
{
    if (m_state == State::Browse)
        setState(m_loaded.CompanyName.isEmpty() ? State::New : State::Edit);
}

void TBillIssuerForm::setState(State state)
{
    m_state = state;
    // The note is empty in Browse.
    m_note->setText(state == State::New ? tr("New") : state == State::Edit ? tr("Edit") : "");
    m_closeCancel->setRole(state == State::Browse ? tr("Close") : tr("&Cancel"));
    m_closeCancel->setAccessibleName(state == State::Browse ? tr("Close") : tr("Cancel"));
}

BillIssuerRow TBillIssuerForm::enteredRow() const
{
    BillIssuerRow row;
    // The name is taken as typed, not trimmed.
    row.CompanyName = m_name->currentText();
    for (const auto& [member, edit] : m_fields)
        row.*member = edit->text();
    return row;
}

void TBillIssuerForm::fillNames()
{
    m_filling = true;
    // Clearing the combo also clears its edit text, so the typed text is saved here and put back
    // afterwards.
    const QString text = m_name->currentText();
    m_name->clear();
    if (m_dm.isOpen())
        for (const BillIssuerRow& row : BillIssuers(m_dm.store()))
            m_name->addItem(row.CompanyName);
    m_name->setEditText(text);
    m_filling = false;
}

void TBillIssuerForm::fillBills()
{
    m_filling = true;
    m_bills->clear();
    if (m_dm.isOpen())
        for (const auto& [code, company] : BillTypeIssuers(m_dm.store())) {
            // The empty-name check keeps types that no company sends (empty company) unticked on a
            // new row, where empty would otherwise equal empty.
            const bool mine = !m_loaded.CompanyName.isEmpty() && company == m_loaded.CompanyName;
            auto* item = new QListWidgetItem(
                mine || company.isEmpty() ? code : tr("%1 (sent by %2)").arg(code, company), m_bills);
            // The code itself is stored in UserRole because the visible text may carry the sender.
            item->setData(Qt::UserRole, code);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(mine ? Qt::Checked : Qt::Unchecked);
        }
    m_filling = false;
}

std::vector<QString> TBillIssuerForm::tickedBills() const
{
    std::vector<QString> codes;
    // Every checked item counts, including a type that another company sent before, in list order.
    for (int i = 0; i < m_bills->count(); ++i)
        if (m_bills->item(i)->checkState() == Qt::Checked)
            codes.push_back(m_bills->item(i)->data(Qt::UserRole).toString());
    return codes;
}
