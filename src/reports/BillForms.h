#pragma once
#include "ReportDocument.h"
#include "TenantBill.h"

#include <QDate>
#include <QString>

// A tenant's bill in the forms it is delivered in: printed ("PrintedBill",
// laid out by the report engine), and as the plain-text and HTML bodies of
// an e-mail. All three carry the same lines, totals, summary and note.

// Letter paper, margins of 6.35 mm, text of 9 points.
ReportDocument PrintedBill(const TenantBill& bill);

// The subject of the e-mail: the landlord's name and the month.
QString BillSubject(const QString& landlordName, const QDate& month);
QString BillText(const TenantBill& bill);
// A whole HTML document; also the text kept in the sent-bill archive.
QString BillHtml(const TenantBill& bill);
