#pragma once
#include "ledger/common/Money.h"
#include "ledger/reports/ReportPeriod.h"

#include <QString>
#include <QStringList>
#include <vector>

class Store;

// The statement of a period: what the tenants paid, by bill, and what the
// landlord paid out, by category, for one property or all (0).
//
// Income is what was paid of the bills that fell due in the period, not what
// was charged: each bill's amounts paid, and the late fees paid as a line
// of their own. A property's income is that of the tenants living there (a
// deleted tenant's, in books of one property, is that property's).
//
// Expenses are the expenses dated in the period and the payments of entered
// bills recorded in it. A payment of an entered bill without a category
// counts as utilities; without a property, under its bill type's property, or
// the only property where there is one.
struct IncomeLine
{
    QString BillID;
    QString Description; // the bill type's; empty for a private bill
    Money Amount;
    bool shared = false; // of a general bill type (charged on to the tenants), not a private bill
};
struct ExpenseLine
{
    int TaxLine = 0;
    QString Category; // as stored (StoredWords::shown shows it)
    Money Amount;
    int AnlageVLine = 0; // the line of the German form (store/TaxForms.h)
};
struct IncomeAndExpenses
{
    std::vector<IncomeLine> income; // by bill, the late fees not among them
    Money lateFees;
    std::vector<ExpenseLine> expenses; // by tax line, then category

    Money totalIncome() const;
    Money totalExpenses() const;
    Money net() const { return totalIncome() - totalExpenses(); }
};
IncomeAndExpenses ReadIncomeAndExpenses(Store& store, const ReportPeriod& period, qint64 propertyNo = 0);

// The same figures per property, in the order of the tax form's lines:
// line 3 the rents received (all income), lines 5 to 19 the expenses of
// the categories on each line, 20 their total, 21 the net.
struct ScheduleLine
{
    int line = 0; // the form's line; 0 for a line the program numbers not
    QString caption;
    std::vector<Money> amounts; // one per property, in the order of `properties`
    bool total = false;         // a sum of the lines above it
};
struct ScheduleSummary
{
    QStringList properties;
    std::vector<ScheduleLine> lines;
};
ScheduleSummary ReadScheduleSummary(Store& store, const ReportPeriod& period, qint64 propertyNo = 0);

// The same figures by the lines of the German form (Anlage V), for a
// landlord in Germany: the rents (with the late fees paid on them), the
// shared bills charged on to the tenants (Umlagen), their total; the
// expenses of each of the form's expense lines (store/TaxForms.h, its number
// in `line`), their total, and the surplus.
ScheduleSummary ReadAnlageVSummary(Store& store, const ReportPeriod& period, qint64 propertyNo = 0);
// Whether the year's tax summary is the German form's: the region in force is in Germany.
bool AnlageVInForce();
// The caption of a line of the German form's expenses (store/TaxForms.h), in the desk's language.
QString AnlageVLineCaption(int line);
// A category as the windows list it: its name in the desk's language and its
// line of the form in force: "Repairs (line 14)", or under a German region
// its line of the German form ("Reparaturen – Erhaltungsaufwendungen").
struct CategoryRow;
QString CategoryCaption(const CategoryRow& category);
