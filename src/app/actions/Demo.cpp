#include "Demo.h"

#include "ledger/bills/BillEntryWrites.h"
#include "ledger/bills/BillTypeWrites.h"
#include "ledger/bills/PostingWrites.h"
#include "ledger/common/Refusal.h"
#include "ledger/deposit/BalanceWrites.h"
#include "ledger/payments/PaymentDivisionWrites.h"
#include "ledger/recalculation/LateFeeWrites.h"
#include "ledger/recalculation/StartupWrites.h"
#include "ledger/tenants/TenantWrites.h"
#include "store/Clock.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"
#include "store/Words.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <random>

namespace {

const QStringList firstNames = {"Anna", "Ben",  "Carla", "David", "Eva",  "Farid", "Grace", "Hugo", "Ines", "Jonas",
                                "Kim",  "Liam", "Maria", "Noah",  "Olga", "Pavel", "Quinn", "Rosa", "Sam",  "Tara"};
const QStringList lastNames = {"Adams",  "Berg",    "Costa",  "Dubois",   "Evans",  "Fischer", "Garcia",
                               "Hansen", "Ivanova", "Jensen", "Kowalski", "Lopez",  "Moreau",  "Novak",
                               "Olsen",  "Petrov",  "Rossi",  "Schmidt",  "Tanaka", "Weber"};

struct GeneralBill
{
    const char* code;
    const char* description;
    double perTenant; // typical monthly share
    double lateFee;
    bool usePct; // the late fee is a percentage
    bool onceLF; // charged per started 30 days, not per day
};

const GeneralBill generalBills[] = {
    {"ELECTRIC", "Electricity", 45, 5, false, true},
    {"WATER", "Water and sewage", 20, 2, true, true},
    {"GAS", "Gas heating", 35, 0.5, false, false},
    {"INTERNET", "Shared internet", 12, 0, false, true},
};

Money cents(double v)
{
    return Money::nearest(v);
}

// How a tenant pays: most pay what they owe within the month (now and then
// one skips a month), some a month late (what they owed before the month's
// rent), some only part, some round up so that money collects in their
// deposit, and a few stop paying altogether at some month. With these
// shares about one item in twenty is open after one or two years.
enum class Payer { Reliable, Late, Partial, RoundsUp, Stops };

Payer payerOf(int percentile)
{
    if (percentile <= 66)
        return Payer::Reliable;
    if (percentile <= 81)
        return Payer::Late;
    if (percentile <= 89)
        return Payer::Partial;
    if (percentile <= 93)
        return Payer::RoundsUp;
    return Payer::Stops;
}

struct Tenancy
{
    QString id;
    Payer payer;
    int lastMonthPaid; // a tenant who stops pays no month after this one
};

} // namespace

