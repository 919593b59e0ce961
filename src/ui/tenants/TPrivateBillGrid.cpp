/*
 * Edits a tenant's private bills in place, one table row per bill, over TPrivateBillModel.
 * BillDelegate supplies the cell editors; its Enter key commits the cell and then, through a
 * queued call, moves on with moveToNextCell. A row is pending once a value in it has changed, or
 * while it is a freshly started, untouched row. Leaving it (a new current row, focus going
 * elsewhere in the window, or starting a row) runs commitRow: for a stored tenant this writes
 * through the ledger's Books calls inside Perform, and for a new tenant it only checks the row
 * against the other kept rows. m_dropping keeps currentChanged from treating a removed line as a
 * row being left.
 */
#include "TPrivateBillGrid.h"

#include "app/TDM.h"
#include "app/actions/TenantActions.h"
#include "ledger/common/Refusal.h"
#include "store/StoreError.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/MoneyEdit.h"
#include "ui/shell/Operation.h"
#include "ui/shell/TBandedHeader.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <cmath>

namespace {

using Column = TPrivateBillModel::Column;

// The editors of the cells; Enter closes the editor and moves on.
class BillDelegate : public QStyledItemDelegate
{
public:
    // advance runs after Enter has closed an editor; the grid passes one that queues
    // moveToNextCell, so the move runs after the commit and close have been handled.
    BillDelegate(TPrivateBillGrid* grid, std::function<void()> advance) :
        QStyledItemDelegate(grid), m_advance(std::move(advance))
    {}

    // One editor for each of the name, amount, late fee and day columns; any other column gets
    // none.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        switch (index.column()) {
        case Column::Bill: return new QLineEdit(parent); // a name too long is refused by the ledger
        case Column::Amount: return moneyCell(new MoneyEdit("AmountCell", parent));
        // A late fee may be a percentage with its decimals, checked when stored.
        case Column::LateFee: return moneyCell(new MoneyEdit("LateFeeCell", parent, MoneyEdit::Kind::Rate));
        case Column::DateDue: {
            auto* days = new QComboBox(parent);
            days->setEditable(true); // chosen from the list, or typed
            days->setInsertPolicy(QComboBox::NoInsert);
            // The list offers days 1 to 28; typed text is held by the validator to whole numbers
            // from 0 to 99.
            for (int day = 1; day <= 28; ++day)
                days->addItem(QString::number(day));
            days->lineEdit()->setValidator(new QIntValidator(0, 99, days));
            return days;
        }
        }
        return nullptr;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QVariant value = index.data(Qt::EditRole);
        // The amount is rounded to whole cents with Money::nearest before it is shown, while the
        // late fee goes in as a rate with its decimals kept. A day of 0, which is a fresh row's
        // unset day, shows as an empty box.
        if (auto* money = qobject_cast<MoneyEdit*>(editor))
            index.column() == Column::Amount ? money->setAmount(Money::nearest(value.toDouble()))
                                             : money->setRate(value.toDouble());
        else if (auto* days = qobject_cast<QComboBox*>(editor))
            days->setEditText(value.toInt() > 0 ? value.toString() : QString());
        else if (auto* edit = qobject_cast<QLineEdit*>(editor))
            edit->setText(value.toString());
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* money = qobject_cast<MoneyEdit*>(editor)) {
            // A text that is no amount leaves the cell as it was, and says why.
            const QString caption = index.column() == Column::Amount ? TPrivateBillGrid::tr("Amount")
                                                                     : TPrivateBillGrid::tr("Late Fee");
            // amount(caption) and rate(caption) throw Refusal when the text is no amount; the
            // caption names the field in that message.
            try {
                model->setData(
                    index, index.column() == Column::Amount ? money->amount(caption).toDouble() : money->rate(caption));
            } catch (const Refusal& e) {
                // The message is queued so the dialog opens after the view has finished closing
                // the editor, not in the middle of it.
                QMetaObject::invokeMethod(
                    model, [message = e.message()] { ShowMsgDlg(message, MsgKind::Information, MsgButtons::Ok); },
                    Qt::QueuedConnection);
            }
        } else if (auto* days = qobject_cast<QComboBox*>(editor)) {
            // Text that is no number becomes 0 through toInt, the same unset day a fresh row
            // starts with, which the cell then shows as empty.
            model->setData(index, days->currentText().toInt());
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            model->setData(index, edit->text());
        }
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Enter is handled here before the editor sees it: the value is committed, the editor
        // closed with NoHint, and the current cell moved on. Returning true keeps the key from
        // also reaching the view's keyPressEvent.
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                auto* editor = qobject_cast<QWidget*>(object);
                emit commitData(editor);
                emit closeEditor(editor, NoHint);
                m_advance();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    // As wide as its cell.
    static QWidget* moneyCell(MoneyEdit* edit)
    {
        // The limits are cleared so the editor takes the cell's width rather than any width of its
        // own.
        edit->setMinimumWidth(0);
        edit->setMaximumWidth(QWIDGETSIZE_MAX);
        return edit;
    }

    std::function<void()> m_advance;
};

} // namespace

