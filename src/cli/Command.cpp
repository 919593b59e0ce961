/*
 * Declares haverlet-cli's commands and builds the one list of them that the parser and the help
 * both read. Commands() gathers the command groups once, in a fixed order, and FindCommand matches
 * a command line's first words against that list. usageWords renders the short usage that Help.cpp
 * wraps into lines. The option/flag/argument helpers fill OptionDef in the order its fields are
 * declared, so that order and these helpers must change together.
 */
#include "Command.h"

#include <QJsonDocument>

std::vector<OptionDef> Command::allOptions() const
{
    return plus(options, SecretOptions(secrets));
}

QString Command::usageWords() const
{
    // A hand-written synopsis replaces the generated usage completely.
    if (!synopsis.isEmpty())
        return synopsis;
    QStringList words;
    for (int i = 0; i < int(arguments.size()); ++i) {
        QString word = arguments[i].name;
        // A negative maxPositional marks a list, so the last argument stands for every further one
        // and gets " ...".
        if (maxPositional < 0 && i == int(arguments.size()) - 1)
            word += " ...";
        // Arguments from index minPositional on are optional and bracketed: with minPositional 1,
        // "ID" and "NAME" give "ID [NAME]".
        words << (i < minPositional ? word : '[' + word + ']');
    }
    for (const OptionDef& o : options) {
        const QString word = "--" + o.name + (o.value.isEmpty() ? QString() : ' ' + o.value);
        // Options the command must have show bare; the rest are bracketed, and repeatable ones get
        // "..." after the bracket.
        if (requiredOptions.contains(o.name) || neededOptions.contains(o.name))
            words << word;
        else
            words << '[' + word + ']' + (o.repeatable ? "..." : "");
    }
    for (const SecretDef& s : secrets)
        words << QString("[--%1-file FILE | --%1-stdin | --%1 S]").arg(s.name);
    return words.join(' ');
}

const std::vector<Command>& Commands()
{
    // Built once, on the first call; the order of the groups is the order the help lists the
    // commands.
    static const std::vector<Command> all = [] {
        std::vector<Command> commands;
        for (auto group :
             {BooksCommands,  PropertyCommands, TenantCommands,   PrivateCommands,         BillTypeCommands,
              BillCommands,   PaymentCommands,  DemoCommands,     BackupCommands,          SettingsCommands,
              LogCommands,    ReportCommands,   DeliveryCommands, ArchiveCommands,         ReferralCommands,
              IssuerCommands, PayBillCommands,  ExpenseCommands,  SecurityDepositCommands, HelpCommands})
            for (Command& c : group())
                commands.push_back(std::move(c));
        return commands;
    }();
    return all;
}

const Command* FindCommand(const QStringList& words, int& used)
{
    for (const Command& c : Commands()) {
        const QStringList name = c.name.split(' ');
        // The first command in list order whose words begin the command line wins, and extra words
        // after it are left to the caller through `used`.
        if (words.mid(0, name.size()) == name) {
            used = int(name.size());
            return &c;
        }
    }
    return nullptr;
}

OptionDef option(const QString& name, const QString& value, const QString& help, ValueKind kind)
{
    // Brace order follows OptionDef's fields: not repeatable, no blank message, the value word,
    // then the help.
    return {name, kind, false, {}, value, help};
}

OptionDef flag(const QString& name, const QString& help)
{
    return {name, ValueKind::Flag, false, {}, {}, help};
}

OptionDef argument(const QString& name, const QString& help, const QString& blank, ValueKind kind)
{
    return {name, kind, false, blank, {}, help};
}

std::vector<OptionDef> plus(std::vector<OptionDef> options, const std::vector<OptionDef>& more)
{
    options.insert(options.end(), more.begin(), more.end());
    return options;
}

OptionDef tenantArgument(const QString& help)
{
    return argument("TENANT", help, BlankTenant);
}

OptionDef codeArgument(const QString& help)
{
    return argument("CODE", help, "Bill ID can not be blank");
}

OptionDef xNoArgument(const QString& help)
{
    return argument("XNO", help, {}, ValueKind::Integer);
}

qint64 XNoArg(const Context& c)
{
    return Args::integer(c.arg(0), "XNO");
}

void PrintJson(QTextStream& out, const QJsonDocument& document)
{
    out << document.toJson(QJsonDocument::Indented);
}

QJsonValue DateJson(const QDate& day)
{
    // An invalid date, such as an open end of a period, becomes JSON null rather than an empty
    // string.
    return day.isValid() ? QJsonValue(day.toString(Qt::ISODate)) : QJsonValue();
}
