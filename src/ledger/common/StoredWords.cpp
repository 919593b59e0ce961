#include "StoredWords.h"

#include <QCoreApplication>

namespace {

// Marked here in a context of their own: a stored "No" is not the "No" of a
// number column, nor "Check" a verb.
[[maybe_unused]] const char* const storedWords[] = {
    QT_TRANSLATE_NOOP("StoredWords", "Cash"),      QT_TRANSLATE_NOOP("StoredWords", "Check"),
    QT_TRANSLATE_NOOP("StoredWords", "E-mail"),    QT_TRANSLATE_NOOP("StoredWords", "Printer"),
    QT_TRANSLATE_NOOP("StoredWords", "Printed"),   QT_TRANSLATE_NOOP("StoredWords", "Success"),
    QT_TRANSLATE_NOOP("StoredWords", "Fail"),      QT_TRANSLATE_NOOP("StoredWords", "Changed"),
    QT_TRANSLATE_NOOP("StoredWords", "Reset"),     QT_TRANSLATE_NOOP("StoredWords", "Payment"),
    QT_TRANSLATE_NOOP("StoredWords", "Pay. edit"), QT_TRANSLATE_NOOP("StoredWords", "Pay. del."),
    QT_TRANSLATE_NOOP("StoredWords", "Bill"),      QT_TRANSLATE_NOOP("StoredWords", "Bill del."),
    QT_TRANSLATE_NOOP("StoredWords", "Yes"),       QT_TRANSLATE_NOOP("StoredWords", "No"),
};

} // namespace

QString StoredWords::shown(const QString& stored)
{
    return stored.isEmpty() ? stored : QCoreApplication::translate("StoredWords", stored.toUtf8().constData());
}
