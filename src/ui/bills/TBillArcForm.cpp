/*
 * Shows the archived sent bills of a chosen period in a single-selection table. The user can view
 * a bill's content, toggle its checked tick, and delete one bill, all bills or only the checked
 * bills of the period. A ReadModel reads the period's archive list and feeds it through
 * TArchiveModel, which holds tick changes as unsaved until storeTicks writes them with
 * Books::TickArchivedBill. Ticks are written when the current row moves off them, before the
 * period is read again, before any delete, and when the dialog closes. After each read or delete,
 * forget() is called on the model and the first row, if any, becomes current.
 */
#include "TBillArcForm.h"

#include "TArchiveModel.h"
#include "TRichTextForm.h"
#include "app/ReadModel.h"
#include "app/TDM.h"
#include "app/actions/ArchiveActions.h"
#include "store/Clock.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/Operation.h"
#include "ui/shell/TPeriodBar.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QPushButton* button(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // The accessible name drops the mnemonic marker, so "Delete &All" is announced as "Delete
    // All".
    b->setAccessibleName(QString(text).remove('&'));
    return b;
}

} // namespace

TBillArcForm::TBillArcForm(TDM& dm, QWidget* parent) :
    TForm(tr("Sent Bill Archives"), parent),
    m_dm(dm),
    m_model(new TArchiveModel(this)),
    m_archive(new ReadModel(Lists::BillArchive(), this))
{
    setObjectName("BillArcForm");
    ReadModel* list = m_archive;
    // A failed read of the archive list is reported through the data module's listFailed slot
    // rather than here.
    connect(list, &ReadModel::failed, &m_dm, &TDM::listFailed);
    m_model->setSourceModel(list);
    // QT_TR_NOOP only marks the four captions for translation tools; tr() in the loop translates
    // them at run time and sets them on the source list, not on the proxy.
    const char* captions[] = {QT_TR_NOOP("No"), QT_TR_NOOP("Date"), QT_TR_NOOP("Content"), QT_TR_NOOP("Checked")};
    for (int c = 0; c < 4; ++c)
        list->setHeaderData(c, Qt::Horizontal, tr(captions[c]));

    m_list = new QTableView(body());
    m_list->setObjectName("ArchiveList");
    m_list->setAccessibleName(tr("Sent bills"));
    m_list->setToolTip(tr("Double Click For Action (view or check)"));
    m_list->setModel(m_model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setWordWrap(false);
    m_list->verticalHeader()->hide();
    // Rows are the font's line height plus 6 pixels, so a 14-pixel font gives 20-pixel rows.
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 6);
    // Only Content stretches with the window; the other three columns keep the fixed widths set
    // below.
    m_list->horizontalHeader()->setSectionResizeMode(TArchiveModel::Content, QHeaderView::Stretch);
    m_list->setColumnWidth(TArchiveModel::No, 60);
    m_list->setColumnWidth(TArchiveModel::Date, 150);
    m_list->setColumnWidth(TArchiveModel::Checked, 70);

    m_period = new TPeriodBar(body());
    m_delete = button(tr("&Delete"), "DeleteButton", body());
    m_deleteAll = button(tr("Delete &All"), "DeleteAllButton", body());
    m_deleteChecked = button(tr("Delete Checked"), "DeleteCheckedButton", body());
    m_close = button(tr("&Close"), "CloseButton", body());

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_delete);
    buttons->addWidget(m_deleteAll);
    buttons->addWidget(m_deleteChecked);
    buttons->addStretch(1);
    buttons->addWidget(m_close);

    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_period);
    layout->addLayout(buttons);

    QWidget* order[] = {m_list, m_period->fromBox(), m_period->toBox(), m_delete, m_deleteAll, m_deleteChecked,
                        m_close};
    // Each pass links one widget to the next, giving the chain list, from date, to date, the three
    // delete buttons, then Close.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(m_delete, &QPushButton::clicked, this, &TBillArcForm::DeleteClick);
    connect(m_deleteAll, &QPushButton::clicked, this, &TBillArcForm::DeleteAllClick);
    connect(m_deleteChecked, &QPushButton::clicked, this, &TBillArcForm::DeleteCheckedClick);
    // accept() goes through the done() override, so closing also stores pending ticks.
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_list, &QTableView::doubleClicked, this, &TBillArcForm::listDoubleClick);
    connect(m_list, &QTableView::activated, this, [this](const QModelIndex& index) {
        // Activation from the keyboard opens the content like a double click, but on the Checked
        // column it does nothing; there only a double click toggles the tick.
        if (index.column() != TArchiveModel::Checked)
            listDoubleClick(index);
    });
    // A tick is stored when its row is left.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) { storeTicks(current.row()); });

    // The period bar starts on the month of today's date.
    m_period->setMonthOf(Clock::today());
    // The whole period at once, so the scroll bar shows all of it.
    m_archive->setWholeList(true);
    // The list is read only after the period bar holds a period, because period() reads its from
    // and to dates.
    m_archive->setList(Lists::BillArchiveOf(period()));
    m_dm.follow(m_archive);
    connect(m_period, &TPeriodBar::periodChanged, this, &TBillArcForm::PeriodChange);
    m_model->forget();
    // An empty period leaves no current row; the delete buttons then ask nothing, through ask().
    if (m_model->rowCount() > 0)
        m_list->setCurrentIndex(m_model->index(0, TArchiveModel::No));
    resize(720, 460);
    m_list->setFocus();
}

