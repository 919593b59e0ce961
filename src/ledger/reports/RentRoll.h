#pragma once
#include "ledger/common/Money.h"

#include <QDate>
#include <QString>
#include <vector>

class Store;

// One tenant's line of the rent roll: where the tenant lives, the lease's
// dates, the rent in force in the month, the security deposit held, the
// credit in the deposit ledger and the balance due (negative: in credit).
struct RentRollLine
{
    QString TenantID;
    QString name;
    QString Property;
    QString Unit; // empty where the tenant lives in the property as a whole
    QDate MoveIn; // invalid: from before the dates were kept
    QDate MoveOut;
    // The tenant's private bills at the amounts in force in the month;
    // nothing for a month the tenant does not live there.
    Money rent;
    Money depositHeld;
    Money credit;
    Money balanceDue;
};

// Every tenant (of one property, or all with 0), by ID, for `month` (any day
// of it). One reading of each table, so that it grows with the books.
std::vector<RentRollLine> ReadRentRoll(Store& store, const QDate& month, qint64 propertyNo = 0);

// A tenant whose lease ends soon: its move-out falls within the days ahead.
struct LeaseEnding
{
    QString TenantID;
    QString name;
    QDate MoveOut;
};
// How far ahead the home page looks for leases that end.
constexpr int LeaseEndingDays = 60;
// The tenants moving out from `today` through `days` days later, by move-out date.
std::vector<LeaseEnding> LeasesEnding(Store& store, const QDate& today, int days = LeaseEndingDays);
