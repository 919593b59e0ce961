#pragma once
#include "ledger/payments/OpenItems.h"
#include "store/Statement.h"

// Writes what is paid of an item (by its xNo), closing it when its amount
// and its late fee are both paid and keeping it open otherwise. The
// statement is prepared once for all the items of a payment.
class PaidItemWriter
{
public:
    explicit PaidItemWriter(Store& store);
    void write(const OpenItem& item);

private:
    Statement m_update;
};
