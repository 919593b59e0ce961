#pragma once
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The paper reports and bills are printed on, the region whose forms of
// dates, numbers, money and addresses the windows, reports and bills show,
// and the language the program speaks. All three belong to the desk (the
// home folder's preferences.ini), not to the books: two people sharing books
// may print on different paper. None is set until chosen; until then the
// system's locale decides (a region, where no region is chosen, follows the
// language chosen: RegionInForce). The currency belongs to the books
// (optional.Currency, Money.h).
enum class PaperSize { Letter, A4 };

struct PlacePreferences
{
    std::optional<PaperSize> paper; // nullopt: the region's paper
    QString region;                 // a locale name such as "de_DE"; empty: the system's
    QString language;               // a language the program speaks, such as "de"; empty: the system's
    bool operator==(const PlacePreferences&) const = default;
};

// "letter" and "a4", as the command line names them.
QString PaperName(PaperSize paper);
std::optional<PaperSize> PaperNamed(const QString& name);
// Letter where the locale's country prints on it (the United States, Canada,
// Mexico and a few more in the Americas, and the Philippines) and for the C
// locale; A4 everywhere else.
PaperSize PaperOf(const QLocale& locale);

// The locale a region name stands for; none for a name that is not a region
// (QLocale falls back to C for a name it does not know, and to the language's
// main country for a bare language: only a name that comes back as itself is one).
std::optional<QLocale> KnownRegion(const QString& name);
// The same, refusing a name that is not a region.
QLocale RegionNamed(const QString& name);
// "German (Germany) - de_DE", as the settings window lists a region.
QString RegionCaption(const QLocale& locale);

// The languages the program speaks: its own English and each translation it
// carries, by code ("en", "de") with the language's own name ("Deutsch").
struct SpokenLanguage
{
    QString code;
    QString name;
};
const std::vector<SpokenLanguage>& SpokenLanguages();
// The code of a language the program speaks, for a code or a locale name
// ("de", "de_AT"); none for any other.
std::optional<QString> SpokenLanguageNamed(const QString& name);
// The same, refusing a language the program does not speak.
QString LanguageNamed(const QString& name);
// The first of the system's languages that the program speaks, else English.
QString SystemLanguage();
// "Deutsch" for "de".
QString LanguageCaption(const QString& code);
// The language in force: the chosen one, else the system's.
QString CurrentLanguage();

// The preferences kept in `homeFolder`; none chosen when the file is missing.
PlacePreferences ReadPlace(const QString& homeFolder);
// Keeps them. Refusal for an unknown region, StoreError when the file cannot be written.
void WritePlace(const QString& homeFolder, const PlacePreferences& place);

// The region a desk's preferences put in force: the one chosen; else the
// system's where the system speaks the language in force; else that
// language's main region (German chosen on a desk in the US: Germany).
QLocale RegionInForce(const PlacePreferences& place);

// Makes the preferences of `homeFolder` the ones in force in this run: the
// region becomes the default locale (dates and money follow it), the paper
// the one reports and bills are laid out on, and the language the one of the
// texts made from then on (windows open already keep theirs).
void ApplyPlace(const QString& homeFolder);
void ApplyPlace(const PlacePreferences& place);
// The paper in force: the chosen one, else the region's.
PaperSize CurrentPaper();

// An address in the order of the region in force, one line each, empty
// parts left out: in the US, Canada and Australia (and the C locale)
// "Springfield, IL 62704"; in Britain the postcode on a line of its own
// under the town; elsewhere the postcode before the town ("70173 Stuttgart"),
// a state on a line of its own below.
QStringList AddressLines(const QString& street, const QString& city, const QString& state, const QString& zip);
