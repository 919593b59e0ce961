#pragma once
#include "EpcQr.h"
#include "ReportDocument.h"
#include "ledger/reports/TenantBill.h"

#include <QDate>
#include <QString>
#include <optional>

// A tenant's bill in the forms it is delivered in: printed ("PrintedBill",
// laid out by the report engine), and as the plain-text and HTML bodies of
// an e-mail. All three say the same: the landlord's name, address and
// contact; the bill's date and number and whom it is for; each open item
// with its description, due date, amount, fee, what was paid and what is
// owed; the total due, the deposit held and the balance due (or the credit
// on account); the date to pay by, the reference to quote, the landlord's
// account to pay into (with the QR code of the transfer on a bill in euros)
// and the landlord's note.

// The transfer a bill asks for, which its QR code carries: where the books
// keep euros, the landlord named an account (IBAN) and a name, and money is
// due (the balance after the deposit held). None otherwise.
std::optional<TransferRequest> BillTransfer(const TenantBill& bill);

// The paper in force, margins of 6.35 mm, text of 9 points.
ReportDocument PrintedBill(const TenantBill& bill);

// The subject of the e-mail: the landlord's name and the month.
QString BillSubject(const QString& landlordName, const QDate& month);
QString BillText(const TenantBill& bill);
// A whole HTML document; also the text kept in the sent-bill archive. The
// picture of the QR code is kept in the page itself (a data URL), or, for a
// mail, named by the content ID of the mail's part that carries it
// (BillQrContentId, the PNG of BillQrPng).
enum class BillPicture { InPage, MailPart };
QString BillHtml(const TenantBill& bill, BillPicture picture = BillPicture::InPage);
inline const QString BillQrContentId = "girocode@haverlet";
inline const QString BillQrFileName = "girocode.png";
// The bill's QR code as a PNG picture; empty where it carries none.
QByteArray BillQrPng(const TenantBill& bill);
