#pragma once
#include "store/Store.h"

#include <QTemporaryDir>

// A home folder of its own for one test, removed afterwards.
struct TestBooks
{
    QTemporaryDir home;
    QString storeFile() const { return Store::fileIn(home.path()); }
};
