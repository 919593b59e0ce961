// Money in whole cents: typed text to cents, shares that add up to the
// bill, and the one form money is shown in.
#include "ledger/Money.h"
#include "ledger/Refusal.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <numeric>

TEST(Money, TypedTextIsReadToTheCentOrSaysWhyNot)
{
    struct Case
    {
        const char* text;
        ParsedMoney::Status status;
        qint64 cents;
    };
    const Case cases[] = {
        {"10.005", ParsedMoney::TooManyDecimals, 0}, // a third decimal is no money
        {"10.500", ParsedMoney::Ok, 1050},           // zeros after the cents are
        {"10", ParsedMoney::Ok, 1000},
        {" 12.30 ", ParsedMoney::Ok, 1230},
        {"-3.5", ParsedMoney::Ok, -350},
        {".5", ParsedMoney::Ok, 50},
        {"0.1", ParsedMoney::Ok, 10},
        {"1e3", ParsedMoney::Ok, 100000},
        {"1e-3", ParsedMoney::TooManyDecimals, 0},
        {"999999999.99", ParsedMoney::Ok, 99999999999},
        {"123456789012", ParsedMoney::TooLarge, 0},
        {"abc", ParsedMoney::NotANumber, 0},
        {"", ParsedMoney::NotANumber, 0},
        {"1.2.3", ParsedMoney::NotANumber, 0},
        {"1,5", ParsedMoney::NotANumber, 0},
    };
    for (const Case& c : cases) {
        const ParsedMoney parsed = ParseMoney(c.text);
        EXPECT_EQ(parsed.status, c.status) << c.text;
        if (c.status == ParsedMoney::Ok)
            EXPECT_EQ(parsed.amount.cents(), c.cents) << c.text;
    }
}

TEST(Money, ADoubleIsWholeCentsOnlyWithoutAThirdDecimal)
{
    EXPECT_TRUE(Money::isWholeCents(10.01));
    EXPECT_TRUE(Money::isWholeCents(0.1 + 0.2)); // 0.30000000000000004
    EXPECT_TRUE(Money::isWholeCents(999999999.99));
    EXPECT_FALSE(Money::isWholeCents(10.005));
    EXPECT_FALSE(Money::isWholeCents(100.0 / 3));
    EXPECT_EQ(Money::nearest(33.335).cents(), 3334); // half a cent away from zero
    EXPECT_EQ(Money::nearest(-0.005).cents(), -1);
    EXPECT_EQ(RequireWholeCents(12.5, "Amount").cents(), 1250);
    try {
        RequireWholeCents(10.005, "Amount");
        FAIL() << "a third decimal was taken";
    } catch (const Refusal& e) {
        EXPECT_EQ(e.message(), "Amount can have no more than two decimals");
    }
}

TEST(Money, SharesAddUpToTheBillWithTheCentsLeftToTheFirst)
{
    struct Case
    {
        qint64 amount;
        int parts;
        std::vector<qint64> shares;
    };
    const Case cases[] = {
        {10000, 3, {3334, 3333, 3333}},
        {9000, 3, {3000, 3000, 3000}}, // the water bill of 90 among three
        {2, 3, {1, 1, 0}},
        {10001, 4, {2501, 2500, 2500, 2500}},
        {5, 1, {5}},
    };
    for (const Case& c : cases) {
        const std::vector<Money> shares = Money::fromCents(c.amount).split(c.parts);
        std::vector<qint64> cents;
        for (Money m : shares)
            cents.push_back(m.cents());
        EXPECT_EQ(cents, c.shares) << c.amount << " in " << c.parts;
        EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), Money()).cents(), c.amount);
    }
}

TEST(Money, TwoDecimalsWithTheLocalesSymbol)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(FormatMoney(Money::fromCents(123450)), "$1,234.50");
    EXPECT_EQ(FormatMoney(33.333333333333336), "$33.33"); // a stored value, to its cent
    EXPECT_EQ(FormatMoney(Money::fromCents(-1)), "($0.01)");
    EXPECT_EQ(FormatMoneyParens(Money::fromCents(-123450)), "($1,234.50)");
    EXPECT_EQ(FormatMoneyParens(-0.004), "$0.00");
    EXPECT_EQ(Money::fromCents(-5).toPlainString(), "-0.05");
    EXPECT_EQ(Money::fromCents(123450).toPlainString(), "1234.50");
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(FormatMoney(Money::fromCents(700)), "$7.00"); // a locale without a currency of its own
    QLocale::setDefault(saved);
}
