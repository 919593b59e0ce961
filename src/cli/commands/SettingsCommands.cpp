// The settings: settings show, set and mail.
#include "cli/Command.h"

#include "app/Workstation.h"
#include "app/actions/MailSettingsActions.h"
#include "app/actions/SettingsActions.h"
#include "ledger/common/Dates.h"
#include "ledger/common/Refusal.h"
#include "ledger/deposit/SecurityDeposits.h"
#include "ledger/settings/Place.h"
#include "store/Words.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {

using K = ValueKind;

// The options of `settings set`: each sets one column of its row.
template <class Row> struct SettingOption
{
    // The option as the command line lists and parses it; its name is the key that settingsSet
    // looks up in the arguments.
    OptionDef option;
    // The key this field gets in the JSON that settings show prints. Only optionalOptions is
    // printed this way; the user row's keys are written out by hand.
    const char* column;
    // Pointer to member through which settingsShow reads the field and settingsSet writes it, so
    // one table drives both commands.
    QString Row::*field;
};
// An entry added here is listed by settingsOptions, counted by settingsSet's optionalGiven, saved
// with the optional row and printed by settingsShow, with no other change.
const std::vector<SettingOption<OptionalRow>> optionalOptions = {
    {option("first", "S", "the owner's first name"), "FirstName", &OptionalRow::FirstName},
    {option("last", "S", "the owner's last name"), "LastName", &OptionalRow::LastName},
    {option("name", "S", "the sender's name of mail (\"Name\" in the window)"), "EmailName", &OptionalRow::EmailName},
    {option("address", "S", "the owner's address"), "Address", &OptionalRow::Address},
    {option("city", "S", "the owner's city"), "City", &OptionalRow::City},
    {option("state", "S", "the owner's state"), "State", &OptionalRow::State},
    {option("zip", "S", "the owner's zip code"), "Zip", &OptionalRow::Zip},
    {option("server", "S", "the mail server, host or host:port"), "MailServer", &OptionalRow::MailServer},
    {option("email", "S", "the owner's mail address, which bills come from"), "EmailAddress",
     &OptionalRow::EmailAddress},
    {option("note", "S", "the message printed on every bill"), "NoteOnBill", &OptionalRow::NoteOnBill},
    {option("iban", "S", "the IBAN of the account bills ask tenants to pay into; empty: none"), "IBAN",
     &OptionalRow::IBAN},
    {option("bic", "S", "the BIC of that account (needed outside the European Economic Area)"), "BIC",
     &OptionalRow::BIC}};
// Only the user row's text fields go here. protect and lock-minutes are not strings, so
// settingsSet reads them by name and adds them to userGiven itself.
const std::vector<SettingOption<UserRow>> userOptions = {
    {option("question", "S", "the reminder's question"), "passquestion", &UserRow::passquestion}};
// A named constant because settingsSet reads it by name, besides listing it among the options.
const OptionDef protectOption = option("protect", "yes|no", "ask for the password at start", K::YesNo);
// The secrets of the user row, stored as hashes.
const std::vector<SecretDef> userSecrets = {
    {"password", QT_TRANSLATE_NOOP("Words", "Password: "), false, true, "the lock's password"},
    {"backup-password", QT_TRANSLATE_NOOP("Words", "Backup Password: "), false, true, "the lock's backup password"},
    {"answer", QT_TRANSLATE_NOOP("Words", "Your Answer: "), false, false, "the reminder's answer"}};
// Runs parallel to userSecrets: secret i is stored in field i, so "password" goes to firstpass,
// "backup-password" to secondpass and "answer" to passkey. Both vectors must keep the same order
// and length.
const std::vector<std::optional<QString> UserSecrets::*> userSecretFields = {
    &UserSecrets::firstpass, &UserSecrets::secondpass, &UserSecrets::passkey};

