#pragma once
#include <QString>
#include <QStringList>

struct Command;

// The help of haverlet-cli, written from the commands' declarations.

// `--help` and `help`: how the program is called, every command with its
// usage on lines of their own ("  tenant add ID [--first S] ..."), and the
// notes that hold for several commands.
QString UsageText();

// `help COMMAND` and `COMMAND --help`: the command's usage, what it does, its
// arguments and its options, each with its help.
QString CommandHelp(const Command& command);

// The help of the command named by `words` (one or two), or of every command
// whose first word that is; empty when none is.
QString HelpFor(const QStringList& words);

// `help --all`: every command's help, one after the other; the manual page
// is made from it.
QString AllCommandsHelp();