ArchivePeriod TBillArcForm::period() const
{
    return {m_period->from(), m_period->to()};
}

void TBillArcForm::PeriodChange()
{
    // Pending ticks are written before the list is replaced, while their rows are still in the
    // model.
    storeTicks();
    Perform(m_dm, [&](Store&) { m_archive->setList(Lists::BillArchiveOf(period())); });
    m_model->forget();
    if (m_model->rowCount() > 0)
        m_list->setCurrentIndex(m_model->index(0, TArchiveModel::No));
}

void TBillArcForm::storeTicks(int except)
{
    // The hash is taken by value, so the markSaved calls inside the loop cannot change what is
    // being walked.
    const QHash<qint64, bool> unsaved = m_model->unsaved();
    // With except 3 and row 3 holding xNo 57, every pending tick but 57's is written; with -1
    // nothing is kept back, since no xNo is -1.
    const qint64 kept = except >= 0 ? m_model->xNo(except) : -1;
    for (auto it = unsaved.cbegin(); it != unsaved.cend(); ++it) {
        if (it.key() == kept)
            continue;
        // A tick is marked saved only when its write is done; a failed write stays unsaved and is
        // tried again by the next storeTicks.
        if (Perform(m_dm, [&](Store& store) { Books::TickArchivedBill(store, it.key(), it.value()); }).done())
            m_model->markSaved(it.key());
    }
}

bool TBillArcForm::ask(const QString& question)
{
    // An empty list: the buttons do nothing and ask nothing.
    if (m_model->rowCount() == 0)
        return false;
    // Only an explicit Yes confirms; No or closing the message counts as a refusal.
    return ShowMsgDlg(question, MsgKind::Confirmation, MsgButtons::YesNo) == mrYes;
}

void TBillArcForm::deleteWith(const std::function<void(Store&)>& operation)
{
    // Ticks are stored before the delete, so a checked-only delete sees every tick the user set,
    // including the one on the current row.
    storeTicks();
    Perform(m_dm, operation);
    m_model->forget();
    if (m_model->rowCount() > 0)
        m_list->setCurrentIndex(m_model->index(0, TArchiveModel::No));
}

void TBillArcForm::DeleteClick()
{
    // With no current row, row 0 is used; ask() refuses on an empty list, so row 0 is only read
    // when it exists.
    const int row = m_list->currentIndex().isValid() ? m_list->currentIndex().row() : 0;
    if (!ask(tr("Are you sure you want to delete this record?")))
        return;
    // The xNo is read only after the user agrees, and is captured by value into the operation.
    const qint64 xNo = m_model->xNo(row);
    deleteWith([xNo](Store& store) { Books::RemoveArchivedBill(store, xNo); });
}

void TBillArcForm::DeleteAllClick()
{
    if (ask(tr("Are you sure you want to delete all records?")))
        deleteWith([p = period()](Store& store) { Books::RemoveArchivedBills(store, p, false); });
}

void TBillArcForm::DeleteCheckedClick()
{
    if (ask(tr("Are you sure you want to delete all checked records?")))
        deleteWith([p = period()](Store& store) { Books::RemoveArchivedBills(store, p, true); });
}

void TBillArcForm::listDoubleClick(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (index.column() == TArchiveModel::Checked) {
        // The new state goes into the model only; it is written to the store when storeTicks runs
        // later.
        m_model->setData(index, m_model->checked(index.row()) ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        return;
    }
    // The HTML is read from the source list's Content column at the same row and shown in a modal
    // rich-text viewer.
    const QString html = m_model->sourceModel()->index(index.row(), TArchiveModel::Content).data().toString();
    TRichTextForm viewer(html, this);
    RunModal(viewer);
}

void TBillArcForm::done(int result)
{
    // Every pending tick, the current row's included, is written whatever the result before the
    // base class closes the dialog.
    storeTicks();
    TForm::done(result);
}
