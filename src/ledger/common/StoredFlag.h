#pragma once
#include <QString>

// Flags are bool in the code; the books keep them as the words "Yes" and
// "No". Only the ledger's reading and writing code turns one into the other,
// here, so that no window or command compares words.
namespace StoredFlag {

inline QString word(bool flag)
{
    return flag ? QStringLiteral("Yes") : QStringLiteral("No");
}

// Books written by hand or by earlier versions hold other words too ("yes",
// "Y", an empty text, NULL): those read as `unknown`, which each column sets
// to what its calculation has always taken them for (false, but for OnceLF).
inline bool from(const QString& stored, bool unknown = false)
{
    if (stored == QLatin1String("Yes"))
        return true;
    if (stored == QLatin1String("No"))
        return false;
    return unknown;
}

} // namespace StoredFlag
