/*
 * Keeps a server's password in the secret store under a key made from its address, and passes a
 * kept one to BooksLocation so connections use it.
 */
#include "ServerPassword.h"

#include "SecretStore.h"
#include "store/BooksLocation.h"

namespace ServerPassword {

namespace {
QString keyOf(const QString& address)
{
    return "books " + address;
}
} // namespace

bool UseKept(const QString& address)
{
    const SecretStore::ReadResult kept = SecretStore::read(keyOf(address));
    // An empty kept secret counts as none, so the password is asked for instead.
    if (kept.outcome != SecretStore::Outcome::Done || kept.secret.isEmpty())
        return false;
    BooksLocation::rememberPassword(address, kept.secret);
    return true;
}

void Keep(const QString& address, const QString& password)
{
    SecretStore::write(keyOf(address), password);
}

void Forget(const QString& address)
{
    SecretStore::remove(keyOf(address));
    BooksLocation::rememberPassword(address, {});
}

} // namespace ServerPassword
