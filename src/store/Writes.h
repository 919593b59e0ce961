#pragma once
#include <QStringList>
#include <initializer_list>

// The tables a statement writes, declared beside its text:
//     Statement(store, "UPDATE balance SET ...", Writes{"balance"})
// The lists over them are read again once its unit of work commits, here
// and at other desks. On a file SQLite checks the declaration as it
// prepares the statement, so a wrong one fails the first test that runs it.
struct Writes
{
    Writes() = default;
    Writes(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            tables << QString::fromUtf8(name).toLower();
    }
    explicit Writes(const QString& name) : tables{name.toLower()} {}

    QStringList tables; // lower case
};
