#pragma once
#include "ledger/common/Money.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// The QR code of a credit transfer in euros that a banking app reads to fill
// in a payment (the European Payments Council's "Quick Response Code:
// Guidelines to Enable Data Capture for the Initiation of a SEPA Credit
// Transfer", EPC069-12, version 002; "GiroCode" in Germany).
struct TransferRequest
{
    QString name; // the account holder, at most 70 characters (cut)
    QString iban; // in its normal form (BankAccount::normalIban)
    QString bic;  // empty within the European Economic Area
    Money amount; // in euros, 0.01 to 999,999,999.99
    QString text; // what the payer quotes, at most 140 characters (cut)
};

// The lines of the code, UTF-8, separated by line feeds: BCD, 002, 1 (UTF-8),
// SCT, the BIC, the name, the IBAN, "EUR" and the amount, no purpose and no
// structured reference, the text; the empty last element is left out.
QByteArray EpcPayload(const TransferRequest& request);

// The QR code of `data` (error correction M, as the guidelines ask), black
// on white with its quiet zone of four modules, `modulePixels` pixels a
// module. A null image where the data does not fit a QR code.
QImage QrImage(const QByteArray& data, int modulePixels = 4);

// The image as PNG bytes, for a mail.
QByteArray PngBytes(const QImage& image);