TPrivateBillGrid::TPrivateBillGrid(TDM& dm, QWidget* parent) :
    QTableView(parent), m_dm(dm), m_model(new TPrivateBillModel(this)), m_menu(new QMenu(this))
{
    setObjectName("PrivateBillGrid");
    setToolTip(tr("Right Click to see menu"));
    auto* header = new TBandedHeader(this);
    setHorizontalHeader(header);
    setModel(m_model);
    // One band captioned Late Fee spans the LateFee through UsePct columns, which is why the model
    // captions the LateFee column only "Amount".
    header->addBand(Column::LateFee, Column::UsePct, tr("Late Fee"));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Besides a double click or the platform edit key, clicking a selected cell or typing any key
    // opens the editor.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setItemDelegate(new BillDelegate(this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { moveToNextCell(); }, Qt::QueuedConnection);
    }));
    // The bill's name takes what is left; the other columns fit their captions.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(Column::Bill, QHeaderView::Stretch);
    setColumnWidth(Column::Amount, 90);
    setColumnWidth(Column::DateDue, 72);
    setColumnWidth(Column::LateFee, 80);
    setColumnWidth(Column::UsePct, 56);
    setColumnWidth(Column::PerMonth, 76);

    QAction* edit = m_menu->addAction(tr("Edit"), this, [this] { editCurrentRow(); });
    edit->setObjectName("EditAction");
    QAction* remove = m_menu->addAction(tr("Delete"), this, [this] { deleteCurrentRow(false); });
    remove->setObjectName("DeleteAction");

    // Watching focus across the whole application lets a pending row be committed when focus
    // leaves the grid for another widget in the same window; see focusMovedAway.
    connect(qApp, &QApplication::focusChanged, this, &TPrivateBillGrid::focusMovedAway);
}

// Replaces every line with the tenant's stored bills. Each one is marked Stored, with storedName
// set to its BillID, so a later rename or delete can find it by the name it was stored under. When
// no store is open, the grid is left empty.
void TPrivateBillGrid::showStoredTenant(const QString& tenantId)
{
    m_tenantId = tenantId;
    m_inMemory = false;
    std::vector<TPrivateBillModel::Line> lines;
    if (m_dm.isOpen())
        for (const PrivateBillRow& bill : PrivateBillsOf(m_dm.store(), tenantId))
            lines.push_back({bill, TPrivateBillModel::Origin::Stored, bill.BillID, false});
    m_model->setLines(std::move(lines));
}

void TPrivateBillGrid::showNewTenant(const QString& tenantId)
{
    m_tenantId = tenantId;
    m_inMemory = true;
    m_model->setLines({});
}

// For a stored tenant the ID stays the one shown, so typing into the ID box does not change which
// tenant the writes go to.
void TPrivateBillGrid::setTenantId(const QString& tenantId)
{
    if (m_inMemory)
        m_tenantId = tenantId;
}

// Only Kept lines are returned; a fresh or changed row that has not been committed is left out, so
// the row being typed must be committed first.
std::vector<PrivateBillRow> TPrivateBillGrid::keptBills() const
{
    std::vector<PrivateBillRow> kept;
    for (const TPrivateBillModel::Line& line : m_model->lines())
        if (line.origin == TPrivateBillModel::Origin::Kept)
            kept.push_back(line.bill);
    return kept;
}

int TPrivateBillGrid::pendingRow() const
{
    // Rows are committed as they are left, so at most one is pending.
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->line(row).changed || m_model->isUntouched(row))
            return row;
    return -1;
}

