// The companies that send bills to the landlord: issuer add, edit, delete and list.
#include "cli/Command.h"

#include "app/actions/BookKeepingActions.h"
#include "ledger/common/Refusal.h"
#include "store/Words.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The options of an issuer, with the column each one sets.
struct IssuerOption
{
    // The option's name on the command line.
    const char* option;
    // A pointer to the row's field, so one table can read and write each field.
    QString BillIssuerRow::*member;
    // The key this field has in the list output.
    const char* column;
    const char* help;
};
// One table drives the options, applyIssuerOptions and issuerList, so an entry added here reaches
// all three.
const IssuerOption issuerFields[] = {
    {"address1", &BillIssuerRow::Address1, "Address1", "the first line of the address"},
    {"address2", &BillIssuerRow::Address2, "Address2", "the second line of the address"},
    {"city", &BillIssuerRow::City, "City", "the city"},
    {"zip", &BillIssuerRow::Zip, "Zip", "the zip code"},
    {"state", &BillIssuerRow::State, "State", "the state"},
    {"phone", &BillIssuerRow::Phone, "Phone", "the phone number"},
    {"fax", &BillIssuerRow::Fax, "Fax", "the fax number"},
    {"email", &BillIssuerRow::Email, "Email", "the mail address"},
    {"contact", &BillIssuerRow::ContactPerson, "ContactPerson", "the contact person"},
    {"url", &BillIssuerRow::URL, "URL", "the web address"},
};

// Each field becomes a text option taking "S", and --bills comes last. Add and edit both use this
// list.
std::vector<OptionDef> issuerOptions()
{
    std::vector<OptionDef> options;
    for (const IssuerOption& f : issuerFields)
        options.push_back(option(f.option, "S", f.help));
    options.push_back(option("bills", "CODES",
                             "the general bill types it sends, by code, separated by commas (a type another company "
                             "sent moves to this one); empty: none"));
    return options;
}

// The codes of --bills, when given.
std::optional<std::vector<QString>> billsOption(const Args& args)
{
    // An absent --bills gives nullopt, and the issuer's bill types are then left alone. An empty
    // value or ",," gives an empty list, meaning none; "gas, water" gives "gas" and "water".
    const std::optional<QString> given = args.optText("bills");
    if (!given)
        return std::nullopt;
    std::vector<QString> codes;
    for (const QString& code : given->split(',', Qt::SkipEmptyParts))
        codes.push_back(code.trimmed());
    return codes;
}

const OptionDef issuerArgument = argument("NAME", "the company's name, in any letter case",
                                          "Company Name field can not be empty");

// Only the options given overwrite, and a given empty value does clear its field.
void applyIssuerOptions(BillIssuerRow& row, const Args& args)
{
    for (const IssuerOption& f : issuerFields)
        if (const std::optional<QString> value = args.optText(f.option))
            row.*f.member = *value;
}

// An empty former name tells SaveBillIssuer this is a new company.
void issuerAdd(Context& c)
{
    BillIssuerRow row;
    row.CompanyName = c.arg(0);
    applyIssuerOptions(row, c.args);
    Books::SaveBillIssuer(c.store, row, {}, billsOption(c.args));
}

// The stored company name is passed as the former name, so the row is still found after --name
// changes it.
void issuerEdit(Context& c)
{
    const std::optional<BillIssuerRow> stored = FindBillIssuer(c.store, c.arg(0));
    if (!stored)
        throw Refusal(Words::tr("Bill issuer %1 does not exist").arg(c.arg(0).trimmed()));
    BillIssuerRow row = *stored;
    if (const std::optional<QString> name = c.args.optText("name"))
        row.CompanyName = *name;
    applyIssuerOptions(row, c.args);
    Books::SaveBillIssuer(c.store, row, stored->CompanyName, billsOption(c.args));
}

// Each issuer's bill codes are fetched on their own with BillTypesIssuedBy.
void issuerList(Context& c)
{
    QJsonArray rows;
    for (const BillIssuerRow& issuer : BillIssuers(c.store)) {
        QJsonObject row;
        row["CompanyName"] = issuer.CompanyName;
        for (const IssuerOption& f : issuerFields)
            row[f.column] = issuer.*f.member;
        QJsonArray bills;
        for (const QString& code : BillTypesIssuedBy(c.store, issuer.CompanyName))
            bills.append(code);
        row["Bills"] = bills;
        rows.append(row);
    }
    PrintJson(c.out, QJsonDocument(rows));
}

} // namespace

std::vector<Command> IssuerCommands()
{
    return {
        {.name = "issuer add",
         .description = "Adds a company that sends bills to the landlord (Book Keeping > Bill Issuer). The name may "
                        "not be empty, and a name another company has, in any letter case, is refused.",
         .arguments = {argument("NAME", "the company's name")},
         .options = issuerOptions(),
         .minPositional = 1,
         .maxPositional = 1,
         .run = issuerAdd},
        {.name = "issuer edit",
         .description = "Changes a company; only the options given change.",
         .arguments = {issuerArgument},
         .options = plus(issuerOptions(), {option("name", "NEW", "a new name for the company")}),
         .minPositional = 1,
         .maxPositional = 1,
         .run = issuerEdit},
        {.name = "issuer delete",
         .description = "Deletes a company.",
         .arguments = {issuerArgument},
         .minPositional = 1,
         .maxPositional = 1,
         .run = [](Context& c) { Books::RemoveBillIssuer(c.store, c.arg(0)); }},
        {.name = "issuer list",
         .description = "Prints the companies in name order as a JSON array of {\"CompanyName\", \"Address1\", "
                        "\"Address2\", \"City\", \"Zip\", \"State\", \"Phone\", \"Fax\", \"Email\", "
                        "\"ContactPerson\", \"URL\", \"Bills\"}, Bills the codes of the general bill types it sends.",
         .run = issuerList,
         .writes = false},
    };
}
