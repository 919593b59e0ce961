#pragma once
#include "ledger/delivery/BillArchive.h"

// Appends a delivered bill; returns its xNo.
qint64 AppendBillArchive(Store& store, const QDateTime& delivered, const QString& content);

// The same under the number the bill was given before it went out (the
// bill number it carries), from NextBillArchiveNumber.
qint64 AppendBillArchive(Store& store, const QDateTime& delivered, const QString& content, qint64 number);

// Stores the tick of one row.
void SetArchiveChecked(Store& store, qint64 xNo, bool checked);

// Deletes one row; an xNo no longer stored is refused. Returns rows deleted.
int DeleteArchivedBill(Store& store, qint64 xNo);

// Deletes every row of the period, or only its ticked rows. Returns rows deleted.
int DeleteArchivePeriod(Store& store, const ArchivePeriod& period, bool checkedOnly);