bool TPrivateBillGrid::commitPending()
{
    // An open editor is committed first so its text reaches the model and can mark the row
    // changed. When no row is pending, this returns true.
    if (state() == QAbstractItemView::EditingState)
        if (QWidget* editor = indexWidget(currentIndex()))
            commitData(editor);
    const int row = pendingRow();
    return row < 0 || commitRow(row);
}

// Returns true when nothing needs writing: an untouched fresh row is dropped, and an unchanged
// line is left alone. The tenant ID is set from the grid at commit time, so the row carries an ID
// typed after the row was begun.
bool TPrivateBillGrid::commitRow(int row)
{
    using Origin = TPrivateBillModel::Origin;
    TPrivateBillModel::Line line = m_model->line(row);
    if (m_model->isUntouched(row)) { // a row started and left empty is dropped
        dropLine(row);
        return true;
    }
    if (!line.changed)
        return true;
    line.bill.TenantID = m_tenantId;

    // For a new tenant the row is only checked, against every other Kept row with itself left out;
    // nothing is written, and a refusal returns false with the row still pending.
    if (m_inMemory) {
        std::vector<PrivateBillRow> others;
        for (int r = 0; r < m_model->rowCount(); ++r)
            if (r != row && m_model->line(r).origin == Origin::Kept)
                others.push_back(m_model->line(r).bill);
        if (!Perform(m_dm, [&](Store& store) { CheckKeptPrivateBill(store, line.bill, others); }).done())
            return false;
        line.origin = Origin::Kept;
    } else {
        QString notice;
        // A new bill is posted for this month as it is stored.
        const bool written = line.origin == Origin::Fresh
            ? Perform(m_dm, [&](Store& store) { Books::AddPrivateBill(store, line.bill); }).done()
            : Perform(m_dm, [&](Store& store) {
                  // A Stored row is changed by the name it was stored under, because its BillID
                  // may have been edited in the cell. A notice returned by the ledger is shown
                  // once the write has succeeded.
                  notice = Books::ChangePrivateBill(store, m_tenantId, line.storedName,
                                                    Books::PrivateBillChanges::of(line.bill));
              }).done();
        if (!written)
            return false;
        if (!notice.isEmpty())
            ShowMsgDlg(notice, MsgKind::Information, MsgButtons::Ok);
        // From here on the row counts as stored under its current name, so a second change or a
        // delete finds it.
        line.origin = Origin::Stored;
        line.storedName = line.bill.BillID;
    }
    // Clearing changed ends the pending state; setLine then redraws the whole row.
    line.changed = false;
    m_model->setLine(row, line);
    return true;
}

void TPrivateBillGrid::revertPending()
{
    // A Fresh row is removed whether or not anything was typed into it. A Stored row takes the
    // store's values back; if the store no longer has it, the typed values stay but the row stops
    // being pending.
    const int row = pendingRow();
    if (row < 0)
        return;
    TPrivateBillModel::Line line = m_model->line(row);
    if (line.origin == TPrivateBillModel::Origin::Fresh) {
        dropLine(row);
        return;
    }
    if (line.origin == TPrivateBillModel::Origin::Stored) {
        if (const auto stored = FindPrivateBill(m_dm.store(), m_tenantId, line.storedName))
            line.bill = *stored;
    } else {
        return; // a kept row's former values are not kept; it stays as typed
    }
    line.changed = false;
    m_model->setLine(row, line);
}

void TPrivateBillGrid::startNewRow()
{
    // An open editor is committed and closed first, so its text counts toward the pending row.
    if (state() == QAbstractItemView::EditingState)
        if (QWidget* editor = indexWidget(currentIndex())) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    const int last = m_model->rowCount() - 1;
    // When the last row is already an untouched new row, the cursor just goes there, so pressing
    // Insert again does not stack up empty rows.
    if (last >= 0 && m_model->isUntouched(last)) { // already on a new row
        setCurrentIndex(m_model->index(last, Column::Bill));
        return;
    }
    // The pending row has to commit before a row is added; if it is refused, the cursor stays
    // where it was.
    if (!commitPending())
        return;
    const int row = m_model->appendFresh(m_tenantId);
    setCurrentIndex(m_model->index(row, Column::Bill));
}

