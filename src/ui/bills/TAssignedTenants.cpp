/*
 * Builds the tenant box, three action buttons and a list read through ReadModel from
 * Lists::AssignedTenants. Each button runs one Books action through Perform on the store, then
 * rereads the list and emits assignmentsChanged when something changed. While the type is new, the
 * IDs added are recorded in m_added under the code that was current, so discardNew() can hand all
 * of them to DiscardNewBillTypes. stored() clears that record, and so does showing a type that is
 * already stored.
 */
#include "TAssignedTenants.h"

#include "app/ReadModel.h"
#include "app/TDM.h"
#include "app/actions/BillActions.h"
#include "ledger/bills/BillTypes.h"
#include "store/Store.h"
#include "store/StoreError.h"
#include "ui/shell/BusyCursor.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/Operation.h"
#include "ui/tenants/TTenantLookup.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

namespace {

// Auto-default is off so that focusing a button does not make it the Enter target, and the
// accessible name drops the '&' mnemonic marker and edge spaces, so " &Remove" becomes "Remove".
QPushButton* button(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setAccessibleName(QString(text).remove('&').trimmed());
    return b;
}

} // namespace

TAssignedTenants::TAssignedTenants(TDM& dm, const QStringList& captions, QWidget* parent) : QWidget(parent), m_dm(dm)
{
    setObjectName("AssignedTenants");
    // A list of its own, read whole: its scroll bar shows every assigned
    // tenant, and one ID a row reads quickly even for thousands.
    m_model = new ReadModel(Lists::AssignedTenants({}), this);
    m_model->setWholeList(true);
    m_model->setHeaderData(0, Qt::Horizontal, tr("Tenant ID"));
    // Read failures are reported through the data module's listFailed, not here.
    connect(m_model, &ReadModel::failed, &dm, &TDM::listFailed);

    m_tenant = new TTenantLookup(dm, true, this);
    m_tenant->setObjectName("TenantBox");
    m_tenant->setAccessibleName(tr("Tenant"));
    m_tenant->lineEdit()->setAccessibleName(tr("Tenant"));
    m_tenant->setFixedWidth(170);
    auto* caption = new QLabel(tr("Tenant"), this);
    caption->setBuddy(m_tenant);
    // A caption missing from `captions` leaves its button with empty text.
    m_add = button(captions.value(0), "AddButton", this);
    m_addAll = button(captions.value(1), "AddAllButton", this);
    m_remove = button(captions.value(2), "RemoveButton", this);
    m_list = new QListView(this);
    m_list->setObjectName("AssignedList");
    m_list->setAccessibleName(tr("Assigned Tenants"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setUniformItemSizes(true);
    m_list->setModel(m_model);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(m_tenant->withSearchButton(), 0, 1);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    buttons->addWidget(m_add);
    buttons->addWidget(m_addAll);
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    grid->addWidget(m_list, 1, 1);
    // The button column spans both grid rows, beside the box and the list.
    grid->addLayout(buttons, 0, 2, 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);

    setTabOrder(m_tenant, m_tenant->searchButton());
    setTabOrder(m_tenant->searchButton(), m_list);
    setTabOrder(m_list, m_add);
    setTabOrder(m_add, m_addAll);
    setTabOrder(m_addAll, m_remove);

    connect(m_add, &QPushButton::clicked, this, &TAssignedTenants::AddButtonClick);
    connect(m_addAll, &QPushButton::clicked, this, &TAssignedTenants::AddAllButtonClick);
    connect(m_remove, &QPushButton::clicked, this, &TAssignedTenants::RemoveButtonClick);
    // Both the box and its line edit are filtered, since either can hold focus when Enter is
    // pressed.
    m_tenant->installEventFilter(this);
    m_tenant->lineEdit()->installEventFilter(this);
}

bool TAssignedTenants::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_tenant || watched == m_tenant->lineEdit()) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter with a blank ID is not consumed, so it still reaches the window's default button.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !m_tenant->tenantId().trimmed().isEmpty()) {
            AddButtonClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* TAssignedTenants::lastInTabOrder() const
{
    return m_remove;
}

void TAssignedTenants::showBillType(const QString& code, bool isNew)
{
    m_code = code;
    m_isNew = isNew;
    // A new type keeps m_added, so additions made under an earlier code survive a change of code
    // until discardNew() or stored().
    if (!isNew)
        m_added.clear();
    m_model->setList(Lists::AssignedTenants(code));
    reread();
}

void TAssignedTenants::reread()
{
    // With the books closed, the list is not read.
    if (!m_dm.isOpen())
        return;
    try {
        m_model->reread(m_dm.store().database());
    } catch (const StoreError&) {
        // told through the data module (failed)
    }
}

void TAssignedTenants::stored()
{
    m_isNew = false;
    m_added.clear();
}

void TAssignedTenants::noteAdded(const std::vector<QString>& ids)
{
    if (!m_isNew)
        return;
    // Additions are filed under the code current at the time they were made.
    std::vector<QString>& added = m_added[m_code];
    added.insert(added.end(), ids.begin(), ids.end());
}

bool TAssignedTenants::discardNew()
{
    std::map<QString, std::vector<QString>> added;
    // m_added is emptied before the store is asked, whatever the outcome of the discard.
    added.swap(m_added);
    m_isNew = false;
    if (added.empty())
        return true;
    // false when Perform reports the store failed.
    return Perform(m_dm, [&](Store& store) { Books::DiscardNewBillTypes(store, added); }).done();
}

Books::TypeState TAssignedTenants::typeState() const
{
    return m_isNew ? Books::TypeState::BeingEntered : Books::TypeState::Stored;
}

bool TAssignedTenants::hasCode() const
{
    // Assignments of a type without a code would belong to no type.
    if (!m_code.trimmed().isEmpty())
        return true;
    ShowMsgDlg(tr("Bill ID CANNOT BE BLANK"), MsgKind::Information, MsgButtons::Ok);
    return false;
}

void TAssignedTenants::AddButtonClick()
{
    if (!hasCode())
        return;
    const QString text = m_tenant->tenantId();
    std::vector<QString> added;
    const bool done = Perform(m_dm, [&](Store& store) {
                          added = Books::AssignTenants(store, m_code, {text}, typeState());
                      }).done();
    // On failure the typed ID is kept and focus goes back to the box so it can be corrected.
    if (!done) {
        m_tenant->setFocus();
        return;
    }
    // The box is cleared on success even when nothing new was added.
    m_tenant->setTenantId({});
    if (added.empty())
        return; // already assigned, or nothing typed
    noteAdded(added);
    reread();
    emit assignmentsChanged();
}

void TAssignedTenants::AddAllButtonClick()
{
    if (!hasCode())
        return;
    std::vector<QString> ids;
    {
        BusyCursor busy;
        // The busy cursor ends with this block, before the list is reread.
        if (!Perform(m_dm, [&](Store& store) { ids = Books::AssignAllTenants(store, m_code, typeState()); }).done())
            return;
    }
    if (ids.empty())
        return;
    noteAdded(ids);
    reread();
    emit assignmentsChanged();
}

void TAssignedTenants::RemoveButtonClick()
{
    const QModelIndex current = m_list->currentIndex();
    // Nothing happens unless a row is selected.
    if (m_model->rowCount() == 0 || !current.isValid())
        return;
    const int row = current.row();
    const QString id = m_model->value(row, "TenantID").toString();
    if (!Perform(m_dm, [&](Store& store) { Books::UnassignTenant(store, m_code, id, typeState()); }).done())
        return;
    // The ID is also dropped from the record of new additions, so discardNew() does not try to
    // remove it again.
    if (auto it = m_added.find(m_code); it != m_added.end())
        it->second.erase(std::remove(it->second.begin(), it->second.end(), id), it->second.end());
    reread();
    if (m_model->rowCount() > 0)
        m_list->setCurrentIndex(m_model->index(std::min(row, m_model->rowCount() - 1), 0));
    emit assignmentsChanged();
}
