#include "Place.h"

#include "ledger/common/Refusal.h"
#include "store/StoreError.h"

#include <QDir>
#include <QSettings>

namespace {

QString preferencesFile(const QString& homeFolder)
{
    return QDir(homeFolder).filePath("preferences.ini");
}

// The paper chosen in this run; nullopt follows the region in force.
std::optional<PaperSize> chosenPaper;

} // namespace

QString PaperName(PaperSize paper)
{
    return paper == PaperSize::A4 ? "a4" : "letter";
}

std::optional<PaperSize> PaperNamed(const QString& name)
{
    const QString n = name.trimmed().toLower();
    if (n == "letter")
        return PaperSize::Letter;
    if (n == "a4")
        return PaperSize::A4;
    return std::nullopt;
}

PaperSize PaperOf(const QLocale& locale)
{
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
    if (name.isEmpty() || locale.language() == QLocale::C || locale.name() != name)
        return std::nullopt;
    return locale;
}

QLocale RegionNamed(const QString& name)
{
    const QString n = name.trimmed();
    if (const std::optional<QLocale> region = KnownRegion(n))
        return *region;
    throw Refusal(QString("'%1' is not a region: give a locale name such as en_US, en_GB or de_DE").arg(n));
}

QString RegionCaption(const QLocale& locale)
{
    if (locale.language() == QLocale::C)
        return "C (the United States forms)";
    return QString("%1 (%2) - %3")
        .arg(QLocale::languageToString(locale.language()), QLocale::territoryToString(locale.territory()),
             locale.name());
}

PlacePreferences ReadPlace(const QString& homeFolder)
{
    const QSettings file(preferencesFile(homeFolder), QSettings::IniFormat);
    PlacePreferences place;
    place.paper = PaperNamed(file.value("Place/paper").toString());
    place.region = file.value("Place/region").toString();
    return place;
}

void WritePlace(const QString& homeFolder, const PlacePreferences& place)
{
    if (!place.region.isEmpty())
        RegionNamed(place.region);
    if (!QDir().mkpath(homeFolder))
        throw StoreError(QString("Cannot write the preferences in %1").arg(homeFolder));
    QSettings file(preferencesFile(homeFolder), QSettings::IniFormat);
    if (place.paper)
        file.setValue("Place/paper", PaperName(*place.paper));
    else
        file.remove("Place/paper");
    if (!place.region.isEmpty())
        file.setValue("Place/region", place.region);
    else
        file.remove("Place/region");
    file.sync();
    if (file.status() != QSettings::NoError)
        throw StoreError(QString("Cannot write the preferences in %1").arg(preferencesFile(homeFolder)));
}

void ApplyPlace(const PlacePreferences& place)
{
    // A region stored by an older program or edited by hand that is no longer
    // known leaves the system's locale in force rather than stopping the program.
    const QLocale region = KnownRegion(place.region).value_or(QLocale::system());
    QLocale::setDefault(region);
    chosenPaper = place.paper;
}

void ApplyPlace(const QString& homeFolder)
{
    ApplyPlace(ReadPlace(homeFolder));
}

PaperSize CurrentPaper()
{
    return chosenPaper.value_or(PaperOf(QLocale()));
}
