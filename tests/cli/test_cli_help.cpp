// The help of haverlet-cli and the README's table of commands, both checked
// against the commands' declarations.
#include "CliTest.h"
#include "cli/Command.h"
#include "cli/Help.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

class CliHelp : public CliTest
{
protected:
    CliHelp() : CliTest("2026-05-10") {}
};

// The rows of the README's table of commands, by the text in backticks that
// begins each: "tenant add ID [--first S] ...".
std::vector<std::pair<QString, QString>> readmeCommandRows()
{
    QFile file(HAVERLET_README);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    const QString table = text.section("| command | what it does |", 1).section("\n\n", 0, 0);
    static const QRegularExpression row("^\\| `([^`]*)`", QRegularExpression::MultilineOption);
    std::vector<std::pair<QString, QString>> rows;
    for (const QString& line : table.split('\n')) {
        const QRegularExpressionMatch m = row.match(line);
        if (m.hasMatch())
            rows.emplace_back(m.captured(1), line);
    }
    return rows;
}

// Whether the usage `text` is that of the command `name`.
bool isOf(const QString& text, const QString& name)
{
    return text == name || text.startsWith(name + ' ');
}

// The README's row of a command; empty when it has none.
QString readmeRow(const std::vector<std::pair<QString, QString>>& rows, const QString& name)
{
    for (const auto& [usage, line] : rows)
        if (isOf(usage, name))
            return line;
    return {};
}

} // namespace

// Every declared command has its row, which names each of its options (or
// says it takes the same options as the group's add, whose row names them),
// and no row is of a command that is not declared.
TEST_F(CliHelp, TheReadmeDocumentsExactlyTheDeclaredCommands)
{
    const auto rows = readmeCommandRows();
    ASSERT_GT(rows.size(), 40u) << "no table of commands in " << HAVERLET_README;
    for (const Command& c : Commands()) {
        const QString row = readmeRow(rows, c.name);
        ASSERT_FALSE(row.isEmpty()) << "README.md has no row for " << c.name.toStdString();
        const QString sibling = readmeRow(rows, c.name.section(' ', 0, 0) + " add");
        for (const OptionDef& o : c.options) {
            const QString word = "--" + o.name;
            const bool named = row.contains(word) || (row.contains("same options") && sibling.contains(word));
            EXPECT_TRUE(named) << "README.md's row of " << c.name.toStdString() << " lacks " << word.toStdString();
        }
        for (const SecretDef& s : c.secrets)
            EXPECT_TRUE(row.contains("--" + s.name)) << c.name.toStdString() << " --" << s.name.toStdString();
    }
    for (const auto& [usage, line] : rows) {
        int used = 0;
        const Command* c = FindCommand(usage.split(' '), used);
        EXPECT_TRUE(c && isOf(usage, c->name)) << "README.md documents an unknown command: " << usage.toStdString();
    }
}

// The usage of every command names each of its options, also where it is
// written out by hand, and --help lists every command on a line of its own
// beginning with two spaces and its words.
TEST_F(CliHelp, TheListingAndEachUsageComeFromTheDeclarations)
{
    const Result listing = run({"--help"}, true);
    ASSERT_EQ(listing.code, 0);
    EXPECT_EQ(run({"help"}, true).out, listing.out);
    const QStringList lines = listing.out.split('\n');
    for (const Command& c : Commands()) {
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return isOf(l, "  " + c.name); }))
            << c.name.toStdString();
        for (const OptionDef& o : c.options)
            EXPECT_TRUE(c.usageWords().contains("--" + o.name))
                << c.name.toStdString() << " --" << o.name.toStdString();
    }
}

// help COMMAND, COMMAND --help (whatever follows) and help --all print the
// command's usage, its description and every option with its help, and
// touch no books.
TEST_F(CliHelp, EachCommandsHelpShowsItsUsageAndOptions)
{
    const Result all = run({"help", "--all"}, true);
    ASSERT_EQ(all.code, 0);
    for (const Command& c : Commands()) {
        const QStringList words = c.name.split(' ');
        const Result asked = run(QStringList{"help"} + words);
        const Result flagged = run(words + QStringList{"XNO", "--amount", "5", "--help"});
        ASSERT_EQ(asked.code, 0) << c.name.toStdString() << asked.err.toStdString();
        EXPECT_EQ(flagged.code, 0) << c.name.toStdString() << flagged.err.toStdString();
        EXPECT_EQ(flagged.out, asked.out);
        EXPECT_EQ(asked.out, CommandHelp(c));
        EXPECT_TRUE(all.out.contains(asked.out)) << c.name.toStdString();
        EXPECT_TRUE(asked.out.startsWith("usage: haverlet-cli " + c.name)) << asked.out.toStdString();
        EXPECT_TRUE(asked.out.simplified().contains(c.description.simplified())) << c.name.toStdString();
        for (const OptionDef& o : c.allOptions()) {
            EXPECT_TRUE(asked.out.contains("  --" + o.name)) << c.name.toStdString() << " --" << o.name.toStdString();
            EXPECT_FALSE(o.help.isEmpty()) << c.name.toStdString() << " --" << o.name.toStdString();
        }
    }
    EXPECT_FALSE(QDir(home.path()).exists("Data"));
}

TEST_F(CliHelp, AGroupsHelpAndMistakes)
{
    // A first word alone: the help of every command it begins.
    const Result tenant = run({"tenant", "--help"});
    EXPECT_EQ(tenant.code, 0);
    EXPECT_EQ(run({"help", "tenant"}).out, tenant.out);
    for (const char* name : {"tenant add", "tenant edit", "tenant delete", "tenant search"})
        EXPECT_TRUE(tenant.out.contains(QString("usage: haverlet-cli ") + name)) << name;
    struct Case
    {
        QStringList words;
        const char* err;
    };
    const Case cases[] = {{{"help", "frobnicate"}, "unknown command 'frobnicate'"},
                          {{"frobnicate", "--help"}, "unknown command 'frobnicate'"},
                          {{"help", "tenant", "add", "--all"}, "help takes COMMAND or --all"},
                          {{"help", "--colour"}, "unknown option --colour"}};
    for (const Case& c : cases) {
        const Result r = run(c.words);
        EXPECT_EQ(r.code, 2) << c.words.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.err)) << r.err.toStdString();
    }
    EXPECT_FALSE(QDir(home.path()).exists("Data"));
}
