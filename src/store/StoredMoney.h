#pragma once
#include "Schema.h"

#include <QString>

// The store's money columns are REAL holding whole cents. Inside SQL they are
// read as INTEGER cents, so that sums and differences are exact however many
// rows they cover, and written back as cents / 100.
namespace StoredMoney {

// Every helper brackets what it is given, so that an expression of several
// terms ("Amount - AmtPaid") is taken whole, never only its last term.

// A money column (or expression) as INTEGER cents; NULL stays NULL.
inline QString cents(const QString& column)
{
    return QString("CAST(round((%1) * 100) AS INTEGER)").arg(column);
}

// The same, with NULL as 0.
inline QString centsOr0(const QString& column)
{
    return QString("coalesce(%1, 0)").arg(cents(column));
}

// INTEGER cents as the REAL a money column stores.
inline QString fromCents(const QString& centsExpression)
{
    return QString("((%1) / 100.0)").arg(centsExpression);
}

// "Column = Column + :placeholder", exactly in cents; the placeholder is
// bound to INTEGER cents.
inline QString added(const QString& column, const QString& placeholder)
{
    return QString("%1 = %2").arg(column, fromCents(centsOr0(column) + " + (" + placeholder + ")"));
}

// A tenant's balance in cents, for `tenant` an SQL expression of its ID:
// the balance of its newest deposit row plus, over all its items,
// (AmtPaid - Amount) + (LFPaid - LateFee). A closed item paid in full adds
// nothing: only the open items (found by the tenant index) and the closed
// ones paid otherwise (an index of their own, nearly always empty, which
// the upgrades of older books do not have yet) are read.
inline QString balanceCents(const QString& tenant)
{
    const QString item = QString("%1 - %2 + %3 - %4")
                             .arg(centsOr0("b.AmtPaid"), centsOr0("b.Amount"), centsOr0("b.LFPaid"),
                                  centsOr0("b.LateFee"));
    return QString("(coalesce((SELECT %1 FROM deposit d WHERE d.TenantID = (%2) ORDER BY d.xNo DESC LIMIT 1), 0)"
                   " + coalesce((SELECT sum(%3) FROM baldetail b WHERE b.TenantID = (%2) AND %4), 0)"
                   " + coalesce((SELECT sum(%3) FROM baldetail b INDEXED BY baldetail_TenantID"
                   " WHERE b.TenantID = (%2) AND coalesce(b.Paid, '') <> 'Yes'), 0))")
        .arg(cents("d.Balance"), tenant, item, Schema::ClosedUnevenItems);
}

} // namespace StoredMoney
