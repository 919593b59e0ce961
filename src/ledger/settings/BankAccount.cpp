/*
 * Normalizes, validates and prints bank account identifiers. normalIban and normalBic drop
 * whitespace and turn letters to capitals. isIban checks the pattern, the country's length from a
 * fixed table and the mod-97 check digits, and isBic checks the pattern. check combines these with
 * the rule that an account outside the EEA needs a BIC. The patterns admit only capitals without
 * spaces, the form the normal functions produce.
 */
#include "BankAccount.h"

#include "ledger/common/Refusal.h"
#include "store/Words.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// The length of the IBANs of the countries of the SEPA scheme; the IBAN of a
// country not listed is held to the general form alone.
int ibanLength(const QString& country)
{
    static const QHash<QString, int> lengths = {
        {"AD", 24}, {"AT", 20}, {"BE", 16}, {"BG", 22}, {"CH", 21}, {"CY", 28}, {"CZ", 24}, {"DE", 22},
        {"DK", 18}, {"EE", 20}, {"ES", 24}, {"FI", 18}, {"FR", 27}, {"GB", 22}, {"GI", 23}, {"GR", 27},
        {"HR", 21}, {"HU", 28}, {"IE", 22}, {"IS", 26}, {"IT", 27}, {"LI", 21}, {"LT", 20}, {"LU", 20},
        {"LV", 21}, {"MC", 27}, {"MT", 31}, {"NL", 18}, {"NO", 15}, {"PL", 28}, {"PT", 25}, {"RO", 24},
        {"SE", 24}, {"SI", 19}, {"SK", 24}, {"SM", 27}, {"VA", 22}};
    // Gives 0 for a country not in the table, and isIban then skips the length check.
    return lengths.value(country, 0);
}

QString normal(const QString& typed)
{
    QString out;
    for (const QChar c : typed)
        if (!c.isSpace())
            out += c.toUpper();
    return out;
}

} // namespace

QString BankAccount::normalIban(const QString& typed)
{
    return normal(typed);
}

QString BankAccount::normalBic(const QString& typed)
{
    return normal(typed);
}

bool BankAccount::isIban(const QString& iban)
{
    static const QRegularExpression form("^[A-Z]{2}[0-9]{2}[A-Z0-9]{11,30}$");
    if (!form.match(iban).hasMatch())
        return false;
    const int length = ibanLength(iban.left(2));
    if (length && iban.size() != length)
        return false;
    // The country and check digits move to the end, letters become 10 to
    // 35, and the number is read piece by piece modulo 97.
    const QString moved = iban.mid(4) + iban.left(4);
    // A digit shifts the remainder one decimal place and a letter two places. Example: remainder 5
    // followed by B (11) gives 5*100+11 = 511, and 511 mod 97 = 26.
    int rest = 0;
    for (const QChar c : moved) {
        const int value = c.isDigit() ? c.digitValue() : c.unicode() - 'A' + 10;
        rest = (value >= 10 ? rest * 100 : rest * 10) + value;
        rest %= 97;
    }
    // A remainder of 1 means the check digits fit the rest of the IBAN.
    return rest == 1;
}

bool BankAccount::isBic(const QString& bic)
{
    static const QRegularExpression form("^[A-Z]{4}[A-Z]{2}[A-Z0-9]{2}([A-Z0-9]{3})?$");
    return form.match(bic).hasMatch();
}

bool BankAccount::inEea(const QString& iban)
{
    static const QStringList eea = {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI",
                                    "FR", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU",
                                    "LV", "MT", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK"};
    // Only the first two characters are looked at.
    return eea.contains(iban.left(2));
}

QString BankAccount::grouped(const QString& iban)
{
    QStringList groups;
    // Groups of four from the left. A 22-character IBAN gives five full groups and a last group of
    // two.
    for (qsizetype at = 0; at < iban.size(); at += 4)
        groups << iban.mid(at, 4);
    return groups.join(' ');
}

void BankAccount::check(const QString& iban, const QString& bic)
{
    // The checks run in this order, so a bad IBAN is reported before a bad BIC. An empty IBAN and
    // an empty BIC together pass.
    if (!iban.isEmpty() && !isIban(iban))
        throw Refusal(Words::tr("%1 is not an IBAN: check its letters and digits").arg(grouped(iban)), "IBAN");
    if (!bic.isEmpty() && !isBic(bic))
        throw Refusal(Words::tr("%1 is not a BIC: it has 8 or 11 letters and digits").arg(bic), "BIC");
    if (iban.isEmpty() && !bic.isEmpty())
        throw Refusal(Words::tr("Give the IBAN of the account the BIC is of"), "IBAN");
    if (!iban.isEmpty() && bic.isEmpty() && !inEea(iban))
        throw Refusal(Words::tr("An account outside the European Economic Area needs its BIC"), "BIC");
}
