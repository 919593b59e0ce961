#pragma once
#include <QStringList>
#include <QTextStream>

class SecretInput;

// haverlet-cli: one ledger action per process. Returns the exit code:
// 0 done, 1 refused or failed (message on `err`, nothing written), 2 usage error.
// Secrets not written on the command line come from `input` (this process's
// standard input and terminal when null).
int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err, SecretInput* input = nullptr);

// Whether the command lays out type or draws (the reports): it then needs a
// QApplication, which main makes on the offscreen platform.
bool CommandDraws(const QStringList& arguments);
