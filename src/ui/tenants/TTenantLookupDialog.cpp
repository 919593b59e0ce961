/*
 * A modal search over the tenants: each change of the search text runs SearchTenants on the store,
 * replaces the whole found list and selects its first row. showTenant runs the search for an empty
 * text and then selects the row with a given ID; chosenId reads the ID of the list's current row
 * once the dialog is accepted. The search box keeps the focus while Up, Down, Page Up and Page
 * Down are passed on to the list. OK or a double-click accepts.
 */
#include "TTenantLookupDialog.h"

#include "app/TDM.h"
#include "ledger/tenants/TenantSearch.h"
#include "store/StoreError.h"
#include "ui/shell/DialogButtons.h"
#include "ui/shell/MessageService.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// The tenants found, read-only; replaced as a whole at each search, so even
// the whole register shows at once.
class FoundTenants : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<TenantListRow> rows)
    {
        // A reset instead of row inserts: the view re-reads everything, and no index into the old
        // rows survives.
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    // No bounds check: callers pass only row numbers below rowCount().
    const TenantListRow& row(int i) const { return m_rows[size_t(i)]; }

    // A flat table: a valid parent has no children.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        const TenantListRow& r = row(index.row());
        // Only three columns exist, so any column after the first two shows the last name.
        return index.column() == 0 ? r.ID : index.column() == 1 ? r.FirstName : r.LastName;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        // value() returns an empty string for a section past the third.
        return QStringList{TTenantLookupDialog::tr("ID"), TTenantLookupDialog::tr("First Name"),
                           TTenantLookupDialog::tr("Last Name")}
            .value(section);
    }

private:
    std::vector<TenantListRow> m_rows;
};

} // namespace

TTenantLookupDialog::TTenantLookupDialog(TDM& dm, QWidget* parent) : TForm(tr("Lookup"), parent), m_dm(dm)
{
    setObjectName("TenantLookupDialog");
    setModal(true);

    auto* caption = new QLabel(tr("Search For"), body());
    m_search = new QLineEdit(body());
    m_search->setObjectName("SearchEdit");
    m_search->setMaxLength(25);
    m_search->setClearButtonEnabled(true);
    caption->setBuddy(m_search);
    // The filter lets arrow and page keys typed in the search box move the list.
    m_search->installEventFilter(this);

    m_rows = new FoundTenants(this);
    m_list = new QTableView(body());
    m_list->setObjectName("LookupList");
    m_list->setAccessibleName(tr("Tenants found"));
    m_list->setModel(m_rows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setWordWrap(false);
    m_list->verticalHeader()->hide();
    // Rows are six pixels taller than a line of the font.
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 6);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setColumnWidth(0, 120);
    m_list->setColumnWidth(1, 130);

    const OkCancelRow buttons = MakeOkCancel(this, body());
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_list, &QTableView::doubleClicked, this, &QDialog::accept);
    // textChanged fires on every keystroke and on the clear button, so the list follows the text
    // as it is typed.
    connect(m_search, &QLineEdit::textChanged, this, &TTenantLookupDialog::search);

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    top->addWidget(caption);
    top->addWidget(m_search, 1);
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons.row);
    resize(440, 380);
    m_search->setFocus();
}

void TTenantLookupDialog::showTenant(const QString& id)
{
    // search() selects the first row; the loop then moves the selection to the row of `id`, and
    // without one the first row stays selected.
    search({});
    for (int row = 0; row < m_rows->rowCount(); ++row)
        if (static_cast<FoundTenants*>(m_rows)->row(row).ID == id)
            select(row);
}

QString TTenantLookupDialog::chosenId() const
{
    const QModelIndex current = m_list->currentIndex();
    // With an empty list there is no current index and the ID is empty, which the lookup box
    // treats as no choice.
    return current.isValid() ? static_cast<FoundTenants*>(m_rows)->row(current.row()).ID : QString();
}

void TTenantLookupDialog::search(const QString& text)
{
    std::vector<TenantListRow> found;
    try {
        found = SearchTenants(m_dm.store(), text);
    } catch (const StoreError& e) {
        Messages().showError(e.message());
    }
    static_cast<FoundTenants*>(m_rows)->setRows(std::move(found));
    // On an empty list this selects nothing, because select checks the row count.
    select(0);
}

void TTenantLookupDialog::select(int row)
{
    if (row < m_rows->rowCount()) {
        m_list->setCurrentIndex(m_rows->index(row, 0));
        m_list->scrollTo(m_list->currentIndex());
    }
}

bool TTenantLookupDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Up and Down move through the list while the search box keeps the focus.
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            // The same key event goes to the list; returning true keeps the search box from
            // handling it as well.
            QApplication::sendEvent(m_list, event);
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}
