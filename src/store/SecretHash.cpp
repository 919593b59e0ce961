/*
 * Turns secrets into Argon2id hash strings through libsodium and checks secrets against them. The
 * library is started once per process, on the first call that needs it. make reads its costs from
 * a process-wide flag that test programs may lower at any time.
 */
#include "SecretHash.h"

#include "StoreError.h"
#include "store/Words.h"

#include <sodium.h>

#include <atomic>
#include <mutex>

namespace {

std::atomic<bool> lowestCost{false};

void initialise()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (sodium_init() < 0)
            throw StoreError(Words::tr("The library that protects passwords (libsodium) can not be started."));
    });
}

} // namespace

namespace SecretHash {

QString make(const QString& secret)
{
    initialise();
    const QByteArray bytes = secret.toUtf8();
    // Read once, so the time and memory limits always come from the same setting.
    const bool low = lowestCost.load();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes.constData(), size_t(bytes.size()),
                          low ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          low ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw StoreError(Words::tr("There is not enough memory to protect the password."));
    const QString hash = QString::fromLatin1(out);
    // The buffer held the hash only, but it is wiped before returning anyway.
    sodium_memzero(out, sizeof out);
    return hash;
}

bool matches(const QString& hash, const QString& secret)
{
    if (secret.isEmpty() || !isHash(hash))
        return false;
    initialise();
    const QByteArray stored = hash.toLatin1();
    const QByteArray bytes = secret.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), bytes.constData(), size_t(bytes.size())) == 0;
}

bool isHash(const QString& value)
{
    // The length check keeps the text within the library's fixed buffer, whose size counts the
    // closing zero byte.
    return value.startsWith(QLatin1String(crypto_pwhash_STRPREFIX)) && value.size() < int(crypto_pwhash_STRBYTES);
}

void useLowestCostForTests()
{
    lowestCost = true;
}

} // namespace SecretHash
