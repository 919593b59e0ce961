#pragma once
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QUuid>

// Overwrites one page of a table or index in a closed store file with
// garbage, as a failing disk would: its first (root) page, or with
// `lastLeaf` the last of its leaf pages, so that reading stops part-way.
// Returns the page number, 0 when the object was not found.
inline int DamagePage(const QString& storeFile, const QString& object, bool lastLeaf = false)
{
    int page = 0, pageSize = 0;
    const QString name = "damage-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(storeFile);
        if (db.open()) {
            QSqlQuery q(db);
            q.prepare(lastLeaf ? "SELECT max(pageno) FROM dbstat WHERE name = ? AND pagetype = 'leaf'"
                               : "SELECT rootpage FROM sqlite_master WHERE name = ?");
            q.addBindValue(object);
            if (q.exec() && q.next())
                page = q.value(0).toInt();
            if (q.exec("PRAGMA page_size") && q.next())
                pageSize = q.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    QFile file(storeFile);
    if (page <= 0 || pageSize <= 0 || !file.open(QIODevice::ReadWrite) || !file.seek(qint64(page - 1) * pageSize))
        return 0;
    file.write(QByteArray(pageSize, '\xff'));
    return page;
}
