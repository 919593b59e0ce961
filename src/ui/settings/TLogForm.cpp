/*
 * Shows the log of the program's books in a read-only table with one selectable row, and deletes
 * the chosen entry or the whole log after asking. The table's model is a list the window owns,
 * read whole so the scroll bar shows the log's full length. LogTimeText formats the stored ISO
 * time stamps both in the view, through a delegate, and in the model's shown text, falling back to
 * the raw text. The deletes go through Perform on the program's store.
 */
#include "TLogForm.h"

#include "app/TDM.h"
#include "app/actions/SettingsActions.h"
#include "ledger/common/Dates.h"
#include "ledger/lists/ListQueries.h"
#include "ledger/settings/Protection.h"
#include "ui/shell/ListFormat.h"
#include "ui/shell/ListRows.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/Operation.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

class LogTimeDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Draws LogTime cells through LogTimeText, ignoring the locale the view passes.
    QString displayText(const QVariant& value, const QLocale&) const override { return TLogForm::LogTimeText(value); }
};

} // namespace

TLogForm::TLogForm(TDM& dm, QWidget* parent) : TForm(tr("Logs"), parent), m_dm(dm)
{
    setObjectName("LogForm");
    setModal(true);

    // The window's own list, read now and again as entries come and go.
    ReadModel* log = m_log = m_dm.ownList(Lists::Log(), this);
    m_grid = new QTableView(body());
    m_grid->setObjectName("LogGrid");
    m_grid->setAccessibleName(tr("Log"));
    m_grid->setModel(log);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setWordWrap(false);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // The whole log at once: its scroll bar shows how long it is.
    log->setWholeList(true);

    // The columns in the order shown; widths in characters.
    const int charWidth = m_grid->fontMetrics().averageCharWidth();
    auto chars = [charWidth](int n) { return n * charWidth + 12; };
    ShowListColumns(m_grid,
                    {{"XNo", tr("No"), chars(5)},
                     {"LogTime", tr("Log Time"), chars(18)},
                     {"Status", tr("Status"), chars(10), ListColumn::Word},
                     {"CompUser", tr("Comp. User"), chars(20)},
                     {"CompName", tr("Comp Name"), chars(20)}});
    // column gives a negative index when the list lacks LogTime; the column then keeps its default
    // display and width.
    if (const int time = log->column("LogTime"); time >= 0) {
        m_grid->setItemDelegateForColumn(time, new LogTimeDelegate(m_grid));
        log->setShownText(time, [](int, const QVariant& stored) { return LogTimeText(stored); });
        // The width is measured on a formatted sample time plus padding, and only ever widens the
        // width ShowListColumns set.
        const int needed = m_grid->fontMetrics().horizontalAdvance(LogTimeText("2026-12-31T12:59:59")) + 14;
        m_grid->setColumnWidth(time, std::max(m_grid->columnWidth(time), needed));
    }
    // A missing XNo column falls back to column 0, which is then read as the entry number.
    m_xNoColumn = std::max(0, log->column("XNo"));

    auto* remove = new QPushButton(tr("&Delete"), body());
    remove->setObjectName("DeleteButton");
    auto* removeAll = new QPushButton(tr("Delete All"), body());
    removeAll->setObjectName("DeleteAllButton");
    auto* close = new QPushButton(tr("&Close"), body());
    close->setObjectName("CloseButton");
    close->setDefault(true);
    connect(remove, &QPushButton::clicked, this, &TLogForm::DeleteLogEntry);
    connect(removeAll, &QPushButton::clicked, this, &TLogForm::DeleteAllLogEntries);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(remove);
    buttons->addWidget(removeAll);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);

    KeepRowOnReread(m_grid);
    resize(620, 380);
}

QString TLogForm::LogTimeText(const QVariant& stored)
{
    const QDateTime at = QDateTime::fromString(stored.toString(), Qt::ISODate);
    // Text that does not parse as an ISO date-time is shown unchanged; parsed times go through
    // DateText::withMonthName.
    return at.isValid() ? DateText::withMonthName(at, true, "  ") : stored.toString();
}

void TLogForm::DeleteLogEntry()
{
    const QModelIndex current = m_grid->currentIndex();
    // Nothing happens on an empty log or with no current row.
    if (m_grid->model()->rowCount() == 0 || !current.isValid())
        return;
    // The entry is removed by its XNo number, read at the current row; the question names it by
    // its formatted time and shown status word.
    const qint64 xNo = m_grid->model()->index(current.row(), m_xNoColumn).data().toLongLong();
    const auto cell = [&](const char* column) { return m_log->value(current.row(), column); };
    if (!AskDelete(tr("Are you sure you want to delete this log entry?"),
                   QString("%1, %2").arg(LogTimeText(cell("LogTime")), StoredWordShown(cell("Status").toString()))))
        return;
    Perform(m_dm, [&](Store& store) { Books::RemoveLogEntry(store, xNo); });
}

void TLogForm::DeleteAllLogEntries()
{
    // An empty log asks nothing.
    if (m_grid->model()->rowCount() == 0)
        return;
    if (ShowMsgDlg(tr("Are you sure you want to delete the whole log?"), MsgKind::Information, MsgButtons::YesNo)
        != mrYes)
        return;
    Perform(m_dm, [](Store& store) { Books::ClearLog(store); });
}
