#pragma once
#include "ledger/common/Refusal.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

class Store;

// Tenants, bill types and payments may be edited by two people at once (on
// books on a server). Each of their rows carries a version, raised by every
// change made through the user's actions, with who made it and when: a save
// made from a row read before another's change is refused rather than
// overwriting that change.
enum class VersionedTable { Tenant, BillType, Payment };

struct RowStamp
{
    // 0 for a row not changed since versions were kept (or no such row).
    qint64 version = 0;
    QString changedBy;
    QDateTime changedAt;
};

// The stamp of the row with key `key` (a tenant's ID, a bill type's code, a
// payment's number). A window reads it before it reads the row itself, so a
// change between the two reads refuses the save instead of passing unseen.
RowStamp ReadRowStamp(Store& store, VersionedTable table, const QVariant& key);

// "changed by ann at 12/13/2026 10:15 PM; reload"
QString RowChangedText(const RowStamp& stamp);

class RowChangedRefusal : public Refusal
{
public:
    explicit RowChangedRefusal(const RowStamp& stamp) : Refusal(RowChangedText(stamp)), m_stamp(stamp) {}
    const RowStamp& stamp() const { return m_stamp; }

private:
    RowStamp m_stamp;
};
