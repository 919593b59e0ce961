#pragma once
#include "store/Words.h"

#include <QString>

// A text kept in a constant, marked with QT_TRANSLATE_NOOP("Words", ...) and
// translated each time it is used: a constant is made before the language of
// the desk is chosen, so it can not hold the translation itself.
struct LaterWords
{
    const char* source;
    operator QString() const { return Words::tr(source); }
    QString text() const { return Words::tr(source); }
};

inline QString operator+(const char* a, const LaterWords& b)
{
    return QString::fromUtf8(a) + b.text();
}
inline QString operator+(const LaterWords& a, const char* b)
{
    return a.text() + QString::fromUtf8(b);
}
inline QString operator+(const QString& a, const LaterWords& b)
{
    return a + b.text();
}
inline QString operator+(const LaterWords& a, const QString& b)
{
    return a.text() + b;
}
