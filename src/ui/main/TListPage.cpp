/*
 * Lays out every list page: heading, subheading, a top area for the page's own controls, the list,
 * and a button row ending in "&Back". setList sets up the view and inserts it between the top area
 * and the buttons, and addButton puts each new button before the stretch and Back. Both then
 * rebuild the tab order. A double click or Enter on a row runs the one row action, and Ctrl+End
 * fetches every remaining row before the view moves.
 */
#include "TListPage.h"

#include "app/ReadModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TListPage::TListPage(const QString& heading, const QString& subheading, QWidget* parent) :
    QFrame(parent), m_heading(heading)
{
    auto* title = new QLabel(heading, this);
    title->setObjectName("PageHeading");
    auto* note = new QLabel(subheading, this);
    note->setObjectName("PageText");
    // Parentless until added to m_layout below, which then owns it.
    m_top = new QVBoxLayout;
    m_back = new QPushButton(tr("&Back"), this);
    m_back->setObjectName("BackButton");
    connect(m_back, &QPushButton::clicked, this, &TListPage::backRequested);
    m_buttons = new QHBoxLayout;
    // The stretch and Back must remain the last two items of the row, since addButton counts back
    // from the end.
    m_buttons->addStretch(1);
    m_buttons->addWidget(m_back);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(16, 12, 16, 12);
    m_layout->setSpacing(6);
    m_layout->addWidget(title);
    m_layout->addWidget(note);
    m_layout->addLayout(m_top);
    m_layout->addLayout(m_buttons);
}

void TListPage::setList(QAbstractItemView* list, bool wholeList)
{
    m_list = list;
    list->setParent(this);
    list->setObjectName("List");
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (auto* table = qobject_cast<QTableView*>(list)) {
        table->verticalHeader()->hide();
        table->horizontalHeader()->setStretchLastSection(true);
    }
    list->setAccessibleName(m_heading);
    // The scroll bar shows as soon as the list is longer than its room,
    // focused or not, so a long list looks long; its thumb covers the whole
    // list, since the list reads all its rows at once.
    if (auto* rows = qobject_cast<ReadModel*>(list->model()))
        rows->setWholeList(wholeList);
    // Inserting at the button row's index puts the list just above the buttons, and stretch 1
    // gives it the spare height.
    m_layout->insertWidget(m_layout->indexOf(m_buttons), list, 1);
    list->installEventFilter(this);
    keepTabOrder();
}

void TListPage::setRowAction(const std::function<void()>& action)
{
    m_rowAction = action;
    // Connects to m_list, so setList must come first.
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && m_rowAction)
            m_rowAction();
    });
}

bool TListPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && m_rowAction
            && m_list->currentIndex().isValid()) {
            // Enter is consumed only when there is a row action and a current row; otherwise the
            // view handles the key.
            m_rowAction();
            return true;
        }
        if (key->key() == Qt::Key_End && (key->modifiers() & Qt::ControlModifier))
            while (m_list->model() && m_list->model()->canFetchMore({}))
                m_list->model()->fetchMore({});
    }
    return QFrame::eventFilter(watched, event);
}

QPushButton* TListPage::addButton(const QString& text, const QString& objectName, const std::function<void()>& onClick)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(objectName);
    connect(button, &QPushButton::clicked, this, onClick);
    // With two buttons added, the row holds four items, so the third button goes to index 2, just
    // before the stretch.
    m_buttons->insertWidget(m_buttons->count() - 2, button); // before the stretch and Back
    keepTabOrder();
    return button;
}

void TListPage::keepTabOrder()
{
    // Tab follows the page: the list, then the buttons from the left,
    // "&Back" last (it was made first).
    QList<QWidget*> order;
    if (m_list)
        order << m_list;
    for (int i = 0; i < m_buttons->count(); ++i)
        if (QWidget* w = m_buttons->itemAt(i)->widget(); w && w != m_back)
            order << w;
    order << m_back;
    // Chaining each pair makes Tab run through the whole list in order, from the list to Back.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}