// Built anew on each call; it serves as the command's option list and also in its usage check.
std::vector<OptionDef> settingsOptions()
{
    std::vector<OptionDef> options;
    for (const auto& o : optionalOptions)
        options.push_back(o.option);
    for (const auto& o : userOptions)
        options.push_back(o.option);
    options.push_back(protectOption);
    // lock-minutes and deposit-days have no table entry; settingsSet reads each of them directly
    // by name.
    options.push_back(
        option("lock-minutes", "N", "minutes in the tray before the lock; empty: never", K::IntegerOrEmpty));
    options.push_back(option("deposit-days", "N",
                             "the days after a move-out within which a security deposit must be returned (1 to 365)",
                             K::Integer));
    return options;
}

// The options of `settings mail`, each one field of the mail settings.
const std::vector<std::pair<OptionDef, QString MailSettings::*>> mailOptions = {
    {option("server", "S", "the mail server, host or host:port"), &MailSettings::MailServer},
    {option("email", "S", "the sender's address"), &MailSettings::EmailAddress},
    {option("name", "S", "the sender's name"), &MailSettings::EmailName},
    {option("smtp-user", "S", "the login at the server; empty removes the login"), &MailSettings::SmtpUser}};
// The only secret of settings mail; settingsMail reads it back under this name.
const std::vector<SecretDef> smtpPassword = {
    {"smtp-password", "SMTP Password: ", false, true, "the password of the login"}};

// Keeps only the option half of each pair; the field pointers stay in mailOptions for
// settingsMail.
std::vector<OptionDef> mailOptionDefs()
{
    std::vector<OptionDef> options;
    for (const auto& [option, field] : mailOptions)
        options.push_back(option);
    return options;
}

// Whether any of `options` was given.
bool anyGiven(const Args& a, const std::vector<OptionDef>& options)
{
    // Returns false for an empty list.
    return std::any_of(options.begin(), options.end(), [&](const OptionDef& o) { return a.has(o.name); });
}

// Said on standard error, so the printed result stays as it is.
void noteSmtpPasswordInBooks(Context& c)
{
    // Asked after the save, so the note tells where the password is now kept.
    if (Books::SmtpPasswordInBooks(c.store))
        c.err << Words::tr("Note: %1 (no secret store answers)").arg(MailLoginText::KeptInBooks) << '\n';
}

// The settings without the passwords and the reminder's answer.
void settingsShow(Context& c)
{
    QJsonObject result;
    // Without a stored row, "optional" prints as null rather than as an object of empty fields.
    if (const std::optional<OptionalRow> o = FindOptional(c.store)) {
        QJsonObject row;
        // Each column key takes the stored field's text; for example "City" takes the row's City.
        for (const auto& option : optionalOptions)
            row[option.column] = (*o).*option.field;
        // internet and Currency are not in optionalOptions, so they are added by hand. settings
        // set cannot change them; the currency goes through settings place.
        row["internet"] = YesNoText(o->internet);
        row["Currency"] = o->Currency;
        result["optional"] = row;
    } else {
        result["optional"] = QJsonValue();
    }
    if (const std::optional<UserRow> u = FindUser(c.store)) {
        // Only these four user fields are printed; the hashed secrets never reach the output.
        result["user"] = QJsonObject{{"enabled", YesNoText(u->enabled)},
                                     {"passquestion", u->passquestion},
                                     {"tgl", DateJson(u->tgl)},
                                     {"LockTrayIcon", u->LockTrayIcon ? QJsonValue(*u->LockTrayIcon) : QJsonValue()}};
    } else {
        result["user"] = QJsonValue();
    }
    // Printed whether or not either row exists.
    result["DepositReturnDays"] = DepositReturnDays(c.store);
    PrintJson(c.out, QJsonDocument(result));
    // Comes after PrintJson, so standard output holds only the JSON.
    noteSmtpPasswordInBooks(c);
}

