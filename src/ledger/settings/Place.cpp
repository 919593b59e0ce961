/*
 * Keeps the place preferences (paper, region and language) in preferences.ini under a home folder
 * and puts them in force for the run. ReadPlace and WritePlace move them between the file and
 * PlacePreferences. ApplyPlace sets Qt's default locale, the chosen paper and the spoken language,
 * whose translators speak swaps. CurrentPaper and AddressLines read the default locale, so they
 * follow the chosen region only after ApplyPlace has run. RegionNamed and LanguageNamed refuse
 * names they do not know; the other lookups answer nullopt or a fallback.
 */
#include "Place.h"

#include "ledger/common/Refusal.h"
#include "store/StoreError.h"
#include "store/Words.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <memory>

namespace {

QString preferencesFile(const QString& homeFolder)
{
    return QDir(homeFolder).filePath("preferences.ini");
}

// The paper chosen in this run; nullopt follows the region in force.
std::optional<PaperSize> chosenPaper;
// The language in force in this run, and its translations (the program's and
// Qt's own, for the texts of standard buttons and dialogs).
QString spokenLanguage = "en";
// Owned here; speak removes them from the application before it destroys them.
std::unique_ptr<QTranslator> programTexts;
std::unique_ptr<QTranslator> qtTexts;

void speak(const QString& language)
{
    spokenLanguage = language;
    // Old translators are removed even when the new language is English, so switching back to "en"
    // drops the previous translation.
    for (std::unique_ptr<QTranslator>* translator : {&programTexts, &qtTexts})
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    // English is the texts as written (their plural forms are in force from
    // the start: EnglishPlurals.cpp); a translation needs an application to hang on.
    if (language == "en" || !QCoreApplication::instance())
        return;
    // A translator that fails to load or install is destroyed at the end of the lambda and its
    // slot stays empty. The language still counts as spoken.
    auto load = [](std::unique_ptr<QTranslator>& slot, const QString& file, const QString& folder) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(file, folder) && QCoreApplication::installTranslator(translator.get()))
            slot = std::move(translator);
    };
    // For "de" this loads haverlet_de from the resources and qtbase_de from Qt's translations
    // folder.
    load(programTexts, "haverlet_" + language, ":/i18n");
    load(qtTexts, "qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace

QString PaperName(PaperSize paper)
{
    return paper == PaperSize::A4 ? "a4" : "letter";
}

std::optional<PaperSize> PaperNamed(const QString& name)
{
    // Trimmed and case-blind: " A4 " gives A4, and any other name gives nullopt.
    const QString n = name.trimmed().toLower();
    if (n == "letter")
        return PaperSize::Letter;
    if (n == "a4")
        return PaperSize::A4;
    return std::nullopt;
}

PaperSize PaperOf(const QLocale& locale)
{
    // The C locale counts as the United States forms, as it does in AddressLines.
    if (locale.language() == QLocale::C)
        return PaperSize::Letter;
    switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Philippines:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::CostaRica:
    case QLocale::Guatemala:
    case QLocale::Panama:
    case QLocale::PuertoRico:
    case QLocale::DominicanRepublic:
    case QLocale::ElSalvador:
    case QLocale::Nicaragua: return PaperSize::Letter;
    default: return PaperSize::A4;
    }
}

std::optional<QLocale> KnownRegion(const QString& name)
{
    const QLocale locale(name);
    // An unknown name makes the C locale. The name must also come back unchanged from QLocale, so
    // "en-US", which Qt reads as en_US, is not accepted.
    if (name.isEmpty() || locale.language() == QLocale::C || locale.name() != name)
        return std::nullopt;
    return locale;
}

QLocale RegionNamed(const QString& name)
{
    const QString n = name.trimmed();
    if (const std::optional<QLocale> region = KnownRegion(n))
        return *region;
    throw Refusal(Words::tr("'%1' is not a region: give a locale name such as en_US, en_GB or de_DE").arg(n));
}

QString RegionCaption(const QLocale& locale)
{
    if (locale.language() == QLocale::C)
        return Words::tr("C (the United States forms)");
    // Example: "German (Germany) - de_DE".
    return QString("%1 (%2) - %3")
        .arg(QLocale::languageToString(locale.language()), QLocale::territoryToString(locale.territory()),
             locale.name());
}

const std::vector<SpokenLanguage>& SpokenLanguages()
{
    static const std::vector<SpokenLanguage> languages = {{"en", "English"}, {"de", "Deutsch"}};
    return languages;
}

std::optional<QString> SpokenLanguageNamed(const QString& name)
{
    // "de", "de_AT", "de-CH": the language part decides.
    const QString code = name.trimmed().section('_', 0, 0).section('-', 0, 0).toLower();
    for (const SpokenLanguage& language : SpokenLanguages())
        if (language.code == code)
            return code;
    return std::nullopt;
}

