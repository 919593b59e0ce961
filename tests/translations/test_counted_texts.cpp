// Each text that counts reads right for no, one, two and twenty-one of what it
// counts, in the program's English and in German: the forms come from the
// translations, not from the code.
#include "ledger/settings/Place.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// One text that counts: the context and source passed to translate(), and the form each language
// should give for a count of one (index 0) and for every other count (index 1), with %n standing
// for the number.
struct Counted
{
    const char* context;
    const char* source;
    const char* english[2]; // one, other
    const char* german[2];
};

// Each row is checked at 0, 1, 2 and 21 in both languages, including German rows whose two forms
// are the same, such as "%n Mieter". A counted text is only checked here if it has a row.
const Counted texts[] = {
    {"Words", "%n tenant(s)", {"%n tenant", "%n tenants"}, {"%n Mieter", "%n Mieter"}},
    {"Words", "%n item(s)", {"%n item", "%n items"}, {"%n Posten", "%n Posten"}},
    {"Words", "%n payment(s)", {"%n payment", "%n payments"}, {"%n Zahlung", "%n Zahlungen"}},
    {"Words",
     "%n bill entry(ies)",
     {"%n bill entry", "%n bill entries"},
     {"%n erfasste Rechnung", "%n erfasste Rechnungen"}},
    {"Words",
     "Nothing due within %n day(s)",
     {"Nothing due within %n day", "Nothing due within %n days"},
     {"Nichts fällig innerhalb von %n Tag", "Nichts fällig innerhalb von %n Tagen"}},
    {"Words",
     "%n archived bill(s) deleted",
     {"%n archived bill deleted", "%n archived bills deleted"},
     {"%n abgelegte Rechnung gelöscht", "%n abgelegte Rechnungen gelöscht"}},
    {"Words", "%1: %n row(s)", {"%1: %n row", "%1: %n rows"}, {"%1: %n Zeile", "%1: %n Zeilen"}},
    {"Words", "%1: %n page(s)", {"%1: %n page", "%1: %n pages"}, {"%1: %n Seite", "%1: %n Seiten"}},
    {"Words",
     "%n column(s), the mapping reads column %1",
     {"%n column, the mapping reads column %1", "%n columns, the mapping reads column %1"},
     {"%n Spalte, die Zuordnung liest Spalte %1", "%n Spalten, die Zuordnung liest Spalte %1"}},
    {"Words",
     "%1 holds no statement lines after its %n header line(s)",
     {"%1 holds no statement lines after its %n header line", "%1 holds no statement lines after its %n header lines"},
     {"%1 enthält nach %n Kopfzeile keine Buchungszeilen", "%1 enthält nach den %n Kopfzeilen keine Buchungszeilen"}},
    {"Words",
     "%1 of %2 is the home of tenant(s) %3: move them first",
     {"%1 of %2 is the home of tenant %3: move them first", "%1 of %2 is the home of tenants %3: move them first"},
     {"In %1 von %2 wohnt Mieter %3: Ziehen Sie ihn zuerst um",
      "In %1 von %2 wohnen die Mieter %3: Ziehen Sie sie zuerst um"}},
    {"Words",
     "%1 is the home of tenant(s) %2: move them to another property first",
     {"%1 is the home of tenant %2: move them to another property first",
      "%1 is the home of tenants %2: move them to another property first"},
     {"In %1 wohnt Mieter %2: Ziehen Sie ihn zuerst in ein anderes Objekt um",
      "In %1 wohnen die Mieter %2: Ziehen Sie sie zuerst in ein anderes Objekt um"}},
    {"TPayWizard",
     "%1 owes %2 on %n open bill(s) and holds %3 in deposit. Balance: %4",
     {"%1 owes %2 on %n open bill and holds %3 in deposit. Balance: %4",
      "%1 owes %2 on %n open bills and holds %3 in deposit. Balance: %4"},
     {"%1 schuldet %2 aus %n offenen Rechnung und hat %3 Guthaben. Saldo: %4",
      "%1 schuldet %2 aus %n offenen Rechnungen und hat %3 Guthaben. Saldo: %4"}},
    {"TMainForm",
     "Security deposits not returned within %n day(s): %1",
     {"Security deposits not returned within %n day: %1", "Security deposits not returned within %n days: %1"},
     {"Nicht binnen %n Tag zurückgezahlte Kautionen: %1", "Nicht binnen %n Tagen zurückgezahlte Kautionen: %1"}},
};

// Both languages have one form for one and another for every other count.
void expectForms(bool german)
{
    for (const Counted& text : texts)
        for (const int n : {0, 1, 2, 21}) {
            // Only n == 1 picks the first form: 0, 2 and 21 all take the second, so for n = 21
            // English expects "21 tenants", not "21 tenant".
            const char* form = (german ? text.german : text.english)[n == 1 ? 0 : 1];
            // translate() with n fills in %n itself. The expected text does the same by replacing
            // %n in the form, and leaves %1 to %4 as they are: "%1: %n row" at n = 1 expects "%1:
            // 1 row". The language and n printed on failure name the case.
            EXPECT_EQ(QCoreApplication::translate(text.context, text.source, nullptr, n),
                      QString::fromUtf8(form).replace("%n", QString::number(n)))
                << (german ? "German" : "English") << ", n = " << n;
        }
}

} // namespace

TEST(CountedTexts, EveryFormReadsRightInEnglishAndGerman)
{
    // English from the start, before any language is chosen.
    expectForms(false);
    // Only the language is set; the other two preferences are left unset and empty.
    ApplyPlace(PlacePreferences{std::nullopt, QString(), "de"});
    expectForms(true);
    // Back to English: the German forms go, the English ones stay.
    ApplyPlace(PlacePreferences{std::nullopt, QString(), "en"});
    // This check fails if German forms are still returned after switching to "en".
    expectForms(false);
}
