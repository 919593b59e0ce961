// Money in whole cents: typed text to cents, shares that add up to the
// bill, and the one form money is shown in.
#include "ledger/common/Money.h"
#include "ledger/common/Rate.h"
#include "ledger/common/Refusal.h"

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
        // One ceiling for every amount, typed in digits or otherwise.
        {"1000000000", ParsedMoney::TooLarge, 0},
        {"-1000000000.00", ParsedMoney::TooLarge, 0},
        {"1e9", ParsedMoney::TooLarge, 0},
        {"abc", ParsedMoney::NotANumber, 0},
        {"", ParsedMoney::NotANumber, 0},
        {"1.2.3", ParsedMoney::NotANumber, 0},
        {"1,5", ParsedMoney::NotANumber, 0},
    };
    for (const Case& c : cases) {
        const ParsedMoney parsed = ParseMoney(c.text);
        EXPECT_EQ(parsed.status, c.status) << c.text;
        if (c.status == ParsedMoney::Ok) {
            EXPECT_EQ(parsed.amount.cents(), c.cents) << c.text;
        }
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

// Money is shown in the books' currency with the region's forms: its digit
// grouping, decimal mark, where the symbol stands and how a negative amount
// reads (in parentheses in the US, with a minus sign in Germany). The
// amount is never converted. Books that name no currency show the region's,
// and dollars where the region names none (the C locale).
TEST(Money, TheBooksCurrencyInTheRegionsForms)
{
    struct Case
    {
        const char* region;
        const char* currency; // the books'; empty: none named
        qint64 cents;
        const char* shown;
    };
    const Case cases[] = {
        {"en_US", "USD", 123450, "$1,234.50"},
        {"en_US", "USD", -123450, "($1,234.50)"},
        {"en_US", "", -1, "($0.01)"},
        {"C", "", 700, "$7.00"},
        {"de_DE", "EUR", -123450, "-1.234,50\u00a0€"},
        {"de_DE", "", 123450, "1.234,50\u00a0€"},
        {"de_DE", "USD", 123450, "1.234,50\u00a0$"},
        {"en_US", "EUR", 123450, "€1,234.50"},
        {"en_GB", "EUR", -123450, "(€1,234.50)"},
        // Dollars of another country would read as the region's own.
        {"en_US", "CAD", 123450, "CAD\u00a01,234.50"},
        {"de_CH", "CHF", 123450, "1’234.50\u00a0CHF"},
        // A code no longer known (typed into the file by hand) is no currency.
        {"en_GB", "XYZ", 100, "£1.00"},
    };
    const QLocale saved;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.region) + " " + c.currency);
        QLocale::setDefault(QLocale(c.region));
        SetBooksCurrency(c.currency);
        EXPECT_EQ(FormatMoney(Money::fromCents(c.cents)), QString::fromUtf8(c.shown));
    }
    SetBooksCurrency({});
    QLocale::setDefault(saved);
    EXPECT_EQ(Money::fromCents(-5).toPlainString(), "-0.05");
    EXPECT_EQ(Money::fromCents(123450).toPlainString(), "1234.50");
}

TEST(Money, TheCurrenciesQtKnows)
{
    for (const char* code : {"EUR", "USD", "GBP", "CHF", "JPY", "SEK"})
        EXPECT_TRUE(IsKnownCurrency(code)) << code;
    for (const char* code : {"", "eur", "EURO", "XYZ"})
        EXPECT_FALSE(IsKnownCurrency(code)) << code;
    EXPECT_TRUE(KnownCurrencies().contains("EUR"));
    EXPECT_EQ(CurrencyOf(QLocale("de_AT")), "EUR");
    EXPECT_EQ(CurrencyOf(QLocale::c()), "");
}

