#pragma once
#include "ledger/payments/PaymentDivision.h"

#include <QAbstractTableModel>

// A payment division as the review grid shows it: one row per open item and
// the deposit row, the columns "Description", "Due Date" (which month's bill
// it is), "Amount", "Late Fee", "Amt Paid", "Late Fee Paid" and "Remove Late Fee". Only the tick can be
// changed; ticking it waives the item's fee and moves the late-fee money as
// RemoveLateFee does. The money does not move back, so a tick that moved a
// fee stays; a tick that moved nothing can be cleared and the fee is owed
// again. The division lives in memory only.
class TPayDivModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ColDescription, ColDueDate, ColAmount, ColLateFee, ColAmtPaid, ColLFPaid, ColRMLateFee, ColumnCount };

    explicit TPayDivModel(PaymentDivision division, QObject* parent = nullptr);

    const PaymentDivision& division() const { return m_division; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    PaymentDivision m_division;
    std::vector<Money> m_fees;     // each row's late fee as divided
    std::vector<Money> m_feesPaid; // and what the payment gave it
};
