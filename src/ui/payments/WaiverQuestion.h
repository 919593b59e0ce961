#pragma once
#include "ledger/PaymentCorrections.h"

// Before a payment is corrected or removed: when late fees were waived with
// it, asks whether to take them back (Confirmation, Yes/No). Without
// waivers, or on No, they stay waived.
Waived AskWaivedWith(Store& store, qint64 payNo);
