#pragma once
#include "ledger/common/Money.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class Store;

// Security deposits: money a tenant hands over at the start of a lease and
// the landlord holds for it, a liability apart from the deposit (credit)
// ledger. While held it pays no bill and is no part of the balance. At the
// return each deduction becomes a charge on the tenant paid from the held
// money; what is left is refunded (recorded here, not as a payment), and
// what the held money does not cover stays owed as an open item.

// One deduction at a return: what it is for and its amount.
struct SecurityDeduction
{
    QString name;
    Money amount;

    bool operator==(const SecurityDeduction&) const = default;
};

// A tenant's latest security deposit: the money received since the last
// return, and that return once made.
struct SecurityDeposit
{
    QString TenantID;
    QString name;   // the tenant's first and last names
    QDate received; // the first receipt of this deposit
    Money receivedAmount;
    QDate MoveOut; // invalid while the tenant lives there
    bool returned = false;
    QDate returnedOn;
    std::vector<SecurityDeduction> deductions;
    Money refund;
    // What the deductions' charges still owe, read from the items now.
    Money owed;

    // What is held for the tenant now: nothing once returned.
    Money held() const { return returned ? ZeroMoney : receivedAmount; }
    Money deducted() const;
};

// The latest deposit of a tenant; nullopt when none was ever received.
std::optional<SecurityDeposit> FindSecurityDeposit(Store& store, const QString& tenantId);
// What is held for the tenant now.
Money SecurityDepositHeld(Store& store, const QString& tenantId);
// Every tenant's latest deposit, in tenant-ID order.
std::vector<SecurityDeposit> SecurityDeposits(Store& store);

// The days after a move-out within which a deposit must be returned: 30
// unless set otherwise, 1 to 365.
constexpr int DefaultDepositReturnDays = 30;
constexpr int MaxDepositReturnDays = 365;
int DepositReturnDays(Store& store);
void CheckDepositReturnDays(int days);

// The tenants who moved out more than DepositReturnDays before `today` and
// still hold a deposit, by move-out date.
std::vector<SecurityDeposit> DepositsOverdue(Store& store, const QDate& today);
