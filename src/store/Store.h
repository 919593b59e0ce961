#pragma once
#include "StoreError.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// The store: one SQLite file holding every table of the data model.
// Opening creates a missing or empty file, upgrades an older one, and refuses
// (without writing) a file that is not a Haverlet store or is damaged.
class Store
{
public:
    explicit Store(const QString& filePath);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // <home>/Data/haverlet.db
    static QString fileIn(const QString& homeFolder);

    const QString& filePath() const { return m_filePath; }
    QSqlDatabase database() const;

    // Runs a statement without parameters; throws StoreError on failure.
    void exec(const QString& sql);

    // Unit-of-work bookkeeping, used by UnitOfWork.
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const { return m_depth > 0; }

private:
    void openOrCreate();
    void create();
    void checkTables();
    void upgrade(int fromVersion);
    QVariant pragma(const QString& name);

    QString m_filePath;
    QString m_connection;
    int m_depth = 0;
    bool m_failed = false;
};

// Store-side text of a date: ISO `YYYY-MM-DD`, NULL when unset.
QVariant dateValue(const QDate& d);
QDate dateFrom(const QVariant& v);
