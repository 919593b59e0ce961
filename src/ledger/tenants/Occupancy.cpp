/*
 * Counts the days a stay covers within a period, scales money by such a count, and splits money by
 * weights in whole cents. Prorated rounds to the nearest cent. SplitByWeights hands the left-over
 * cents out one at a time, so the shares add up to the amount.
 */
#include "Occupancy.h"

#include <algorithm>

int DaysOccupied(const QDate& from, const QDate& to, const QDate& moveIn, const QDate& moveOut)
{
    // An invalid move-in or move-out leaves that end open. For the period 1–30 June with move-in
    // on 21 June and no move-out, days 21..30 give 10. A stay that ends before the period starts
    // gives 0.
    const QDate first = moveIn.isValid() ? std::max(from, moveIn) : from;
    const QDate last = moveOut.isValid() ? std::min(to, moveOut) : to;
    return first <= last ? int(first.daysTo(last)) + 1 : 0;
}

Money Prorated(Money amount, int days, int ofDays)
{
    // A period of zero days, or a stay covering it all, returns the amount unchanged. The division
    // below rounds half up: 1000 cents for 10 of 30 days is (20000 + 30) / 60 = 333 cents.
    if (ofDays <= 0 || days >= ofDays)
        return amount;
    // Whole cents times days stays far inside 64 bits (MaxMoney × 366).
    return Money::fromCents((amount.cents() * days * 2 + ofDays) / (2 * qint64(ofDays)));
}

std::vector<Money> SplitByWeights(Money amount, const std::vector<int>& weights)
{
    qint64 total = 0;
    for (const int w : weights)
        total += w;
    std::vector<Money> shares(weights.size());
    // An empty list, or weights summing to zero or less, gives all-zero shares.
    if (total <= 0)
        return shares;
    // Each share is first rounded toward zero, and the left-over cents then go one each to the
    // first shares with a positive weight. For 100 cents over weights 1, 1, 1, each share is 33,
    // one cent is left, and the first share becomes 34.
    qint64 left = amount.cents();
    for (size_t i = 0; i < weights.size(); ++i) {
        shares[i] = Money::fromCents(amount.cents() * weights[i] / total);
        left -= shares[i].cents();
    }
    for (size_t i = 0; left > 0 && i < weights.size(); ++i)
        if (weights[i] > 0) {
            shares[i] += Money::fromCents(1);
            --left;
        }
    return shares;
}
