// Every use case that writes announces the tables it wrote, on a file and on
// a server alike (the program runs twice, the second time with its books on
// a server), and every list a window shows over one of them is read again.
// On a server the announcement comes from the statements' declarations:
// `WITH ... UPDATE balance` names its table nowhere a reader of SQL text
// would look.
#include "LedgerFixture.h"
#include "MoneyLiteral.h"
#include "app/TDM.h"
#include "app/actions/BillActions.h"
#include "app/actions/BookKeepingActions.h"
#include "app/actions/ExpenseActions.h"
#include "app/actions/PaymentActions.h"
#include "app/actions/PropertyActions.h"
#include "app/actions/RecalculationActions.h"
#include "app/actions/SecurityDepositActions.h"
#include "app/actions/SettingsActions.h"
#include "app/actions/TenantActions.h"
#include "ledger/bills/BillEntries.h"
#include "ledger/deposit/SecurityDeposits.h"
#include "ledger/expenses/Expenses.h"
#include "ledger/lists/ListQueries.h"
#include "ledger/properties/Properties.h"
#include "store/Schema.h"
#include "store/ServerStore.h"
#include "store/StoreChanges.h"
#include "store/TableWatch.h"
#include "store/UnitOfWork.h"

#include <map>

namespace {

// The lists the windows show, by the tables they declare they read.
const std::map<QString, QStringList>& shownLists()
{
    // Each entry pairs a list name used in UseCase::lists with the tables that list reads: from
    // the query's own reads for Lists entries, from PageReads for the pages. Being static, the map
    // is built once for all cases.
    static const std::map<QString, QStringList> lists = {
        {"tenants", Lists::Tenants().reads},
        {"tenant choices", Lists::TenantChoices().reads},
        {"bill types", Lists::BillTypes().reads},
        {"assigned tenants", Lists::AssignedTenants("WATER").reads},
        {"balances", Lists::Balances().reads},
        {"payments", Lists::Payments().reads},
        {"bill entries", Lists::BillEntries().reads},
        {"bill issuers", Lists::BillIssuers().reads},
        {"pay bills", Lists::PayBills().reads},
        {"log", Lists::Log().reads},
        {"expenses", PageReads::Expenses},
        {"properties", PageReads::Properties},
        {"security deposits", PageReads::SecurityDeposits},
    };
    return lists;
}

// The books every case starts from: two tenants with rent, a water bill
// they share entered this month, a payment, a unit, an expense, a bill
// issuer and a bill paid to it, a security deposit and a log entry.
struct Books0
{
    // Keys that lay() returns, so a use case can change or remove the very rows it laid out; each
    // stays 0 until lay() fills it.
    qint64 entry = 0;
    qint64 payment = 0;
    qint64 unit = 0;
    qint64 expense = 0;
    qint64 payBill = 0;
};

struct UseCase
{
    // Also serves as the test's parameter name, once its non-alphanumeric characters become
    // underscores.
    const char* name;
    // Runs one write against the laid-out books; an exception it throws fails the case.
    std::function<void(Store&, const Books0&)> run;
    QStringList lists; // that must be read again
};

// Lets gtest print a failing parameter by its name.
std::ostream& operator<<(std::ostream& out, const UseCase& c)
{
    return out << c.name;
}

// Fixture that lays the common books and snapshots every table, on top of LedgerTest's store.
class AnnouncedBooks : public LedgerTest
{
protected:
    Books0 lay()
    {
        Books0 b;
        tenant("A1", "Ann", {"Rent"});
        tenant("B2", "Bob", {"Rent"});
        billType("WATER", {"A1", "B2"});
        b.entry = Books::EnterBill(store(), {"WATER", 60_m, Clock::today().addDays(5), ""});
        b.payment = pay("A1", 50_m);
        // SaveUnit returns the saved row; its xNo is the key that "remove unit" removes.
        b.unit = Books::SaveUnit(store(), {0, 1, "Flat 1"}).xNo;
        BillIssuerRow issuer;
        issuer.CompanyName = "Waterworks";
        Books::SaveBillIssuer(store(), issuer);
        ExpenseRow expense;
        expense.xDate = Clock::today();
        expense.Payee = "Waterworks";
        expense.Amount = 30_m;
        expense.PropertyNo = 1;
        // The lowest category number already stored, so the expense points at an existing category
        // without making one.
        expense.CategoryNo = Statement(store(), "SELECT min(xNo) FROM category").scalar().toLongLong();
        b.expense = Books::SaveExpense(store(), expense);
        PayBillRow paid;
        paid.xDate = Clock::today();
        paid.DateBill = Clock::today();
        paid.Amount = 30_m;
        paid.EntryNo = b.entry;
        // 30 paid against the 60 water bill, so the bill is marked PARTIAL.
        paid.xStatus = "PARTIAL";
        paid.PayType = "Cash";
        b.payBill = Books::SavePayBill(store(), paid);
        // These give "return security deposit" and "clear log" rows to work on.
        Books::ReceiveSecurityDeposit(store(), "A1", 200_m, Clock::today());
        Books::LogPasswordAttempt(store(), "Failed", {"pat", "desk"});
        return b;
    }

