#pragma once
#include <QLocale>
#include <QString>
#include <optional>

// A bill's limits on its late fee: days of grace after the due day, and a
// cap the fee never exceeds, an amount or a percentage of the item's amount.
// Windows and the command line type the cap as one text: "" (none), "50",
// "12.50", "10%".
struct LateFeeCapValue
{
    std::optional<double> LateFeeCap; // none when empty
    bool CapPct = false;              // LateFeeCap is a percentage
};

// The typed cap; a text that is neither an amount nor a percentage, or one
// the checks below refuse, is refused. With a `place`, as a window reads it:
// in that place's way (ReadLocalNumber); without, as the command line does.
LateFeeCapValue ParseLateFeeCap(const QString& text, const std::optional<QLocale>& place = std::nullopt);
// The cap as it is typed: "", "50.00", "10%"; with a `place`, in its way ("50,00").
QString LateFeeCapText(std::optional<double> cap, bool capPct, const std::optional<QLocale>& place = std::nullopt);

// Grace days from 0 to 365; a cap above zero, in whole cents when an amount,
// at most 100 when a percentage.
void CheckLateFeeLimits(int graceDays, std::optional<double> cap, bool capPct);
