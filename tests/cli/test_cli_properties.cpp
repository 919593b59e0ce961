// Properties and units on the command line: where tenants live, and lists
// and reports narrowed to one property.
#include "CliProcessTest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using Cli = CliProcessTest;

TEST_F(Cli, TenantsLiveInUnitsOfTwoProperties)
{
    // One property: everything as before, no unit needed.
    ok({"tenant", "add", "A", "--first", "Ann"});
    // The new property's number is printed; Oak Street gets 2 because "My property" already holds
    // number 1, as the final count shows.
    EXPECT_EQ(ok({"property", "add", "Oak Street", "--address", "4 Oak Street"}), "2\n");
    // With two properties, a new tenant or unit must name one. Code 2 marks usage errors, such as
    // an edit with no --name or an option the report does not take; code 1 marks refusals with
    // their reason. OAK STREET clashes because names are compared without regard to letter case.
    const struct
    {
        QStringList args;
        int code;
        const char* err;
    } refused[] = {
        {{"tenant", "add", "B", "--first", "Bob"}, 1, "Choose the property of tenant B"},
        {{"unit", "add", "Flat 1"}, 1, "Choose the property of the unit"},
        {{"unit", "add", "Flat 1", "--property", "Elm"}, 1, "Property Elm does not exist"},
        {{"tenant", "add", "B", "--first", "Bob", "--unit", "Flat 9"}, 1, "Unit Flat 9 does not exist"},
        {{"property", "add", "OAK STREET"}, 1, "A property named Oak Street already exists"},
        {{"property", "delete", "My property"}, 1, "My property is the home of tenant A"},
        {{"unit", "edit", "Flat 1"}, 2, "--name"},
        {{"report", "BILLCHART", "--bill", "W", "--year", "2026", "--property", "Oak Street", "--csv", "x.csv"},
         2,
         "BILLCHART takes no --property"},
    };
    for (const auto& c : refused) {
        const CliResult r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.err)) << c.args.join(' ').toStdString() << ": " << r.err.toStdString();
    }
    // The refusals added no tenant and no unit.
    EXPECT_EQ(count("tenant"), 1);
    EXPECT_EQ(count("unit"), 0);

    // Property and unit names match in any letter case.
    ok({"unit", "add", "Flat 1", "--property", "oak street"});
    ok({"tenant", "add", "B", "--first", "Bob", "--unit", "flat 1"});
    ok({"tenant", "add", "C", "--first", "Cy", "--property", "My property"});
    // C goes to My property first; moving it to Flat 1 also moves it to Oak Street, as the
    // property list shows.
    ok({"tenant", "edit", "C", "--unit", "Flat 1"});
    ok({"billtype", "add", "GAS", "--desc", "Gas", "--property", "Oak Street"});

    // Properties come in number order, each with its units and tenants.
    const QJsonArray properties = QJsonDocument::fromJson(ok({"property", "list"}).toUtf8()).array();
    ASSERT_EQ(properties.size(), 2);
    EXPECT_EQ(properties[0].toObject()["Name"].toString(), "My property");
    EXPECT_EQ(properties[0].toObject()["tenants"].toArray(), QJsonArray({"A"}));
    EXPECT_EQ(properties[1].toObject()["units"].toArray(), QJsonArray({"Flat 1"}));
    EXPECT_EQ(properties[1].toObject()["tenants"].toArray(), QJsonArray({"B", "C"}));
    const QJsonArray oakTenants =
        QJsonDocument::fromJson(ok({"tenant", "search", "--property", "Oak Street"}).toUtf8()).array();
    EXPECT_EQ(oakTenants.size(), 2);
    EXPECT_EQ(QJsonDocument::fromJson(ok({"billtype", "show", "GAS"}).toUtf8()).object()["Property"].toString(),
              "Oak Street");

    // The balances report of one property lists its tenants only, and says which.
    const QString csv = home.filePath("oak.csv");
    ok({"report", "CURBAL", "--property", "Oak Street", "--csv", csv});
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Lines end in CRLF: a header and two rows, with tenant A of My property left out.
    const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith("B,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("C,")) << lines[2].toStdString();

    // A unit with tenants can't be deleted; the message names the unit, its property and every
    // tenant.
    const CliResult blocked = run({"unit", "delete", "Flat 1"});
    EXPECT_EQ(blocked.err.trimmed(), "Flat 1 of Oak Street is the home of tenants B, C: move them first");
    // Moving a tenant to another property leaves it with no unit, as the final count shows.
    ok({"tenant", "edit", "B", "--property", "My property"});
    ok({"tenant", "edit", "C", "--property", "My property"});
    ok({"unit", "delete", "Flat 1"});
    // An empty --property clears the bill type's property; with its unit, tenants and bill type
    // moved away, Oak Street is deleted.
    ok({"billtype", "edit", "GAS", "--property", ""});
    ok({"property", "delete", "Oak Street"});
    EXPECT_EQ(count("property"), 1);
    // All three tenants end in property 1 with no unit.
    EXPECT_EQ(count("tenant WHERE PropertyNo = 1 AND UnitNo IS NULL"), 3);
}
