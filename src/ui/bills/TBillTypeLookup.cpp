/*
 * A drop-down over the data module's shared bill-type lookup model, shown through a proxy that
 * only changes the column captions, with a table as its popup. The constructor wires the model,
 * hides the popup columns after the first two, can turn on exact typing of codes, and keeps the
 * shown code across resets of the shared model. billType and setBillType read and set the code by
 * its xCode value, and focusOutEvent emits left only when the focus really goes to another
 * control.
 */
#include "TBillTypeLookup.h"

#include "app/ReadModel.h"
#include "app/TDM.h"
#include "ui/shell/LookupBox.h"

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
        // Only horizontal display captions that the box supplied are replaced. With two captions,
        // section 2 and every vertical header come from the source model.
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

    m_table = MakeLookupTable(this, "BillTypeLookupList");
    setModel(shown);
    // The box's text is the xCode column, so currentText is the code.
    setModelColumn(m_model->column("xCode"));
    // Columns from index 2 on are hidden, so the popup shows only the first two, the ones the two
    // captions name.
    for (int c = 2; c < shown->columnCount(); ++c)
        m_table->setColumnHidden(c, true);
    m_table->setColumnWidth(0, 130);
    m_table->setMinimumWidth(380);
    setAccessibleName(captions.value(0));
    setMinimumContentsLength(12);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    if (typing) {
        // Enter in the typing box emits the same signal as leaving it.
        TypeCodesExactly(this, m_model, m_model->column("xCode"), [this] { emit left(); });
        lineEdit()->setAccessibleName(captions.value(0));
    }
    // The list is shared: while it is re-read the box keeps what it shows.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // The code is saved and signals are blocked before the reset. Restoring it while they are
        // still blocked means listeners never see the reset's passing index changes.
        m_kept = billType();
        blockSignals(true);
    });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        setBillType(m_kept);
        blockSignals(false);
    });
    // An empty code selects no row, so the box starts with nothing chosen.
    setBillType({});
}

QString TBillTypeLookup::billType() const
{
    // A typing box returns the text as typed, even a code no type has. A fixed box returns empty
    // when no item is current.
    if (isEditable())
        return currentText();
    return currentIndex() >= 0 ? currentText() : QString();
}

void TBillTypeLookup::setBillType(const QString& code)
{
    int row = -1;
    // An empty code skips the search and leaves row at -1. The first exact match wins, so "ab"
    // does not find "AB".
    for (int r = 0; !code.isEmpty() && r < m_model->rowCount(); ++r)
        if (m_model->value(r, "xCode").toString() == code) {
            row = r;
            break;
        }
    setCurrentIndex(row);
    // The text is set again after setCurrentIndex, so a typed code that is not in the list still
    // shows.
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
