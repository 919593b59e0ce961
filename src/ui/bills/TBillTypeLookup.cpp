#include "TBillTypeLookup.h"

#include "app/ReadModel.h"
#include "app/TDM.h"

#include <QCompleter>
#include <QFocusEvent>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QTableView>

namespace {

// The shared list under the captions one box gives it.
class Captions : public QIdentityProxyModel
{
public:
    Captions(const QStringList& captions, QObject* parent) : QIdentityProxyModel(parent), m_captions(captions) {}
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_captions.size())
            return m_captions[section];
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

private:
    QStringList m_captions;
};

} // namespace

TBillTypeLookup::TBillTypeLookup(TDM& dm, bool typing, const QStringList& captions, QWidget* parent) :
    QComboBox(parent), m_model(dm.LookBillType())
{
    m_model->setWholeList(true);
    auto* shown = new Captions(captions, this);
    shown->setSourceModel(m_model);

    m_table = new QTableView(this);
    m_table->setObjectName("BillTypeLookupList");
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);
    m_table->horizontalHeader()->setStretchLastSection(true);
    setView(m_table);
    setModel(shown);
    setModelColumn(m_model->column("xCode"));
    for (int c = 2; c < shown->columnCount(); ++c)
        m_table->setColumnHidden(c, true);
    m_table->setColumnWidth(0, 130);
    m_table->setMinimumWidth(380);
    setMaxVisibleItems(12);
    setAccessibleName(captions.value(0));
    setMinimumContentsLength(12);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    setEditable(typing);
    if (typing) {
        setInsertPolicy(QComboBox::NoInsert);
        lineEdit()->setAccessibleName(captions.value(0));
        // Typing completes a stored code of the same letter case.
        auto* completer = new QCompleter(m_model, this);
        completer->setCompletionColumn(m_model->column("xCode"));
        completer->setCaseSensitivity(Qt::CaseSensitive);
        completer->setCompletionMode(QCompleter::InlineCompletion);
        setCompleter(completer);
        // Enter takes the text as it stands and counts as leaving the box.
        disconnect(lineEdit(), SIGNAL(returnPressed()), this, nullptr);
        connect(lineEdit(), &QLineEdit::returnPressed, this, &TBillTypeLookup::left);
    }
    // The list is shared: while it is re-read the box keeps what it shows.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        m_kept = billType();
        blockSignals(true);
    });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        setBillType(m_kept);
        blockSignals(false);
    });
    setBillType({});
}

QString TBillTypeLookup::billType() const
{
    if (isEditable())
        return currentText();
    return currentIndex() >= 0 ? currentText() : QString();
}

void TBillTypeLookup::setBillType(const QString& code)
{
    int row = -1;
    for (int r = 0; !code.isEmpty() && r < m_model->rowCount(); ++r)
        if (m_model->value(r, "xCode").toString() == code) {
            row = r;
            break;
        }
    setCurrentIndex(row);
    if (isEditable())
        setEditText(code);
}

void TBillTypeLookup::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // The list popping up is no leaving of the box.
    if (event->reason() != Qt::PopupFocusReason && !view()->isVisible())
        emit left();
}
