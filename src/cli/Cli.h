#pragma once
#include <QStringList>
#include <QTextStream>

// haverlet-cli: one ledger action per process. Returns the exit code:
// 0 done, 1 refused or failed (message on `err`, nothing written), 2 usage error.
int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err);

// Whether the command lays out type or draws (the reports): it then needs a
// QApplication, which main makes on the offscreen platform.
bool CommandDraws(const QStringList& arguments);
