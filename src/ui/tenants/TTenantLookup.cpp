#include "TTenantLookup.h"

#include "app/ReadModel.h"
#include "app/TDM.h"
#include "store/Store.h"

#include <QCompleter>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

TTenantLookup::TTenantLookup(TDM& dm, bool typing, QWidget* parent) :
    QComboBox(parent), m_dm(dm), m_model(new ReadModel("select ID, FirstName, LastName from tenant order by ID", this))
{
    // Its failures count as the shared lists' do: damage is known at once.
    connect(m_model, &ReadModel::failed, &dm, &TDM::listFailed);
    m_model->setHeaderData(0, Qt::Horizontal, "ID");
    m_model->setHeaderData(1, Qt::Horizontal, "First Name");
    m_model->setHeaderData(2, Qt::Horizontal, "Last Name");

    m_table = new QTableView(this);
    m_table->setObjectName("TenantLookupList");
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);
    m_table->horizontalHeader()->setStretchLastSection(true);
    setView(m_table);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setModel(m_model);
    m_table->setColumnWidth(0, 110);
    m_table->setColumnWidth(1, 120);
    m_table->setMinimumWidth(360);
    setMaxVisibleItems(12);

    setEditable(typing);
    if (typing) {
        setInsertPolicy(QComboBox::NoInsert);
        // No length limit of its own: a new ID too long is refused by the
        // ledger, naming the field, rather than cut off unseen.
        // Typing completes a listed ID of the same letter case.
        auto* completer = new QCompleter(m_model, this);
        completer->setCaseSensitivity(Qt::CaseSensitive);
        completer->setCompletionMode(QCompleter::InlineCompletion);
        setCompleter(completer);
        // Enter takes the text as it stands (the box would otherwise look for
        // an item of any letter case): it counts as leaving the box.
        disconnect(lineEdit(), SIGNAL(returnPressed()), this, nullptr);
        connect(lineEdit(), &QLineEdit::returnPressed, this, &TTenantLookup::left);
    }
    reread();
    setTenantId({});
}

void TTenantLookup::reread()
{
    const QString shown = tenantId();
    if (m_dm.isOpen())
        m_model->reread(m_dm.store().database());
    setTenantId(shown);
}

QString TTenantLookup::tenantId() const
{
    if (isEditable())
        return currentText();
    return currentIndex() >= 0 ? currentText() : QString();
}

void TTenantLookup::setTenantId(const QString& id)
{
    const int row = id.isEmpty() ? -1 : rowOf(id);
    setCurrentIndex(row);
    if (isEditable())
        setEditText(id);
}

int TTenantLookup::rowOf(const QString& id)
{
    // Each row is looked at once, however far down the list reading goes.
    int from = 0;
    for (;;) {
        const int count = m_model->rowCount();
        for (int row = from; row < count; ++row)
            if (m_model->index(row, 0).data().toString() == id)
                return row;
        if (!m_model->canFetchMore())
            return -1;
        from = count;
        m_model->fetchMore();
    }
}

void TTenantLookup::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // Its own drop-down and a message window over this one are no leaving.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        emit left();
}
