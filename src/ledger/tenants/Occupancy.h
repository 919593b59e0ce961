#pragma once
#include "ledger/common/Money.h"

#include <QDate>
#include <vector>

// The days a tenant lived in the house within a period, from the move-in
// and move-out dates (both days counted); an invalid date leaves that end
// open: a tenant stored before the dates existed lived there throughout.
int DaysOccupied(const QDate& from, const QDate& to, const QDate& moveIn, const QDate& moveOut);

// amount × days ÷ ofDays, to the nearest cent (half a cent up): a month
// charged for the days lived in it.
Money Prorated(Money amount, int days, int ofDays);

// The amount in shares weighted by `weights` (days) that add up to it: each
// share rounded down to the cent, the cents left over one each to the first
// shares with a weight, as an equal division hands them out. The weights
// are not negative and at least one is above 0.
std::vector<Money> SplitByWeights(Money amount, const std::vector<int>& weights);
