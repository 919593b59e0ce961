#pragma once
#include <QString>
#include <optional>
#include <vector>

class Store;

// One company that sends bills to the landlord: a `BillIssuer` row. The book
// stands alone; no other table refers to it.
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

// Stores a new company (`storedName` empty) or the changes to the company
// stored as `storedName`. Refuses an empty name, a name another company has,
// and texts that do not fit their columns, naming the field; writes nothing
// then. Returns the row as stored.
BillIssuerRow StoreBillIssuer(Store& store, const BillIssuerRow& row, const QString& storedName = {});

void DeleteBillIssuer(Store& store, const QString& name);
