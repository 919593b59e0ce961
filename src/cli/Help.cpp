/*
 * Builds haverlet-cli's help text from the command declarations, so the help follows what the
 * parser accepts. usageWords cuts a usage into words that must not be split, and wrapped lays
 * words out on lines with a first-line head and a hanging indent. entry puts a name and its help
 * into two columns. UsageText, CommandHelp, HelpFor and AllCommandsHelp put these together for
 * `--help`, `help COMMAND` and `help --all`, and HelpCommands declares the help command itself.
 */
#include "Help.h"

#include "Command.h"

namespace {

// Help lines are wrapped at this width, the listing's usage lines a little wider.
constexpr int TextWidth = 79;
// Usage lines in the command listing are wrapped at this wider width.
constexpr int ListingWidth = 100;
// The column where an entry's help starts, and where its continuation lines are indented.
constexpr int NameColumn = 24;

// The words of a usage, each bracketed or quoted group one word, so that a
// line never breaks inside "[--html yes|no]".
QStringList usageWords(const QString& usage)
{
    // Starts with one empty word to append to. Empty words from double or leading spaces are
    // dropped at the end.
    QStringList words{QString()};
    int depth = 0;
    bool quoted = false;
    for (const QChar ch : usage) {
        // A bracket inside quotes does not change the depth, so a quoted "[" cannot unbalance the
        // grouping.
        if (ch == '"')
            quoted = !quoted;
        else if (!quoted && (ch == '[' || ch == '('))
            ++depth;
        else if (!quoted && (ch == ']' || ch == ')'))
            --depth;
        // Only a space outside every bracket and quote ends a word, so "[--html yes|no]" stays one
        // word.
        if (ch == ' ' && depth == 0 && !quoted)
            words << QString();
        else
            words.last() += ch;
    }
    words.removeAll(QString());
    return words;
}

// `words` in lines of at most `width` characters, the first beginning with
// `first`, the others with `indent` spaces. A word longer than a line stays whole.
QString wrapped(const QStringList& words, int width, const QString& first, int indent)
{
    QStringList lines;
    QString line = first;
    // Text that follows `first` directly: a name padded to its column.
    bool empty = first.isEmpty() || first.endsWith(' ');
    for (const QString& word : words) {
        // A line breaks only once it already holds a word. A single word wider than `width` is
        // placed alone on its line and left unbroken.
        if (!empty && line.size() + 1 + word.size() > width) {
            lines << line;
            line = QString(indent, ' ');
            empty = true;
        }
        // After a padded head or a fresh indent, the word follows without an extra space.
        line += (empty ? QString() : QString(" ")) + word;
        empty = false;
    }
    lines << line;
    return lines.join('\n') + '\n';
}

QString wrapped(const QString& text, int width, const QString& first, int indent)
{
    return wrapped(text.split(' ', Qt::SkipEmptyParts), width, first, indent);
}

// "  --first S             first name": the name, and its help in a column.
QString entry(const QString& name, const QString& help)
{
    const QString head = "  " + name;
    // "  --first S" is 11 characters, so it is padded to 24 and the help starts in the column. A
    // head of 23 or more is followed by two spaces instead, and its wrapped lines still indent to
    // 24.
    const QString padded = head.size() + 2 <= NameColumn ? head.leftJustified(NameColumn) : head + "  ";
    return wrapped(help, TextWidth, padded, NameColumn);
}

} // namespace

QString UsageText()
{
    QString text = "usage: haverlet-cli [--home DIR] [--books BOOKS] [--today YYYY-MM-DD] COMMAND ...\n"
                   "       haverlet-cli --help | --version\n"
                   "       haverlet-cli help [COMMAND | --all] | COMMAND --help\n"
                   "commands:\n";
    for (const Command& c : Commands())
        text += wrapped(usageWords(c.usageWords()), ListingWidth, "  " + c.name, 3 + int(c.name.size()));
    text += '\n';
    text += wrapped("A secret (--password, --backup-password, --answer, --smtp-password) is read from --NAME-file FILE "
                    "(its first line) or --NAME-stdin (one per command; asked without echo at a terminal), or given "
                    "as --NAME S (seen by others in ps); backup asks for its password at a terminal when none is "
                    "given.",
                    ListingWidth, {}, 0);
    text += wrapped("A date of a bill, a payment or an entry more than a year from today is refused unless "
                    "--any-date.",
                    ListingWidth, {}, 0);
    return text;
}

QString CommandHelp(const Command& c)
{
    const QString head = "usage: haverlet-cli " + c.name;
    // Wrapped usage lines indent one past "usage: haverlet-cli NAME", aligning under the first
    // word.
    QString text = wrapped(usageWords(c.usageWords()), TextWidth, head, int(head.size()) + 1);
    text += '\n' + wrapped(c.description, TextWidth, {}, 0);
    if (!c.arguments.empty()) {
        text += "\narguments:\n";
        for (const OptionDef& a : c.arguments)
            text += entry(a.name, a.help);
    }
    const std::vector<OptionDef> options = c.allOptions();
    if (!options.empty()) {
        // A blank line precedes "options:" only when no arguments block came before it. The
        // arguments block is followed directly by the options.
        text += (c.arguments.empty() ? "\n" : "") + QString("options:\n");
        for (const OptionDef& o : options)
            text += entry("--" + o.name + (o.value.isEmpty() ? QString() : ' ' + o.value), o.help);
    }
    return text;
}

QString HelpFor(const QStringList& words)
{
    int used = 0;
    // The words must name a command exactly. "tenant add X" matches "tenant add" with used 2 of 3
    // words, so it falls through and yields empty help.
    if (const Command* c = FindCommand(words, used); c && used == words.size())
        return CommandHelp(*c);
    QStringList group;
    // A single word that is not a whole command name gives the help of every command starting with
    // that word.
    if (words.size() == 1)
        for (const Command& c : Commands())
            if (c.name.section(' ', 0, 0) == words[0])
                group << CommandHelp(c);
    return group.join('\n');
}

QString AllCommandsHelp()
{
    QStringList all;
    for (const Command& c : Commands())
        all << CommandHelp(c);
    return all.join('\n');
}

std::vector<Command> HelpCommands()
{
    return {
        {.name = "help",
         .description = "Prints how haverlet-cli is called and its commands; with COMMAND that command's usage, "
                        "what it does, its arguments and its options (with a first word alone, those of every "
                        "command it begins); with --all those of every command. COMMAND --help does the same.",
         .arguments = {argument("COMMAND", "a command, such as \"tenant add\", or its first word")},
         .options = {flag("all", "every command's help")},
         .minPositional = 0,
         .maxPositional = 3, // "import mapping add"
         .runAlone =
             [](QTextStream& out, const Args& args) {
                 // --all and a COMMAND together are refused rather than one of them being ignored.
                 if (args.has("all") && !args.positional().isEmpty())
                     throw UsageError("help takes COMMAND or --all");
                 if (args.has("all")) {
                     out << AllCommandsHelp();
                 } else if (args.positional().isEmpty()) {
                     out << UsageText();
                 } else {
                     const QString help = HelpFor(args.positional());
                     // Empty help means no command matched, which is reported as a usage error.
                     if (help.isEmpty())
                         throw UsageError(QString("unknown command '%1'").arg(args.positional().join(' ')));
                     out << help;
                 }
             }},
    };
}
