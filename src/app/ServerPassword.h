#pragma once
#include <QString>

// The password of books on a server, kept in the desktop's secret store
// between runs (beside ~/.pgpass, which libpq reads itself). Every call is
// quiet when there is no secret store: the password is then asked for.
namespace ServerPassword {

// Gives the connections to `address` the password kept for it; whether one was kept.
bool UseKept(const QString& address);
// Keeps `password` for `address`, once the server has accepted it.
void Keep(const QString& address, const QString& password);
// Forgets the password kept for `address` (the server no longer accepts it).
void Forget(const QString& address);

} // namespace ServerPassword
