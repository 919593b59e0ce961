#pragma once
#include "ReportDocument.h"
#include "ledger/reports/TenantBill.h"

#include <QDate>
#include <QString>

// A tenant's bill in the forms it is delivered in: printed ("PrintedBill",
// laid out by the report engine), and as the plain-text and HTML bodies of
// an e-mail. All three say the same: the landlord's name, address and
// contact; the bill's date and number and whom it is for; each open item
// with its description, due date, amount, fee, what was paid and what is
// owed; the total due, the deposit held and the balance due (or the credit
// on account); the date to pay by, the reference to quote and the landlord's
// note.

// The paper in force, margins of 6.35 mm, text of 9 points.
ReportDocument PrintedBill(const TenantBill& bill);

// The subject of the e-mail: the landlord's name and the month.
QString BillSubject(const QString& landlordName, const QDate& month);
QString BillText(const TenantBill& bill);
// A whole HTML document; also the text kept in the sent-bill archive.
QString BillHtml(const TenantBill& bill);
