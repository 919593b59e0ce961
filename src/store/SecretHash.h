#pragma once
#include <QString>

// Secrets the program only has to recognise (the lock password, the backup
// password, the reminder's answer) are kept as salted, slow hashes: Argon2id
// through libsodium, at its interactive costs (about 0.1 s and 64 MiB each).
// The text of a hash names its algorithm, costs and salt, so a hash made at
// other costs still verifies.
namespace SecretHash {

// The hash of `secret` as stored text ("$argon2id$v=19$m=65536,t=2,p=1$...").
// Throws StoreError when the memory it needs can not be had.
QString make(const QString& secret);

// Whether `secret` is the one `hash` was made from, compared by the library in
// constant time. An empty secret never matches, nor does an empty or foreign hash.
bool matches(const QString& hash, const QString& secret);

// Whether a stored value is such a hash: older books kept these secrets in clear.
bool isHash(const QString& value);

// For test programs only, which set hundreds of passwords: the lowest costs
// the library allows from now on in this process. The program never calls it.
void useLowestCostForTests();

} // namespace SecretHash
