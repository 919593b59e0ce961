#pragma once
#include <QString>

// The landlord's bank account, which bills name so that a tenant can pay by
// transfer: the IBAN (ISO 13616) and the BIC (ISO 9362), kept without spaces
// in capitals.
namespace BankAccount {

// "de89 3704 0044 0532 0130 00" -> "DE89370400440532013000".
QString normalIban(const QString& typed);
QString normalBic(const QString& typed);
// Whether an IBAN (normal form) has the form and length of its country and
// its check digits are right (the remainder 1 by 97).
bool isIban(const QString& iban);
// Whether a BIC (normal form) has the form of one: 8 or 11 letters and digits.
bool isBic(const QString& bic);
// Whether the IBAN's country is in the European Economic Area, where a
// transfer needs no BIC.
bool inEea(const QString& iban);
// "DE89 3704 0044 0532 0130 00", as the IBAN is printed.
QString grouped(const QString& iban);

// Refuses, naming the field, an IBAN that is none, a BIC that is none, a BIC
// without an IBAN, and an account outside the EEA without a BIC. Both empty
// is no account.
void check(const QString& iban, const QString& bic);

} // namespace BankAccount
