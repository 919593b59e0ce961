#pragma once
#include <QHash>
#include <QIdentityProxyModel>

// The sent-bill archive as the window shows it: the data module's list of
// `BillArchive` with the date and time readable, the bill's text on one
// line, and the tick that can be set in place. A tick set here is kept
// until it is stored (when its row is left) and shown over the stored value.
class TArchiveModel : public QIdentityProxyModel
{
    Q_OBJECT
public:
    enum Column { No, Date, Content, Checked };
    using QIdentityProxyModel::QIdentityProxyModel;

    qint64 xNo(int row) const;
    bool checked(int row) const;
    // Ticks changed here and not yet stored: xNo and the tick.
    QHash<qint64, bool> unsaved() const { return m_unsaved; }
    void markSaved(qint64 xNo) { m_unsaved.remove(xNo); }
    // After the list is read again: the stored values hold.
    void forget();

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QHash<qint64, bool> m_ticks;   // ticks set here, stored or not
    QHash<qint64, bool> m_unsaved; // of those, the ones not stored yet
    mutable QHash<qint64, QString> m_lines;
};
