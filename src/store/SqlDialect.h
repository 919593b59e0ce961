#pragma once
#include "Engine.h"

#include <QString>

// The few expressions the two engines write differently, in one place. The
// ledger's statements use these where no form reads alike on both; dates are
// ISO text on both.
namespace SqlDialect {

// Whole days from the date `earlier` to the date `later` (ISO text or a parameter).
inline QString daysBetween(Engine engine, const QString& later, const QString& earlier)
{
    if (engine == Engine::PostgreSQL)
        return QString("(CAST(%1 AS date) - CAST(%2 AS date))").arg(later, earlier);
    return QString("CAST(julianday(%1) - julianday(%2) AS INTEGER)").arg(later, earlier);
}

// Whether the date `a` lies more than `days` (an integer expression) after the date `b`.
inline QString dateAfter(Engine engine, const QString& a, const QString& b, const QString& days)
{
    if (engine == Engine::PostgreSQL)
        return QString("CAST(%1 AS date) > CAST(%2 AS date) + %3").arg(a, b, days);
    return QString("julianday(%1) > julianday(%2) + %3").arg(a, b, days);
}

// The smaller and the larger of two values.
inline QString least(Engine engine, const QString& a, const QString& b)
{
    return QString(engine == Engine::PostgreSQL ? "LEAST(%1, %2)" : "min(%1, %2)").arg(a, b);
}
inline QString greatest(Engine engine, const QString& a, const QString& b)
{
    return QString(engine == Engine::PostgreSQL ? "GREATEST(%1, %2)" : "max(%1, %2)").arg(a, b);
}

// The whole part of a number, toward zero, as an integer (SQLite's CAST
// cuts; the server's would round).
inline QString wholePart(Engine engine, const QString& x)
{
    if (engine == Engine::PostgreSQL)
        return QString("CAST(trunc(%1) AS BIGINT)").arg(x);
    return QString("CAST(%1 AS INTEGER)").arg(x);
}

// The last key an AUTOINCREMENT (identity) column of `table` gave, deleted
// rows' too; NULL when it gave none. Names as SQLite spells them.
inline QString lastKeyGiven(Engine engine, const QString& table, const QString& column)
{
    if (engine == Engine::PostgreSQL)
        return QString("(SELECT CASE WHEN is_called THEN last_value ELSE last_value - 1 END FROM %1_%2_seq)")
            .arg(table.toLower(), column.toLower());
    return QString("(SELECT seq FROM sqlite_sequence WHERE name = '%1')").arg(table);
}

// The key the connection's last insert into a table with an AUTOINCREMENT
// (identity) key was given.
inline QString lastInsertedKey(Engine engine)
{
    return engine == Engine::PostgreSQL ? "lastval()" : "last_insert_rowid()";
}

// A subquery of the texts of a JSON array of texts (a parameter holding the array).
inline QString jsonTexts(Engine engine, const QString& array)
{
    if (engine == Engine::PostgreSQL)
        return QString("SELECT json_array_elements_text(CAST(%1 AS json))").arg(array);
    return QString("SELECT value FROM json_each(%1)").arg(array);
}

// Whether `column` is one of the texts of a JSON array of texts (a
// parameter holding the array), written so that an index on the column
// serves it (the server looks the texts up one by one).
inline QString inTexts(Engine engine, const QString& column, const QString& array)
{
    if (engine == Engine::PostgreSQL)
        return QString("%1 = ANY(ARRAY(SELECT json_array_elements_text(CAST(%2 AS json))))").arg(column, array);
    return QString("%1 IN (SELECT value FROM json_each(%2))").arg(column, array);
}

} // namespace SqlDialect