// Changes only the rows that options were given for; the window's checks.
void settingsSet(Context& c)
{
    bool optionalGiven = false;
    // userGiven starts from the user row's two non-text options; the loops below add the text
    // options of each row.
    bool userGiven = c.args.has("lock-minutes") || c.args.has(protectOption.name);
    for (const auto& o : optionalOptions)
        optionalGiven = optionalGiven || c.args.has(o.option.name);
    for (const auto& o : userOptions)
        userGiven = userGiven || c.args.has(o.option.name);
    // Each secret given lands in its matching field. secrets.any() then decides whether the user
    // row is loaded and saved even when no plain option came.
    UserSecrets secrets;
    for (size_t i = 0; i < userSecrets.size(); ++i)
        secrets.*userSecretFields[i] = c.secrets.value(userSecrets[i].name);

    std::optional<OptionalRow> optional;
    if (optionalGiven) {
        // A missing row starts from defaults, so a first `settings set --first X` creates the
        // owner's row.
        optional = FindOptional(c.store).value_or(OptionalRow{});
        for (const auto& o : optionalOptions)
            (*optional).*o.field = c.args.text(o.option.name, (*optional).*o.field);
    }
    std::optional<UserRow> user;
    // A password alone is enough to load the user row and save it again.
    if (userGiven || secrets.any()) {
        user = FindUser(c.store).value_or(UserRow{});
        for (const auto& o : userOptions)
            (*user).*o.field = c.args.text(o.option.name, (*user).*o.field);
        // When --protect is absent, the stored enabled flag is kept.
        user->enabled = c.args.optYesNo(protectOption.name).value_or(user->enabled);
        // Checked with has() so that an empty --lock-minutes clears LockTrayIcon, while leaving
        // the option out keeps the stored value.
        if (c.args.has("lock-minutes"))
            user->LockTrayIcon = c.args.integerOrEmpty("lock-minutes"); // empty: never
    }
    // optional and user stay empty when none of their options was given.
    Books::SettingsToSave save{optional, user, secrets};
    // Read apart from both rows, so --deposit-days alone loads neither of them.
    save.depositReturnDays = c.args.optInteger("deposit-days");
    Books::SaveSettings(c.store, save, {CurrentUserName(), ComputerName()});
}

// Changes the fields given; the others stay as stored.
void settingsMail(Context& c)
{
    Books::SettingsToSave save;
    // Starts from the stored mail settings, so the fields not named keep their values.
    save.mail = LoadMailSettings(c.store);
    for (const auto& [option, field] : mailOptions)
        (*save.mail).*field = c.args.text(option.name, (*save.mail).*field);
    // The password comes from the command's secrets, not from its option list.
    save.smtpPassword = c.secrets.value("smtp-password");
    Books::SaveSettings(c.store, save, {CurrentUserName(), ComputerName()});
    noteSmtpPasswordInBooks(c);
}

// currency belongs to the books; paper, region and language are this desk's.
const std::vector<OptionDef> placeOptions = {
    option("paper", "letter|a4|system", "the paper of reports and bills; system: the region's"),
    option("region", "NAME|system",
           "the locale whose forms of dates, money and addresses are shown, e.g. en_GB; system: the "
           "system's, or the language's main region where the system speaks another language"),
    option("language", "CODE|system",
           "the language of windows, messages, reports and bills: en or de; system: the "
           "system's"),
    option("currency", "CODE", "the currency of the books, an ISO 4217 code such as EUR, USD or GBP")};

