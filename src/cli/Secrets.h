#pragma once
#include "Args.h"

#include <QMap>
#include <QString>
#include <optional>
#include <vector>

// Secrets on the command line show in `ps` and in the shell's history, so
// each option that takes one has two more forms: --NAME-file FILE (the file's
// first line) and --NAME-stdin (standard input's first line, asked without
// echo when standard input is a terminal). --NAME S stays for scripts.

// Where a secret that is not written on the command line is read.
class SecretInput
{
public:
    virtual ~SecretInput() = default;
    // Whether standard input is a terminal: a secret is then asked for.
    virtual bool isTerminal() const = 0;
    // The first line of standard input, without its line end; empty at its end.
    virtual QString readLine() = 0;
    // Asks on the terminal; what is typed is not shown.
    virtual QString ask(const QString& prompt) = 0;
};

// This process's standard input and terminal.
SecretInput& ProcessSecretInput();

// A secret option of a command.
struct SecretDef
{
    QString name;          // --NAME, --NAME-file, --NAME-stdin
    QString prompt;        // the question at a terminal
    bool required = false; // left out: asked at a terminal, else a usage error
    bool confirm = false;  // a new secret: asked twice at a terminal
    QString what = {};     // for the help: "the backup's password"
};

// The option forms of the secrets, for the parser and the help, the safe
// forms first.
std::vector<OptionDef> SecretOptions(const std::vector<SecretDef>& secrets);

// The secrets given, by name; nullopt for those left out. Read before the
// store is opened: a usage error (two forms of one secret, two read from
// standard input, a required one missing where none can be asked) or an
// unreadable file (Refusal) writes nothing.
using SecretValues = QMap<QString, std::optional<QString>>;
SecretValues ReadSecrets(const Args& args, const std::vector<SecretDef>& secrets, const QString& command,
                         SecretInput& input);
