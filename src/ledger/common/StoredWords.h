#pragma once
#include <QString>

// Words the books keep in English, whatever the language of the desk that
// wrote them (a payment method, a yes/no column, a log status, how a tenant
// gets bills, the names of the expense categories the books start with):
// shown in the language of the desk. A word the translation does not know,
// such as a category the landlord named, is shown as stored.
//
//     StoredWords::shown("Cash")   // "Bar" in German
namespace StoredWords {
QString shown(const QString& stored);
} // namespace StoredWords
