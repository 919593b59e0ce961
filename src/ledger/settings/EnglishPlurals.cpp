// The program's English is its texts as written, but a text that counts
// ("%n tenant(s)") takes its singular and plural forms from a translation:
// haverlet_en holds only those. It is installed when the application starts,
// before any preference is read, and stays beneath the language chosen later,
// which finds its own forms first.
#include <QCoreApplication>
#include <QTranslator>

namespace {

void installEnglishPlurals()
{
    auto* english = new QTranslator(QCoreApplication::instance());
    if (!english->load("haverlet_en", ":/i18n") || !QCoreApplication::installTranslator(english))
        delete english;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installEnglishPlurals)
