#pragma once
#include "Args.h"
#include "Secrets.h"

#include <QDate>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <vector>

class QJsonArray;
class QJsonDocument;
class Store;
struct PaymentDivision;

// What a command runs with: the books, its output and its parsed words.
struct Context
{
    Store& store;
    QTextStream& out;
    QTextStream& err;
    const Args& args;
    const SecretValues& secrets; // by option name; nullopt when not given
    int exitCode = 0;            // a command that printed its result may still end with 1
    QString home = {};           // the home folder, where the desk's preferences are kept
    const QString& arg(int i) const { return args.positional()[i]; }
};

// One command of haverlet-cli, declared once: its words, what it does, its
// arguments and options with their help, and the use case it runs. The
// parser, `--help`, `help COMMAND`, the manual page and the README test all
// read these declarations, so the help cannot drift from what is accepted.
//
//     Command{.name = "tenant delete",
//             .description = "Deletes a tenant ...",
//             .arguments = {argument("TENANT", "the tenant's ID", BlankTenant)},
//             .options = {flag("force", "delete a tenant who owes or holds money")},
//             .minPositional = 1,
//             .maxPositional = 1,
//             .run = tenantDelete}
struct Command
{
    QString name;        // one word, or a word and its verb
    QString description; // what it does, in sentences
    // Its positional arguments, in order; their kinds and blanks are checked
    // before the store opens. For a list (maxPositional -1) the last stands
    // for every further one.
    std::vector<OptionDef> arguments;
    std::vector<OptionDef> options;
    int minPositional = 0;
    int maxPositional = 0;
    std::function<void(Context&)> run = {};
    // Instead of run, for a command that must not open the store (it replaces
    // or only checks it).
    std::function<void(const QString& home, QTextStream& out, const Args& args, const SecretValues& secrets)>
        runOnHome = {};
    // Instead of both, for a command that never touches the books (help).
    std::function<void(QTextStream& out, const Args& args)> runAlone = {};
    // Options that must be given, checked before the store opens.
    QStringList requiredOptions = {};
    // Options the command needs that its use case, not the parser, refuses
    // when missing (with the windows' words): shown without brackets.
    QStringList neededOptions = {};
    // Further usage checks, before the store opens.
    std::function<void(const Args&)> usage = {};
    // A command that may write runs only on a store a quick check finds sound.
    bool writes = true;
    // Its secret options, each in three forms (Secrets.h), read before the store opens.
    std::vector<SecretDef> secrets = {};
    // Whether it lays out type or draws (the reports): it then needs a
    // QApplication, which main makes on the offscreen platform.
    bool draws = false;
    // The usage after the command's words where the options alone cannot say
    // it (a choice between arguments and options); else made from them.
    QString synopsis = {};

    // Every option the parser accepts: the declared ones and the secrets' forms.
    std::vector<OptionDef> allOptions() const;
    // The usage after the command's words: "ID [--first S] [--force]".
    QString usageWords() const;
};

// Every command, in the order the help lists them.
const std::vector<Command>& Commands();
// The command named by the first one or two words; `used` tells how many.
// Null when none is.
const Command* FindCommand(const QStringList& words, int& used);

// Declaring options and arguments.
OptionDef option(const QString& name, const QString& value, const QString& help, ValueKind kind = ValueKind::Text);
OptionDef flag(const QString& name, const QString& help);
OptionDef argument(const QString& name, const QString& help, const QString& blank = {},
                   ValueKind kind = ValueKind::Text);
std::vector<OptionDef> plus(std::vector<OptionDef> options, const std::vector<OptionDef>& more);

// Arguments that name a row: blank, they would name none (or, for a
// delivery, every tenant), so they are refused before anything runs.
inline const QString BlankTenant = "Tenant ID can not be blank";
OptionDef tenantArgument(const QString& help = "the tenant's ID");
OptionDef codeArgument(const QString& help = "the bill type's code");
OptionDef xNoArgument(const QString& help);

// The number of the first argument (declared with xNoArgument).
qint64 XNoArg(const Context& c);

// Output in JSON, indented, and the JSON of a date (null when not valid).
void PrintJson(QTextStream& out, const QJsonDocument& document);
QJsonValue DateJson(const QDate& day);
// A payment's division as `pay` prints it, the deposit row last.
QJsonArray DivisionJson(const PaymentDivision& division);

// The command groups, one file each under commands/.
std::vector<Command> BooksCommands();           // init, startup, recalc, balances, check
std::vector<Command> DemoCommands();            // demo
std::vector<Command> TenantCommands();          // tenant
std::vector<Command> PrivateCommands();         // private
std::vector<Command> BillTypeCommands();        // billtype
std::vector<Command> BillCommands();            // bill
std::vector<Command> PaymentCommands();         // pay, payment, waiver
std::vector<Command> BackupCommands();          // backup
std::vector<Command> SettingsCommands();        // settings
std::vector<Command> LogCommands();             // log
std::vector<Command> ReportCommands();          // report
std::vector<Command> DeliveryCommands();        // bills
std::vector<Command> ArchiveCommands();         // archive
std::vector<Command> ReferralCommands();        // referral
std::vector<Command> IssuerCommands();          // issuer
std::vector<Command> PayBillCommands();         // paybill
std::vector<Command> PropertyCommands();        // property, unit
std::vector<Command> ExpenseCommands();         // expense, category
std::vector<Command> SecurityDepositCommands(); // secdep
std::vector<Command> ImportCommands();          // import bank, import mapping
std::vector<Command> HelpCommands();            // help
