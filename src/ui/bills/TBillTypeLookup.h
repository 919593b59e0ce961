#pragma once
#include <QComboBox>

class QTableView;
class ReadModel;
class TDM;

// The bill-type picker of every window: a drop-down of the stored bill types
// with their code and description, in code order, over the data module's
// bill-type lookup. With `typing` the user may also type a code that no type
// has; codes compare exactly. Each box names its two columns itself.
//
//     m_bill = new TBillTypeLookup(dm, true, {"Code", "Description"}, page);
//     m_bill->setObjectName("BillBox");
//     ...
//     const QString code = m_bill->billType();
class TBillTypeLookup : public QComboBox
{
    Q_OBJECT
public:
    TBillTypeLookup(TDM& dm, bool typing, const QStringList& captions, QWidget* parent = nullptr);

    // The code shown: typed or chosen; empty when none.
    QString billType() const;
    // Shows `code`, chosen from the list when a type has it (a typing box
    // shows it anyway).
    void setBillType(const QString& code);
    QTableView* table() const { return m_table; }

signals:
    // The box gave the focus to another control, or Enter was pressed in it.
    void left();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    ReadModel* m_model;
    QTableView* m_table;
    QString m_kept; // the code shown while the list is re-read
};
