#pragma once
#include "ledger/payments/PaymentDivision.h"

#include <QDate>
#include <QString>
#include <optional>

class Store;

std::optional<PayEntryRow> FindPayment(Store& store, qint64 xNo);

// Whether a correction or removal of a payment also takes back the late fees
// waived with it (Waivers.h). By default they stay waived: the landlord
// forgave them, whatever became of the payment.
enum class Waived { Keep, TakeBack };