// A window's amount, typed in the place's way: the other usual mark only
// where it can not be a thousands separator, thousands grouped by threes,
// and a text that could be read two ways refused rather than guessed at.
TEST(Money, TypedInThePlacesWay)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates), german(QLocale::German, QLocale::Germany),
        french(QLocale::French, QLocale::France);
    struct Case
    {
        const QLocale& place;
        const char* text;
        ParsedMoney::Status status;
        qint64 cents = 0;
    };
    const Case cases[] = {
        {english, "100.50", ParsedMoney::Ok, 10050},
        {english, "100,50", ParsedMoney::Ok, 10050}, // never 10,050.00
        {english, "100,5", ParsedMoney::Ok, 10050},
        {english, "1,234", ParsedMoney::Ok, 123400},
        {english, "1,234,567.8", ParsedMoney::Ok, 123456780},
        {english, " $1,234.50 ", ParsedMoney::Ok, 123450},
        {english, ".5", ParsedMoney::Ok, 50},
        {english, "10.500", ParsedMoney::Ok, 1050},
        {english, "(5.00)", ParsedMoney::Ok, -500},
        {english, "1.234,5", ParsedMoney::Unclear},
        {english, "1,234,5", ParsedMoney::Unclear},
        {english, "12,3456", ParsedMoney::Unclear},
        {english, "0,123", ParsedMoney::Unclear},
        {english, "1.2.3", ParsedMoney::Unclear},
        {english, "1,234.5,6", ParsedMoney::Unclear},
        {english, "10.005", ParsedMoney::TooManyDecimals},
        {english, "123456789012", ParsedMoney::TooLarge},
        {english, "12x.50", ParsedMoney::NotANumber},
        {english, ",", ParsedMoney::NotANumber},
        {german, "100,50", ParsedMoney::Ok, 10050},
        {german, "100.50", ParsedMoney::Ok, 10050}, // never 10.050,00
        {german, "100.5", ParsedMoney::Ok, 10050},
        {german, "1.234", ParsedMoney::Ok, 123400},
        {german, "1.234,5", ParsedMoney::Ok, 123450},
        {german, "1.234,50 €", ParsedMoney::Ok, 123450},
        {german, "1,234.50", ParsedMoney::Unclear},
        {german, "1.2345", ParsedMoney::Unclear},
        {german, "12.34.567", ParsedMoney::Unclear},
        {german, "1.234.5", ParsedMoney::Unclear},
        {french, "1 234,50", ParsedMoney::Ok, 123450},
        {french, "1\u202f234,50", ParsedMoney::Ok, 123450},
        {french, "100.50", ParsedMoney::Ok, 10050},
        {french, "1.234", ParsedMoney::Unclear},
        {french, "1.234,50", ParsedMoney::Unclear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place.name().toStdString() + " " + c.text);
        const ParsedMoney parsed = ParseLocalMoney(QString::fromUtf8(c.text), c.place);
        EXPECT_EQ(parsed.status, c.status);
        if (c.status == ParsedMoney::Ok) {
            EXPECT_EQ(parsed.amount.cents(), c.cents);
        }
    }
}

TEST(Money, ATypedAmountIsRefusedNamingTheText)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates), german(QLocale::German, QLocale::Germany);
    const auto refusal = [](const QString& text, const QLocale& place) {
        try {
            RequireTypedMoney(text, "Payment Amount", place);
        } catch (const Refusal& e) {
            return e.message();
        }
        return QString();
    };
    EXPECT_EQ(
        refusal("1.234,5", english),
        "Payment Amount \"1.234,5\" can be read more than one way: type the decimals after \".\", as in 1,234.50");
    EXPECT_EQ(
        refusal("1,234.5", german),
        "Payment Amount \"1,234.5\" can be read more than one way: type the decimals after \",\", as in 1.234,50");
    EXPECT_EQ(refusal("12x", english), "Payment Amount \"12x\" is not an amount");
    EXPECT_EQ(refusal("10,005", german), "Payment Amount can have no more than two decimals");
    EXPECT_EQ(refusal("1.000.000.000", german), "Payment Amount can not be more than 999999999.99");
    EXPECT_EQ(RequireTypedMoney("  ", "Payment Amount", german), ZeroMoney);

    // A late fee keeps up to four decimals, read alike.
    EXPECT_DOUBLE_EQ(RequireTypedRate("3,3333", "Late Fee", german), 3.3333);
    EXPECT_DOUBLE_EQ(RequireTypedRate("2.5", "Late Fee", german), 2.5);
    EXPECT_THROW(RequireTypedRate("2,00005", "Late Fee", german), Refusal);
    EXPECT_THROW(RequireTypedRate("1.2345", "Late Fee", german), Refusal);
}

// A percentage is exact to four decimals: read from its digits, shown with
// the decimals it has, and a stored one with more is refused.
TEST(Rate, ExactToFourDecimals)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates), german(QLocale::German, QLocale::Germany);
    const struct
    {
        const QLocale& place;
        const char* text;
        ParsedRate::Status status;
        qint64 units;
        const char* shown;
    } cases[] = {
        {english, "3.3333", ParsedRate::Ok, 33333, "3.3333"},     {english, "10", ParsedRate::Ok, 100000, "10"},
        {english, "0.1000", ParsedRate::Ok, 1000, "0.1"},         {german, "2,5", ParsedRate::Ok, 25000, "2,5"},
        {english, "3.33335", ParsedRate::TooManyDecimals, 0, ""}, {english, "1.234,5", ParsedRate::Unclear, 0, ""},
        {english, "ten", ParsedRate::NotANumber, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ParsedRate parsed = ParseLocalRate(c.text, c.place);
        EXPECT_EQ(parsed.status, c.status);
        if (c.status == ParsedRate::Ok) {
            EXPECT_EQ(parsed.rate.units(), c.units);
            EXPECT_EQ(parsed.rate.toString(c.place), c.shown);
            EXPECT_EQ(Rate::nearest(parsed.rate.toDouble()), parsed.rate);
        }
    }
    EXPECT_NO_THROW(RequireLateFee(3.3333, "Yes"));
    EXPECT_THROW(RequireLateFee(3.33333, "Yes"), Refusal);
}
