#pragma once

// The lines of the German form for rental income (Anlage V) that the
// landlord's expenses go on, in the form's order. Numbered by the program,
// not by the form (whose line numbers change from year to year); the books
// keep these numbers in category.AnlageVLine.
namespace AnlageV {

enum ExpenseLine {
    Depreciation = 1, // Absetzung für Abnutzung (AfA)
    LoanInterest,     // Schuldzinsen
    FinancingCosts,   // Geldbeschaffungskosten
    Maintenance,      // Erhaltungsaufwendungen
    PropertyTax,      // Grundsteuer, Straßenreinigung, Müllabfuhr
    Water,            // Wasserversorgung, Entwässerung, Hausbeleuchtung
    Heating,          // Heizung, Warmwasser
    Insurance,        // Schornsteinreinigung, Hausversicherungen
    Caretaker,        // Hauswart, Treppenreinigung, Fahrstuhl
    Management,       // Verwaltungskosten
    OtherCosts,       // Sonstiges
};
constexpr int FirstLine = Depreciation;
constexpr int LastLine = OtherCosts;

// The line of the German form that the expenses of a line of the US form
// (Schedule E, 5 to 19) go on, for categories made without one.
constexpr int LineOfScheduleE(int scheduleLine)
{
    switch (scheduleLine) {
    case 7: return Caretaker;     // cleaning and maintenance
    case 9: return Insurance;     // insurance
    case 11: return Management;   // management fees
    case 12:                      // mortgage interest
    case 13: return LoanInterest; // other interest
    case 14: return Maintenance;  // repairs
    case 16: return PropertyTax;  // taxes
    case 17: return Water;        // utilities
    case 18: return Depreciation; // depreciation
    default: return OtherCosts;   // advertising, travel, commissions, fees, supplies, other
    }
}

} // namespace AnlageV
