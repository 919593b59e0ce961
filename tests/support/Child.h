#pragma once
#include <QObject>
#include <QtGlobal>

// A window's part by its object name; a test without it stops at once.
template <class T> T* child(QObject* parent, const char* name)
{
    T* found = parent->findChild<T*>(name);
    if (!found)
        qFatal("no child %s", name);
    return found;
}
