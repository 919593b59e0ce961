/*
 * Reads a command's secret options before the store opens, from the command line, a file's first
 * line, standard input, or a no-echo prompt at the terminal. ProcessInput is the process's own
 * SecretInput, and tests can pass another one. SecretOptions turns each SecretDef into its three
 * parser options. ReadSecrets first checks every rule (one form per secret, at most one secret
 * from standard input, required secrets askable), and only then reads any value.
 */
#include "Secrets.h"

#include "ledger/common/Refusal.h"
#include "store/Words.h"

#include <QFile>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

QString firstLine(const QByteArray& bytes)
{
    // Keeps the text before the first newline and drops a trailing CR: "pw\r\nrest" gives "pw".
    QByteArray line = bytes.left(bytes.indexOf('\n') < 0 ? bytes.size() : bytes.indexOf('\n'));
    if (line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

class ProcessInput : public SecretInput
{
public:
    bool isTerminal() const override { return isatty(STDIN_FILENO) == 1; }

    QString readLine() override
    {
        std::string line;
        // At end of input getline leaves `line` empty, which yields an empty secret.
        std::getline(std::cin, line);
        return firstLine(QByteArray::fromStdString(line));
    }

    QString ask(const QString& prompt) override
    {
        // Echo goes off before the question shows, and what was typed ahead
        // is kept: the answer is never shown, and never lost.
        termios before{};
        // tcgetattr fails when stdin is not a terminal. Echo is then left alone and the question
        // is still asked.
        const bool quiet = tcgetattr(STDIN_FILENO, &before) == 0;
        if (quiet) {
            termios silent = before;
            silent.c_lflag &= ~tcflag_t(ECHO);
            tcsetattr(STDIN_FILENO, TCSANOW, &silent);
        }
        // The prompt goes to standard error, so standard output carries only the command's result.
        std::cerr << prompt.toStdString() << std::flush;
        const QString answer = readLine();
        if (quiet)
            tcsetattr(STDIN_FILENO, TCSANOW, &before);
        std::cerr << std::endl; // the Enter that was not shown
        return answer;
    }
};

QString fileSecret(const QString& file)
{
    QFile f(file);
    // An unreadable file is a Refusal naming the file and Qt's reason.
    if (!f.open(QIODevice::ReadOnly))
        throw Refusal(Words::tr("The file %1 can not be read: %2").arg(file, f.errorString()));
    // QFile::readLine keeps the line end, which firstLine removes.
    return firstLine(f.readLine());
}

QString asked(const SecretDef& secret, SecretInput& input)
{
    // The prompts are marked where they are declared.
    const QString answer = input.ask(Words::tr(secret.prompt.toUtf8().constData()));
    // A mismatch refuses at once; there is no second attempt.
    if (secret.confirm && input.ask(Words::tr("Again: ")) != answer)
        throw Refusal(Words::tr("The password and its confirmation do not match."));
    return answer;
}

} // namespace

SecretInput& ProcessSecretInput()
{
    static ProcessInput input;
    return input;
}

std::vector<OptionDef> SecretOptions(const std::vector<SecretDef>& secrets)
{
    std::vector<OptionDef> options;
    for (const SecretDef& s : secrets) {
        // Per secret the forms come file, stdin, then plain, which is the order the help lists
        // them.
        options.push_back({s.name + "-file", ValueKind::Text, false, {}, "FILE", s.what + ": the first line of FILE"});
        options.push_back({s.name + "-stdin",
                           ValueKind::Flag,
                           false,
                           {},
                           {},
                           s.what + ": the first line of standard input (asked without echo at a terminal)"});
        options.push_back({s.name, ValueKind::Text, false, {}, "S", s.what + " itself (others see it in ps)"});
    }
    return options;
}

SecretValues ReadSecrets(const Args& args, const std::vector<SecretDef>& secrets, const QString& command,
                         SecretInput& input)
{
    QStringList fromStdin;
    for (const SecretDef& s : secrets) {
        // Counts how many of the three forms were given, to refuse two forms of one secret.
        const int forms = int(args.has(s.name)) + int(args.has(s.name + "-file")) + int(args.has(s.name + "-stdin"));
        if (forms > 1)
            throw UsageError(QString("give --%1 in one form only").arg(s.name));
        if (args.has(s.name + "-stdin"))
            fromStdin << "--" + s.name + "-stdin";
        // A required secret left out is asked for later if a terminal exists. Without one, it is
        // refused here before anything is read.
        if (s.required && forms == 0 && !input.isTerminal())
            throw UsageError(QString("%1 needs --%2-file FILE, --%2-stdin or --%2 S").arg(command, s.name));
    }
    // Standard input holds one secret.
    if (fromStdin.size() > 1)
        throw UsageError(QString("only one secret can be read from standard input (%1)").arg(fromStdin.join(", ")));

    SecretValues values;
    for (const SecretDef& s : secrets) {
        // Indexing creates every declared name, so each one is present in the result, holding
        // nullopt when not given.
        std::optional<QString>& value = values[s.name];
        if (args.has(s.name))
            value = args.text(s.name);
        else if (args.has(s.name + "-file"))
            value = fileSecret(args.text(s.name + "-file"));
        else if (args.has(s.name + "-stdin"))
            value = input.isTerminal() ? asked(s, input) : input.readLine();
        else if (s.required)
            value = asked(s, input);
    }
    return values;
}