QString LanguageNamed(const QString& name)
{
    if (const std::optional<QString> code = SpokenLanguageNamed(name))
        return *code;
    QStringList codes;
    for (const SpokenLanguage& language : SpokenLanguages())
        codes << language.code;
    // The message lists every code, as "en, de".
    throw Refusal(
        Words::tr("'%1' is not a language Haverlet speaks: give one of %2").arg(name.trimmed(), codes.join(", ")));
}

QString SystemLanguage()
{
    // The system's languages in its order of preference; "C" speaks English.
    for (const QString& name : QLocale::system().uiLanguages())
        if (const std::optional<QString> code = SpokenLanguageNamed(name))
            return *code;
    // None of the system's languages is one the program speaks.
    return "en";
}

QString LanguageCaption(const QString& code)
{
    for (const SpokenLanguage& language : SpokenLanguages())
        if (language.code == code)
            return language.name;
    // An unknown code is shown as it is.
    return code;
}

QString CurrentLanguage()
{
    return spokenLanguage;
}

PlacePreferences ReadPlace(const QString& homeFolder)
{
    // Missing keys read as empty texts, and an unknown paper name reads as nullopt.
    const QSettings file(preferencesFile(homeFolder), QSettings::IniFormat);
    PlacePreferences place;
    place.paper = PaperNamed(file.value("Place/paper").toString());
    place.region = file.value("Place/region").toString();
    place.language = file.value("Place/language").toString();
    return place;
}

void WritePlace(const QString& homeFolder, const PlacePreferences& place)
{
    // Region and language are checked before the folder or the file is touched, so a refused value
    // writes nothing.
    if (!place.region.isEmpty())
        RegionNamed(place.region);
    if (!place.language.isEmpty())
        LanguageNamed(place.language);
    if (!QDir().mkpath(homeFolder))
        throw StoreError(Words::tr("Cannot write the preferences in %1").arg(homeFolder));
    QSettings file(preferencesFile(homeFolder), QSettings::IniFormat);
    // No paper, or an empty region or language, removes its key, which leaves that choice to the
    // region or the system.
    if (place.paper)
        file.setValue("Place/paper", PaperName(*place.paper));
    else
        file.remove("Place/paper");
    if (!place.region.isEmpty())
        file.setValue("Place/region", place.region);
    else
        file.remove("Place/region");
    if (!place.language.isEmpty())
        file.setValue("Place/language", place.language);
    else
        file.remove("Place/language");
    // The file is synced before its status is read, so a failed write is reported here.
    file.sync();
    if (file.status() != QSettings::NoError)
        throw StoreError(Words::tr("Cannot write the preferences in %1").arg(preferencesFile(homeFolder)));
}

QLocale RegionInForce(const PlacePreferences& place)
{
    // A region stored by an older program or edited by hand that is no longer
    // known counts as none chosen rather than stopping the program.
    if (const std::optional<QLocale> chosen = KnownRegion(place.region))
        return *chosen;
    // A language no longer spoken leaves the system's.
    const QString language = SpokenLanguageNamed(place.language).value_or(SystemLanguage());
    // When the preference names the system's language, the system locale keeps its territory. On a
    // de_AT system, "de" stays de_AT and "en" gives QLocale("en").
    if (language == SystemLanguage())
        return QLocale::system();
    return QLocale(language); // the language's main region: de_DE for German
}

void ApplyPlace(const PlacePreferences& place)
{
    // The default locale is set first. CurrentPaper follows it whenever no paper was chosen.
    QLocale::setDefault(RegionInForce(place));
    chosenPaper = place.paper;
    speak(SpokenLanguageNamed(place.language).value_or(SystemLanguage()));
}

void ApplyPlace(const QString& homeFolder)
{
    ApplyPlace(ReadPlace(homeFolder));
}

PaperSize CurrentPaper()
{
    // QLocale() here is the default locale that ApplyPlace set.
    return chosenPaper.value_or(PaperOf(QLocale()));
}

QStringList AddressLines(const QString& street, const QString& city, const QString& state, const QString& zip)
{
    const QString s = street.trimmed(), c = city.trimmed(), st = state.trimmed(), z = zip.trimmed();
    // The separator goes in only between two non-empty parts. "Springfield" with "IL 62701" gives
    // "Springfield, IL 62701"; with no city the result is just "IL 62701".
    const auto joined = [](const QString& a, const QString& separator, const QString& b) {
        return a.isEmpty() || b.isEmpty() ? a + b : a + separator + b;
    };
    QStringList lines = {s};
    const QLocale region;
    switch (region.language() == QLocale::C ? QLocale::UnitedStates : region.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Australia: lines << joined(c, ", ", joined(st, " ", z)); break;
    case QLocale::UnitedKingdom: lines << c << st << z; break;
    // Example: zip 10115 and city Berlin give "10115 Berlin", with the state on its own line.
    default: lines << joined(z, " ", c) << st; break;
    }
    // Empty lines are dropped, so all-empty parts give an empty list.
    lines.removeAll(QString());
    return lines;
}
