#include "TTenantLookup.h"

#include "TTenantLookupDialog.h"
#include "app/ReadModel.h"
#include "app/TDM.h"
#include "ui/shell/LookupBox.h"
#include "ui/shell/ModalRun.h"

#include <QApplication>
#include <QCompleter>
#include <QDateTime>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

namespace {

// Typed letters add up to one beginning while they follow each other within
// this time; a landlord looking for "H300" among 2,000 IDs may type slowly.
qint64 typingPause()
{
    return std::max(QApplication::keyboardInputInterval(), 1000);
}

bool isTyping(const QKeyEvent* event)
{
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

TTenantLookup::TTenantLookup(TDM& dm, bool typing, QWidget* parent) :
    QComboBox(parent), m_dm(dm), m_model(dm.LookTenant())
{
    m_model->setHeaderData(m_model->column("ID"), Qt::Horizontal, tr("ID"));
    m_model->setHeaderData(m_model->column("FirstName"), Qt::Horizontal, tr("First Name"));
    m_model->setHeaderData(m_model->column("LastName"), Qt::Horizontal, tr("Last Name"));
    // Every tenant at once: the list's scroll bar shows them all, and typing
    // finds a tenant anywhere in it.
    m_model->setWholeList(true);

    m_table = MakeLookupTable(this, "TenantLookupList");
    setModel(m_model);
    setModelColumn(m_model->column("ID"));
    m_table->setColumnWidth(0, 110);
    m_table->setColumnWidth(1, 120);
    m_table->setMinimumWidth(360);
    m_table->installEventFilter(this);
    setAccessibleName(tr("Tenant ID"));
    setToolTip(tr("Type the beginning of an ID, or press F2 to search the tenants"));

    // No length limit of its own: a new ID too long is refused by the
    // ledger, naming the field, rather than cut off unseen.
    if (typing)
        TypeCodesExactly(this, m_model, m_model->column("ID"), [this] { emit left(); });
    // The list is shared: while it is re-read the box keeps what it shows,
    // and says nothing of the passing change.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        m_keptId = tenantId();
        blockSignals(true);
    });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        setTenantId(m_keptId);
        blockSignals(false);
        fitLongestId();
    });
    setTenantId({});
    fitLongestId();
}

void TTenantLookup::fitLongestId()
{
    const int column = m_model->column("ID");
    const QFontMetrics metrics = fontMetrics();
    m_longestId = QString(6, QChar('0'));
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (const QString id = m_model->index(row, column).data().toString();
            metrics.horizontalAdvance(id) > metrics.horizontalAdvance(m_longestId))
            m_longestId = id;
    updateGeometry();
}

QSize TTenantLookup::minimumSizeHint() const
{
    // Measured with the font and style in force when the layout asks.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QFontMetrics metrics = fontMetrics();
    const QSize text(metrics.horizontalAdvance(m_longestId) + metrics.averageCharWidth(), metrics.height());
    QSize hint = QComboBox::minimumSizeHint();
    hint.setWidth(std::max(hint.width(), style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this).width()));
    return hint;
}

QSize TTenantLookup::sizeHint() const
{
    return QComboBox::sizeHint().expandedTo(minimumSizeHint());
}

QString TTenantLookup::shownName() const
{
    const int row = rowOf(tenantId());
    if (row < 0)
        return {};
    return (m_model->index(row, m_model->column("FirstName")).data().toString().trimmed() + " "
            + m_model->index(row, m_model->column("LastName")).data().toString().trimmed())
        .trimmed();
}

void TTenantLookup::reread()
{
    m_dm.reread({TDM::Data::LookTenant});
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

int TTenantLookup::firstRowFrom(const QString& prefix) const
{
    // The lookup is in ID order as the store sorts it (byte order of UTF-8):
    // a binary search finds the first ID not below `prefix`.
    const int column = m_model->column("ID");
    const QByteArray key = prefix.toUtf8();
    int low = 0;
    int high = m_model->rowCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (m_model->index(middle, column).data().toString().toUtf8() < key)
            low = middle + 1;
        else
            high = middle;
    }
    if (low < m_model->rowCount() && m_model->index(low, column).data().toString().startsWith(prefix))
        return low;
    return -1;
}