// The desk's paper, region and language, and the books' currency: changes
// what was given, then prints what is in force.
void settingsPlace(Context& c)
{
    const Args& a = c.args;
    // Starts from the home folder's preferences, so the ones not given persist.
    PlacePreferences place = ReadPlace(c.home);
    if (a.has("paper"))
        place.paper = a.text("paper") == "system" ? std::nullopt : PaperNamed(a.text("paper"));
    if (a.has("region"))
        place.region = a.text("region") == "system" ? QString() : RegionNamed(a.text("region")).name();
    if (a.has("language"))
        place.language = a.text("language") == "system" ? QString() : LanguageNamed(a.text("language"));
    std::optional<OptionalRow> books = FindOptional(c.store);
    if (a.has("currency")) {
        OptionalRow row = books.value_or(OptionalRow{});
        // For example, " eur " becomes "EUR".
        row.Currency = a.text("currency").trimmed().toUpper();
        // Checked before the desk's preferences change, so a refusal changes nothing.
        CheckOptional(row);
        books = row;
    }
    // The place is written only when one of its options came, and after the currency check, so a
    // refused currency leaves the desk untouched.
    if (a.has("paper") || a.has("region") || a.has("language")) {
        WritePlace(c.home, place);
        // Applied in this process too, so the printed paper, region and language already show the
        // change.
        ApplyPlace(place);
    }
    if (a.has("currency")) {
        Books::SettingsToSave save;
        save.optional = books;
        Books::SaveSettings(c.store, save, {CurrentUserName(), ComputerName()});
    }
    // A stored currency that IsKnownCurrency rejects counts as not chosen.
    const bool currencyChosen = books && IsKnownCurrency(books->Currency);
    // "money" formats a fixed sample of 123456 cents, that is 1234.56, in the forms now in force.
    PrintJson(c.out,
              QJsonDocument(QJsonObject{{"paper", PaperName(CurrentPaper())},
                                        {"paperChosen", place.paper.has_value()},
                                        {"region", QLocale().name()},
                                        {"regionChosen", !place.region.isEmpty()},
                                        {"language", CurrentLanguage()},
                                        {"languageChosen", !place.language.isEmpty()},
                                        {"currency", CurrencyInForce()},
                                        {"currencyChosen", currencyChosen},
                                        {"dates", DateText::format()},
                                        {"money", FormatMoney(Money::fromCents(123456))}}));
}

} // namespace

// Registers the four settings commands; only settings show is marked as not writing.
std::vector<Command> SettingsCommands()
{
    return {
        {.name = "settings show",
         .description = "Prints the settings as JSON, {\"optional\": {...}, \"user\": {...}, "
                        "\"DepositReturnDays\": N}, the first two null while not set; the passwords and the reminder's "
                        "answer are left out. Where the SMTP password is kept "
                        "in the books file, a note on standard error says so.",
         .run = settingsShow,
         .writes = false},
        {.name = "settings set",
         .description = "Changes the settings with the settings window's checks; only the options given change. "
                        "An empty password removes it; a changed password is logged. Setting any of the owner's "
                        "details stores the owner's row, so the first-run wizard no longer comes.",
         .options = settingsOptions(),
         .run = settingsSet,
         .usage =
             [](const Args& a) {
                 // Passes when any plain option or any secret is given, so `settings set
                 // --password` on its own is accepted.
                 if (!anyGiven(a, settingsOptions()) && !anyGiven(a, SecretOptions(userSecrets)))
                     throw UsageError("settings set needs at least one option");
             },
         .secrets = userSecrets},
        {.name = "settings mail",
         .description = "Stores the mail settings with the settings window's checks; only the options given "
                        "change. The SMTP password goes to the desktop's secret store, or where none answers into "
                        "the books file (a note on standard error says so).",
         .options = mailOptionDefs(),
         .run = settingsMail,
         .usage =
             [](const Args& a) {
                 // The same rule as settings set: one mail option or the SMTP password is enough.
                 if (!anyGiven(a, mailOptionDefs()) && !anyGiven(a, SecretOptions(smtpPassword)))
                     throw UsageError("settings mail needs at least one option");
             },
         .secrets = smtpPassword},
        {.name = "settings place",
         .description = "Sets the paper reports and bills are printed on, the region whose forms of dates, money "
                        "and addresses the windows, reports and bills show, and the language the program speaks, "
                        "for this desk (the home folder's preferences), and the currency of the books, which every "
                        "desk sharing them shows (amounts are never converted); only the options given change. A "
                        "region never chosen follows the language chosen. Prints what is in force as JSON: "
                        "{\"paper\", \"paperChosen\", \"region\", \"regionChosen\", \"language\", "
                        "\"languageChosen\", \"currency\", \"currencyChosen\", \"dates\", \"money\"}.",
         .options = placeOptions,
         .run = settingsPlace,
         .usage =
             [](const Args& a) {
                 // Rejects a bad --paper before the command runs, because settingsPlace stores
                 // PaperNamed's result as it comes.
                 if (a.has("paper") && a.text("paper") != "system" && !PaperNamed(a.text("paper")))
                     throw UsageError(QString("--paper takes letter, a4 or system, not '%1'").arg(a.text("paper")));
             }},
    };
}