DemoSummary BuildDemo(Store& store, const DemoOptions& options)
{
    if (TableHasRows(store, "tenant"))
        throw Refusal(Words::tr("The demo fills an empty store only; this store already has tenants."));
    // All or nothing: a demo stopped part-way (killed, or a failure) leaves
    // the store empty, ready for the next try.
    UnitOfWork whole(store);

    std::mt19937 random(options.seed);
    auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; };

    const QDate realToday = Clock::today();
    const QDate firstMonth = QDate(realToday.year(), realToday.month(), 1).addMonths(-(options.months - 1));
    DemoSummary summary;

    // Tenants live in houses of three to eight rooms; each house shares some bills.
    Clock::setToday(firstMonth);
    std::vector<std::vector<QString>> sharers(std::size(generalBills));
    std::vector<Tenancy> payers;
    const int billTypes = chance(0.5) ? 4 : 3;
    {
        UnitOfWork unit(store);
        DeferredBalances batch(store);
        int house = 0, room = 0, roomsInHouse = 0;
        bool houseHas[4] = {};
        for (int i = 0; i < options.tenants; ++i) {
            if (room == roomsInHouse) {
                ++house;
                room = 0;
                roomsInHouse = uniform(3, 8);
                houseHas[0] = true;
                houseHas[1] = chance(0.9);
                houseHas[2] = chance(0.6);
                houseHas[3] = chance(0.4);
            }
            ++room;
            TenantRow t;
            t.ID = QString("H%1-R%2").arg(house, 3, 10, QChar('0')).arg(room);
            t.FirstName = firstNames[uniform(0, firstNames.size() - 1)];
            t.LastName = lastNames[uniform(0, lastNames.size() - 1)];
            t.Email = QString("%1.%2@example.com").arg(t.FirstName.toLower(), t.ID.toLower());
            t.NotifyBy = chance(0.8) ? "E-mail" : "Printer";
            t.NotifyBefore = uniform(0, 7);
            t.SendHTML = chance(0.5);

            std::vector<PrivateBillRow> bills;
            PrivateBillRow rent;
            rent.BillID = "Rent";
            rent.Amount = Money::fromCents(2500) * uniform(14, 36);
            rent.DateDue = uniform(1, 5);
            const bool percent = chance(0.3);
            rent.Latefee = percent ? 5 : 25;
            rent.UsePct = percent;
            bills.push_back(rent);
            if (chance(0.3)) {
                PrivateBillRow parking;
                parking.BillID = "Parking";
                parking.Amount = Money::fromCents(4000);
                parking.DateDue = rent.DateDue;
                parking.Latefee = 1;
                parking.OnceLF = false;
                bills.push_back(parking);
            }
            StoreTenant(store, t, true, bills);
            const Payer payer = payerOf(uniform(1, 100));
            payers.push_back({t.ID, payer, payer == Payer::Stops ? uniform(0, options.months - 1) : options.months});
            for (int b = 0; b < billTypes; ++b)
                if (houseHas[b])
                    sharers[b].push_back(t.ID);
        }
        for (int b = 0; b < billTypes; ++b) {
            const GeneralBill& g = generalBills[b];
            BillTypeRow row{.xCode = g.code};
            row.xDesc = g.description;
            row.LateFee = g.lateFee;
            row.UsePct = g.usePct;
            row.OnceLF = g.onceLF;
            StoreBillType(store, row, true);
            for (const QString& tenant : sharers[b])
                AssignTenant(store, row.xCode, tenant);
            RecountSharers(store, row);
            StoreBillType(store, row, false);
        }
        batch.finish();
        unit.commit();
    }
    summary.tenants = options.tenants;

    // Month by month: the rent is posted on the first and the late fees of
    // what is still open are charged; the house bills arrive around the
    // tenth and fall due two weeks later; the tenants pay in the second half
    // of the month.
    for (int m = 0; m < options.months; ++m) {
        const QDate month = firstMonth.addMonths(m);
        UnitOfWork unit(store);
        DeferredBalances batch(store);
        Clock::setToday(month);
        // What each tenant owed before this month's rent: what a tenant who
        // pays a month late pays.
        QHash<QString, Money> owedBefore;
        if (m > 0) {
            RecalculateAllLateFees(store);
            for (const auto& [tenant, amount] : OwedByTenant(store))
                owedBefore.insert(tenant, amount);
            PostAllPrivateBills(store);
        }
        const QDate entryDay = std::min(month.addDays(uniform(7, 11)), realToday);
        Clock::setToday(entryDay);
        for (int b = 0; b < billTypes; ++b) {
            const GeneralBill& g = generalBills[b];
            if (sharers[b].empty())
                continue;
            const double seasonal = 1.0 + 0.25 * std::cos((month.month() - 1) * 3.14159265 / 6.0);
            BillEntryInput entry;
            entry.BillID = g.code;
            entry.Amount = cents(double(sharers[b].size()) * g.perTenant * seasonal
                                 * (0.85 + 0.3 * uniform(0, 100) / 100.0));
            entry.xDueDate = entryDay.addDays(14);
            entry.xStatus = chance(0.7) ? "PAID" : "UNPAID";
            EnterGeneralBill(store, entry);
            ++summary.entries;
        }

        QHash<QString, Money> owed;
        for (const auto& [tenant, amount] : OwedByTenant(store))
            owed.insert(tenant, amount);
        for (const auto& [tenant, payer, lastMonthPaid] : payers) {
            const Money due = payer == Payer::Late ? min(owed.value(tenant), owedBefore.value(tenant))
                                                   : owed.value(tenant);
            if (!due.isPositive() || m > lastMonthPaid || chance(0.02))
                continue;
            PayEntryRow payment;
            payment.TenantID = tenant;
            payment.xDate = std::min(month.addDays(uniform(14, 24)), realToday);
            payment.Amount = due;
            payment.xNote = "Payment for " + month.toString("MMMM yyyy");
            if (payer == Payer::Partial && chance(0.7)) {
                payment.Amount = max(Money::fromCents(1), cents(due.toDouble() * uniform(50, 90) / 100.0));
                payment.xNote = "Partial Payment for Rent";
            } else if (payer == Payer::RoundsUp) {
                payment.Amount = cents(std::ceil(due.toDouble() / 50.0) * 50.0 + 50.0 * uniform(0, 2));
            }
            if (chance(0.3)) {
                payment.Method = "Check";
                payment.CheckNo = QString::number(uniform(100000, 999999));
            }
            Clock::setToday(payment.xDate);
            PaymentDivision division = DividePayment(store, tenant, payment.Amount);
            for (size_t row = 0; row < division.rows.size(); ++row)
                if (division.rows[row].LFPaid.isPositive() && chance(0.1)) {
                    RemoveLateFee(division, int(row));
                    break;
                }
            PostPaymentDivision(store, payment, division);
            ++summary.payments;
        }
        batch.finish();
        unit.commit();
    }

    Clock::setToday(realToday);
    RunStartupRecalculations(store);
    summary.items = TableRowCount(store, "baldetail");
    whole.commit();
    return summary;
}
