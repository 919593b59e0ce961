// Security deposits held for tenants: secdep receive, return and list.
#include "cli/Command.h"

#include "app/actions/SecurityDepositActions.h"
#include "store/Clock.h"
#include "store/Words.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using K = ValueKind;

// Shared by receive and return. Both read it through dayOf.
const OptionDef dateOption = option("date", "DATE", "the day (today unless given)", K::Date);
const OptionDef anyDate = flag("any-date", "accept a date more than a year from today");

QDate dayOf(Context& c)
{
    // Without --date the day is Clock::today().
    return c.args.optNearDate("date", Words::tr("Date")).value_or(Clock::today());
}

// Held is computed through held(). Returned stays null until the deposit is returned. Deductions
// keep their stored order.
QJsonObject depositJson(const SecurityDeposit& d)
{
    QJsonArray deductions;
    for (const SecurityDeduction& x : d.deductions)
        deductions.append(QJsonObject{{"Name", x.name}, {"Amount", x.amount.toDouble()}});
    return QJsonObject{{"TenantID", d.TenantID},
                       {"name", d.name},
                       {"Received", DateJson(d.received)},
                       {"Amount", d.receivedAmount.toDouble()},
                       {"Held", d.held().toDouble()},
                       {"MoveOut", DateJson(d.MoveOut)},
                       {"Returned", d.returned ? DateJson(d.returnedOn) : QJsonValue()},
                       {"Deductions", deductions},
                       {"Refund", d.refund.toDouble()},
                       {"Owed", d.owed.toDouble()}};
}

void receive(Context& c)
{
    // Dereferenced without a check. This relies on "amount" being in the command's
    // requiredOptions.
    const Money amount = *c.args.optMoney("amount", Words::tr("Security Deposit Amount"));
    Books::ReceiveSecurityDeposit(c.store, c.arg(0), amount, dayOf(c));
}

// Each --deduct gives a name and an amount, kept in the order given.
void giveBack(Context& c)
{
    std::vector<SecurityDeduction> deductions;
    const QStringList words = c.args.all("deduct");
    // The words are read in pairs, a name and then an amount. For example, ["Paint", "50", "Keys",
    // "10"] gives two deductions; the loop stops once no full pair is left.
    for (int i = 0; i + 1 < words.size(); i += 2)
        deductions.push_back({words[i], Args::money(words[i + 1], "--deduct", Words::tr("Deduction Amount"))});
    // The returned deposit is printed in the same shape as one secdep list entry.
    const SecurityDeposit d = Books::ReturnSecurityDeposit(c.store, c.arg(0), deductions, dayOf(c));
    PrintJson(c.out, QJsonDocument(depositJson(d)));
}

void list(Context& c)
{
    QJsonArray rows;
    // One object per deposit that SecurityDeposits returns.
    for (const SecurityDeposit& d : SecurityDeposits(c.store))
        rows.append(depositJson(d));
    PrintJson(c.out, QJsonDocument(rows));
}

} // namespace

std::vector<Command> SecurityDepositCommands()
{
    // Built apart so repeatable can be set, letting --deduct appear several times. The amounts are
    // then parsed in giveBack.
    OptionDef deduct = option("deduct", "NAME X", "a deduction: what it is for and its amount", K::NameAndMoney);
    deduct.repeatable = true;
    return {
        {.name = "secdep receive",
         .description = "Records a security deposit received from a tenant: money held for the tenant, apart from "
                        "the deposit (credit) ledger; it pays no bill and is no part of the balance. A deposit "
                        "received after a return starts a new one.",
         .arguments = {tenantArgument()},
         .options = {option("amount", "X", "the amount received", K::Money), dateOption, anyDate},
         .minPositional = 1,
         .maxPositional = 1,
         .run = receive,
         .requiredOptions = {"amount"}},
        {.name = "secdep return",
         .description = "Returns a tenant's security deposit: each deduction becomes a charge on the tenant paid "
                        "from the money held; what is left is refunded (not a payment), and what the deposit does "
                        "not cover stays owed as an open bill. Prints the deposit as secdep list shows it. A "
                        "deposit can be returned once.",
         .arguments = {tenantArgument()},
         .options = {deduct, dateOption, anyDate},
         .minPositional = 1,
         .maxPositional = 1,
         .run = giveBack},
        {.name = "secdep list",
         .description = "Prints every tenant's latest security deposit, by tenant ID, as a JSON array of "
                        "{\"TenantID\", \"name\", \"Received\", \"Amount\", \"Held\", \"MoveOut\", \"Returned\", "
                        "\"Deductions\", \"Refund\", \"Owed\"}: Held is what is held now, Returned the day of the "
                        "return (null before), Owed what the deductions' bills still owe.",
         .run = list,
         .writes = false},
    };
}
