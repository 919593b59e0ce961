#pragma once
#include <QString>
#include <optional>
#include <utility>
#include <vector>

class Store;

// One company that sends bills to the landlord: a `BillIssuer` row. Each
// general bill type may name the company that sends it (`BillTypeIssuer`),
// so that paying an entered bill shows whom it is paid to.
struct BillIssuerRow
{
    QString CompanyName;
    QString Address1;
    QString Address2;
    QString City;
    QString Zip;
    QString State;
    QString Phone;
    QString Fax;
    QString Email;
    QString ContactPerson;
    QString URL;

    bool operator==(const BillIssuerRow&) const = default;
};

// Company names compare without regard to letter case: "acme" finds "Acme",
// so the book never holds one company twice under two spellings.
std::optional<BillIssuerRow> FindBillIssuer(Store& store, const QString& name);
std::vector<BillIssuerRow> BillIssuers(Store& store); // by CompanyName

// The row as it is stored: every text without leading or trailing spaces.
BillIssuerRow NormalizedBillIssuer(const BillIssuerRow& row);

// The codes of the general bill types the company sends, in code order.
std::vector<QString> BillTypesIssuedBy(Store& store, const QString& name);
// The company that sends a general bill type, where one is set.
std::optional<BillIssuerRow> IssuerOfBillType(Store& store, const QString& code);
// Every general bill type with the company that sends it (empty for none), in code order.
std::vector<std::pair<QString, QString>> BillTypeIssuers(Store& store);
// "Acme Water, 1 Main St, Springfield, 555-0100, bills@acme.example": the
// company's name and the ways to reach it that are filled in.
QString IssuerSummary(const BillIssuerRow& row);
