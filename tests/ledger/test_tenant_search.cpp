#include "LedgerFixture.h"
#include "ledger/tenants/TenantSearch.h"
#include "ledger/tenants/TenantWrites.h"

using TenantSearch = LedgerTest;

TEST_F(TenantSearch, FindsByTheBeginningOfIdOrName)
{
    const char* tenants[][3] = {{"H001-R1", "Ann", "Smith"}, {"H300-R1", "Bob", "Hill"}, {"H300-R2", "Cy", "smithers"},
                                {"h300", "Dora", "Berg"},    {"Z9", "Émile", "Zola"},    {"H30", "Hugo", ""}};
    for (const auto& t : tenants) {
        TenantRow row;
        row.ID = t[0];
        row.FirstName = t[1];
        row.LastName = t[2];
        StoreTenant(store(), row, true);
    }
    struct Case
    {
        const char* text;
        const char* found; // IDs in order, joined by spaces
    };
    const Case cases[] = {
        {"", "H001-R1 H30 H300-R1 H300-R2 Z9 h300"},
        {"H300", "H300-R1 H300-R2"},      // the whole prefix, not its first letter
        {"H300-R2", "H300-R2"},           // a whole ID
        {"H3000", ""},                    // nothing begins so
        {"h300", "H300-R1 H300-R2 h300"}, // typed in lower case: also with a capital
        {"Smi", "H001-R1"},               // last names, letter case as typed
        {"smi", "H001-R1 H300-R2"},       // and with a capital
        {"Hu", "H30"},                    // first names
        {"Ém", "Z9"},                     // accents
        {"%", ""},                        // no pattern characters
    };
    for (const Case& c : cases) {
        QStringList ids;
        for (const TenantListRow& row : SearchTenants(store(), c.text))
            ids << row.ID;
        EXPECT_EQ(ids.join(' ').toStdString(), c.found) << c.text;
    }
    const std::vector<TenantListRow> one = SearchTenants(store(), "Z9");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].FirstName, "Émile");
    EXPECT_EQ(one[0].LastName, "Zola");
}
