#pragma once
#include <QStringList>
#include <QTextStream>
#include <memory>

class PasswordNeeded;
class SecretInput;
class Store;

// haverlet-cli: one ledger action per process. Returns the exit code:
// 0 done, 1 refused or failed (message on `err`, nothing written), 2 usage error.
// Secrets not written on the command line come from `input` (this process's
// standard input and terminal when null).
int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err, SecretInput* input = nullptr);

// Whether the command lays out type or draws (the reports): it then needs a
// QApplication, which main makes on the offscreen platform.
bool CommandDraws(const QStringList& arguments);

// Opens the books at `books` (a store file or a server's address); a server
// that wants a password nobody gave has it asked at the terminal, without echo.
std::unique_ptr<Store> OpenBooks(const QString& books, SecretInput& input);
// Gives the connections to the server that asked a password for its books:
// the one kept in the desktop's secret store, else one typed at the terminal
// without echo; refused (StoreError) where no terminal can be asked.
void ProvideServerPassword(const PasswordNeeded& asked, SecretInput& input);