int TTenantLookup::rowOf(const QString& id) const
{
    const int row = firstRowFrom(id);
    return row >= 0 && m_model->index(row, m_model->column("ID")).data().toString() == id ? row : -1;
}

bool TTenantLookup::typeAhead(const QString& text)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - m_typedAt > typingPause())
        m_typed.clear();
    m_typedAt = now;
    int row = firstRowFrom(m_typed + text);
    if (row >= 0) {
        m_typed += text;
    } else if ((row = firstRowFrom(text)) >= 0) {
        m_typed = text; // a fresh beginning
    } else {
        return false;
    }
    if (view()->isVisible()) {
        // In the open list: move there; Enter or a click chooses.
        m_table->setCurrentIndex(m_model->index(row, modelColumn()));
        m_table->scrollTo(m_table->currentIndex());
    } else if (row != currentIndex()) {
        choose(row);
    }
    return true;
}

void TTenantLookup::choose(int row)
{
    setCurrentIndex(row);
    if (isEditable())
        setEditText(m_model->index(row, modelColumn()).data().toString());
    emit activated(row);
}

void TTenantLookup::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
        openLookup();
        return;
    }
    if (!isEditable() && isTyping(event)) {
        typeAhead(event->text());
        return;
    }
    QComboBox::keyPressEvent(event);
}

bool TTenantLookup::eventFilter(QObject* watched, QEvent* event)
{
    // Typing into the open list finds by the whole typed beginning too.
    if (watched == m_table && event->type() == QEvent::KeyPress && isTyping(static_cast<QKeyEvent*>(event)))
        return typeAhead(static_cast<QKeyEvent*>(event)->text()) || !isEditable();
    return QComboBox::eventFilter(watched, event);
}

void TTenantLookup::openLookup()
{
    TTenantLookupDialog lookup(m_dm, window());
    lookup.showTenant(tenantId());
    if (RunModal(lookup) != QDialog::Accepted || lookup.chosenId().isEmpty())
        return;
    const int row = rowOf(lookup.chosenId());
    if (row >= 0)
        choose(row);
    setFocus();
}

QWidget* TTenantLookup::withSearchButton(NameShown name)
{
    auto* row = new QWidget(parentWidget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(this);
    auto* search = m_searchButton = new QToolButton(row);
    search->setObjectName("LookupButton");
    search->setText("...");
    search->setToolTip(tr("Search the tenants (F2)"));
    search->setAccessibleName(tr("Search the tenants"));
    search->setFocusPolicy(Qt::TabFocus);
    connect(search, &QToolButton::clicked, this, &TTenantLookup::openLookup);
    layout->addWidget(search);
    if (name == WithName) {
        auto* shown = new QLabel(row);
        shown->setObjectName("TenantNameLabel");
        const auto showName = [this, shown] { shown->setText(shownName()); };
        connect(this, &QComboBox::currentIndexChanged, shown, showName);
        connect(this, &QComboBox::editTextChanged, shown, showName);
        connect(m_model, &QAbstractItemModel::modelReset, shown, showName);
        showName();
        layout->addSpacing(6);
        layout->addWidget(shown);
    }
    layout->addStretch(1);
    QWidget::setTabOrder(this, search);
    return row;
}

void TTenantLookup::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // Its own drop-down and a message window over this one are no leaving.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        emit left();
}

QString TenantCaption(const QString& id, const QString& firstName, const QString& lastName)
{
    const QString name = (firstName.trimmed() + " " + lastName.trimmed()).trimmed();
    return name.isEmpty() ? id : QString("%1 (%2)").arg(id, name);
}