    // Every table's rows as text: what a use case changed shows as a difference.
    std::map<QString, QStringList> contents()
    {
        std::map<QString, QStringList> tables;
        for (const TableDef& table : Schema::tables()) {
            // On a server the table is read under Schema::serverName, but the map is keyed by the
            // lowercased schema name, so both runs compare the same keys as the announced table
            // names.
            const QString name = OnServer(store()) ? Schema::serverName(table.name) : table.name;
            Statement q(store(), "SELECT * FROM \"" + name + "\"");
            q.exec();
            QStringList& rows = tables[table.name.toLower()];
            while (q.next()) {
                QStringList cells;
                // Cells are read by position, up to the schema's column count; any column past
                // that count is not read.
                for (int c = 0; c < int(table.columns.size()); ++c)
                    cells << q.value(c).toString();
                rows << cells.join('|');
            }
            // Sorted, so a change in row order alone is not a difference.
            rows.sort();
        }
        return tables;
    }
};

class ChangesAnnounced : public AnnouncedBooks, public ::testing::WithParamInterface<UseCase>
{};

TEST_P(ChangesAnnounced, TellsWhatItWroteAndEveryListOverItIsReadAgain)
{
    const UseCase& useCase = GetParam();
    const Books0 books = lay();
    // Created after lay(), so it collects only what the use case commits.
    StoreChanges changes(store());
    const auto before = contents();
    useCase.run(store(), books);
    const auto after = contents();
    const QSet<QString> told = changes.takeCommitted();

    // Each table whose text differs must be in the announced set, or the set must hold "*".
    for (const auto& [table, rows] : after) {
        if (rows != before.at(table))
            EXPECT_TRUE(told.contains(table) || told.contains("*")) << table.toStdString() << " changed untold";
    }
    // TDM::touches decides, from the announced tables, whether a list over those tables is read
    // again; each list the case names must be hit.
    for (const QString& list : useCase.lists) {
        const QStringList reads = shownLists().at(list);
        EXPECT_TRUE(TDM::touches(told, reads)) << list.toStdString() << " is not read again";
    }
    // Every write the books ran declared its tables.
    EXPECT_EQ(UndeclaredWrites(store()).join("\n").toStdString(), "");
}

// Each case holds a name, one write through Books, and the lists that must be read again after it.
// A case with no lists still checks that every changed table was announced and that no write went
// undeclared.
const UseCase useCases[] = {
    {"add tenant",
     [](Store& s, const Books0&) {
         TenantRow row;
         row.ID = "C3";
         row.FirstName = "Cy";
         Books::AddTenant(s, row, {{"", "Rent", 100_m, 5}});
     },
     {"tenants", "tenant choices", "balances"}},
    {"change tenant",
     [](Store& s, const Books0&) {
         Books::TenantChanges changes;
         changes.FirstName = "Anne";
         Books::ChangeTenant(s, "A1", changes);
     },
     {"tenants", "tenant choices"}},
    {"remove tenant",
     [](Store& s, const Books0&) { Books::RemoveTenant(s, "B2", true); },
     {"tenants", "tenant choices", "balances", "assigned tenants", "bill types"}},
    {"add private bill",
     [](Store& s, const Books0&) {
         Books::AddPrivateBill(s, {"A1", "Parking", 20_m, 5});
     },
     {"balances"}},
    {"change a private bill's amount",
     [](Store& s, const Books0&) {
         Books::PrivateBillChanges changes;
         changes.Amount = 120_m;
         Books::ChangePrivateBill(s, "A1", "Rent", changes);
     },
     {"balances"}},
    {"change rent", [](Store& s, const Books0&) { Books::ChangeRent(s, "A1", "Rent", 110_m, Clock::today()); }, {}},
    {"remove private bill", [](Store& s, const Books0&) { Books::RemovePrivateBill(s, "B2", "Rent"); }, {}},
    {"add bill type",
     [](Store& s, const Books0&) { Books::AddBillType(s, {.xCode = "GAS", .xDesc = "Gas"}); },
     {"bill types"}},
    {"change bill type",
     [](Store& s, const Books0&) {
         Books::BillTypeChanges changes;
         changes.xDesc = "Cold water";
         Books::ChangeBillType(s, "WATER", changes);
     },
     {"bill types"}},
    {"unassign tenant",
     [](Store& s, const Books0&) { Books::UnassignTenant(s, "WATER", "B2"); },
     {"assigned tenants", "bill types"}},
    {"remove bill type",
     [](Store& s, const Books0&) { Books::RemoveBillType(s, "WATER"); },
     {"bill types", "assigned tenants"}},
    {"enter bill",
     [](Store& s, const Books0&) {
         Books::EnterBill(s, {"WATER", 80_m, Clock::today().addMonths(1), ""});
     },
     {"bill entries", "balances"}},
    {"revise bill",
     [](Store& s, const Books0& b) {
         Books::BillEntryChanges changes;
         changes.Amount = 90_m;
         Books::ReviseBill(s, b.entry, changes);
     },
     {"bill entries", "balances"}},
    {"remove an entered bill",
     [](Store& s, const Books0& b) { Books::RemoveBill(s, b.entry); },
     {"bill entries", "balances"}},
    {"pay",
     [](Store& s, const Books0&) {
         PayEntryRow payment;
         payment.TenantID = "B2";
         payment.xDate = Clock::today();
         payment.Amount = 70_m;
         Books::Pay(s, payment, {});
     },
     {"payments", "balances"}},
    {"change payment",
     [](Store& s, const Books0& b) {
         Books::PaymentChanges changes;
         changes.Amount = 80_m;
         Books::ChangePayment(s, b.payment, changes, Waived::Keep);
     },
     {"payments", "balances"}},
    {"remove payment",
     [](Store& s, const Books0& b) { Books::RemovePayment(s, b.payment, Waived::Keep); },
     {"payments", "balances"}},
    {"recalculate a month on",
     [](Store& s, const Books0&) {
         // Moves the day forward a month before startup, so startup's recalculation has a new
         // month to work on.
         Clock::setToday(Clock::today().addMonths(1));
         Books::RunStartup(s);
     },
     {"balances"}},
    {"save property",
     [](Store& s, const Books0&) {
         // The expenses page names each expense's property, so its reads include property tables
         // and it must be read again too.
         Books::SaveProperty(s, {0, "Mill House", "1 Mill Lane"});
     },
     {"properties", "expenses"}},
    {"save unit",
     [](Store& s, const Books0&) {
         Books::SaveUnit(s, {0, 1, "Flat 2"});
     },
     {"properties"}},
    {"remove unit", [](Store& s, const Books0& b) { Books::RemoveUnit(s, b.unit); }, {"properties"}},
    {"save category",
     [](Store& s, const Books0&) {
         // No list is named, yet the change to the category table must still be announced.
         Books::SaveCategory(s, {0, "Garden", 18});
     },
     {}},
    {"change expense",
     [](Store& s, const Books0& b) {
         ExpenseRow row;
         row.xNo = b.expense;
         row.xDate = Clock::today();
         row.Payee = "Waterworks";
         row.Amount = 35_m;
         row.PropertyNo = 1;
         // Looked up again inside the case, the same way lay() chose the category.
         row.CategoryNo = Statement(s, "SELECT min(xNo) FROM category").scalar().toLongLong();
         Books::SaveExpense(s, row);
     },
     {"expenses"}},
    {"remove expense", [](Store& s, const Books0& b) { Books::RemoveExpense(s, b.expense); }, {"expenses"}},
    {"save bill issuer",
     [](Store& s, const Books0&) {
         BillIssuerRow row;
         row.CompanyName = "Gasworks";
         Books::SaveBillIssuer(s, row);
     },
     {"bill issuers"}},
    {"remove bill issuer", [](Store& s, const Books0&) { Books::RemoveBillIssuer(s, "Waterworks"); }, {"bill issuers"}},
    {"remove pay bill", [](Store& s, const Books0& b) { Books::RemovePayBill(s, b.payBill); }, {"pay bills"}},
    {"receive security deposit",
     [](Store& s, const Books0&) { Books::ReceiveSecurityDeposit(s, "B2", 150_m, Clock::today()); },
     {"security deposits"}},
    {"return security deposit",
     [](Store& s, const Books0&) { Books::ReturnSecurityDeposit(s, "A1", {}, Clock::today()); },
     {"security deposits"}},
    {"log a password attempt",
     [](Store& s, const Books0&) {
         Books::LogPasswordAttempt(s, "Passed", {"pat", "desk"});
     },
     {"log"}},
    {"clear log", [](Store& s, const Books0&) { Books::ClearLog(s); }, {"log"}},
};

// A write that declares nothing still reaches the other desks on a server:
// every list is read again there. (On a file SQLite names what it wrote.)
TEST_F(AnnouncedBooks, AnUndeclaredWriteOnAServerRereadsEveryList)
{
    lay();
    StoreChanges changes(store());
    const QString sql =
        "WITH c AS (SELECT 'A1' AS id) UPDATE balance SET Balance = 100 WHERE TenantID IN (SELECT id FROM c)";
    {
        // Committed through a UnitOfWork, so the change reaches the committed set that
        // takeCommitted returns.
        UnitOfWork unit(store());
        Statement(store(), sql).exec();
        unit.commit();
    }
    EXPECT_EQ(changes.takeCommitted(), OnServer(store()) ? QSet<QString>{"*"} : QSet<QString>{"balance"});
    // In both runs the statement itself is recorded, word for word, as an undeclared write.
    EXPECT_EQ(UndeclaredWrites(store()), QStringList{sql});
}

// The pages that draw their rows from ledger reads declare the tables those
// reads read, as SQLite names them.
TEST_F(AnnouncedBooks, PagesDeclareWhatTheirReadsRead)
{
    if (OnServer(store()))
        GTEST_SKIP() << "SQLite names the tables a statement reads";
    lay();
    closeStore(); // statements kept from the laying out are not compiled again
    const auto readBy = [&](const std::function<void(Store&)>& reading) {
        // TableWatch records the tables the database reports as read while the callback runs;
        // sorting makes the comparison independent of order.
        QStringList read = TableWatch::of(store().database(), [&] { reading(store()); }).read;
        read.sort();
        return read;
    };
    const auto sorted = [](QStringList names) {
        names.sort();
        return names;
    };
    EXPECT_EQ(readBy([](Store& s) {
                  // The widest date range, so every expense is read along with its category and
                  // its property.
                  for (const ExpenseRow& e : ExpensesOf(s, QDate(1, 1, 1), QDate(9999, 12, 31))) {
                      FindCategory(s, e.CategoryNo);
                      PropertyName(s, e.PropertyNo);
                  }
                  PropertyCount(s);
              }),
              sorted(PageReads::Expenses));
    EXPECT_EQ(readBy([](Store& s) {
                  PlacedTenants(s);
                  for (const PropertyRow& p : Properties(s))
                      Units(s, p.xNo);
              }),
              sorted(PageReads::Properties));
    EXPECT_EQ(readBy([](Store& s) { SecurityDeposits(s); }), sorted(PageReads::SecurityDeposits));
}

INSTANTIATE_TEST_SUITE_P(EveryUseCase, ChangesAnnounced, ::testing::ValuesIn(useCases),
                         [](const ::testing::TestParamInfo<UseCase>& info) {
                             // gtest parameter names may hold only letters, digits and
                             // underscores, so every other character becomes '_': "change a
                             // private bill's amount" becomes "change_a_private_bill_s_amount".
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