void TPrivateBillGrid::deleteCurrentRow(bool ask)
{
    const int row = currentIndex().row();
    if (row < 0)
        return;
    if (ask && ShowMsgDlg(tr("Delete record?"), MsgKind::Confirmation, MsgButtons::YesNo) != mrYes)
        return;
    const TPrivateBillModel::Line line = m_model->line(row);
    // Only a Stored row is removed from the store; Fresh and Kept rows are simply dropped from the
    // model. If the removal fails, the row stays.
    if (line.origin == TPrivateBillModel::Origin::Stored
        && !Perform(m_dm, [&](Store& store) { Books::RemovePrivateBill(store, m_tenantId, line.storedName); }).done())
        return;
    dropLine(row);
}

void TPrivateBillGrid::editCurrentRow()
{
    QModelIndex index = currentIndex();
    if (!index.isValid())
        return;
    // The check columns take no editor, so editing from one of them opens the row's Bill cell
    // instead.
    if (!(m_model->flags(index) & Qt::ItemIsEditable))
        index = m_model->index(index.row(), Column::Bill);
    setCurrentIndex(index);
    edit(index);
}

void TPrivateBillGrid::moveToNextCell()
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return;
    // Cells run left to right, then on to the next row's Bill cell. From the last cell of the last
    // row a new row is started, which first commits the pending one.
    if (index.column() + 1 < TPrivateBillModel::ColumnCount)
        setCurrentIndex(m_model->index(index.row(), index.column() + 1));
    else if (index.row() + 1 < m_model->rowCount())
        setCurrentIndex(m_model->index(index.row() + 1, Column::Bill));
    else
        startNewRow(); // below the last row
}

void TPrivateBillGrid::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    // Enter reaches this point only when no editor is open, because an open editor's Enter is
    // handled by the delegate.
    case Qt::Key_Enter: moveToNextCell(); return;
    case Qt::Key_Insert: startNewRow(); return;
    case Qt::Key_Down:
        // With no rows, the current row is -1 and rowCount() - 1 is also -1, so Down starts the
        // first row.
        if (currentIndex().row() == m_model->rowCount() - 1) {
            startNewRow();
            return;
        }
        break;
    case Qt::Key_Delete:
        if (ctrl) {
            deleteCurrentRow(true);
            return;
        }
        break;
    case Qt::Key_Escape:
        // Escape reverts only when a row is pending; otherwise the view handles it as usual.
        if (pendingRow() >= 0) {
            revertPending();
            return;
        }
        break;
    }
    QTableView::keyPressEvent(event);
}

void TPrivateBillGrid::contextMenuEvent(QContextMenuEvent* event)
{
    m_menu->popup(event->globalPos());
}

void TPrivateBillGrid::dropLine(int row)
{
    // Removing the current row moves the current index; that is no leaving.
    const QScopedValueRollback<bool> dropping(m_dropping, true);
    // QScopedValueRollback puts m_dropping back to its previous value when the function returns.
    m_model->removeLine(row);
}

void TPrivateBillGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // A commit happens only when the current cell moves to another row and the row being left is
    // the pending one. Moving within a row, or a move caused by dropLine, commits nothing.
    if (m_dropping || !previous.isValid() || current.row() == previous.row() || previous.row() != pendingRow())
        return;
    const int before = previous.row();
    const int column = previous.column();
    // The move back is queued so it runs after the current change of cell has finished.
    if (!commitRow(before)) {
        // The refused row stays current, as typed.
        QMetaObject::invokeMethod(
            this, [this, before, column] { setCurrentIndex(m_model->index(before, column)); }, Qt::QueuedConnection);
    }
}

void TPrivateBillGrid::focusMovedAway(QWidget* from, QWidget* to)
{
    // inGrid counts the grid itself and any of its children, such as an open cell editor.
    const auto inGrid = [this](QWidget* w) { return w && (w == this || isAncestorOf(w)); };
    // Going elsewhere in the same window leaves the row; a message or a popup does not.
    if (!inGrid(from) || !to || inGrid(to) || to->window() != window() || pendingRow() < 0)
        return;
    // The commit, which may show a message, is queued so it runs after the focus change has
    // finished.
    QMetaObject::invokeMethod(
        this, [this] { commitPending(); }, Qt::QueuedConnection);
}
