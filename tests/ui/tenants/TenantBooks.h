#pragma once
// Books for the tenant windows' tests: a data module on a fresh store, the
// scripted message service, and a few ways to look into the store.
#include "Child.h"
#include "ScriptedMessages.h"
#include "TestBooks.h"
#include "app/TDM.h"
#include "ledger/PrivateBills.h"
#include "ledger/Tenants.h"
#include "store/Clock.h"
#include "store/Statement.h"
#include "ui/shell/Help.h"
#include "ui/shell/THelpViewer.h"

#include <QApplication>
#include <QtTest>
#include <memory>

struct TenantBooks
{
    ScriptedMessages messages;
    TestBooks books;
    TDM dm{books.storeFile()};

    TenantBooks()
    {
        Clock::setToday(QDate(2024, 3, 10));
        BindHelp();
        dm.DataModuleCreate();
    }
    ~TenantBooks()
    {
        if (THelpViewer* viewer = OpenHelpViewer())
            viewer->close();
        Clock::setToday({});
    }

    Store& store() { return dm.store(); }
    // A stored tenant, with private bills of the given names (100 each, day 5).
    void tenant(const QString& id, const QString& first = "Ann", const QStringList& bills = {})
    {
        TenantRow row;
        row.ID = id;
        row.FirstName = first;
        row.NotifyBefore = 2;
        std::vector<PrivateBillRow> kept;
        for (const QString& bill : bills)
            kept.push_back({"", bill, 100, 5});
        StoreTenant(store(), row, true, kept);
        dm.rereadAll();
    }
    qint64 count(const QString& tableAndWhere)
    {
        return Statement(store(), "SELECT count(*) FROM " + tableAndWhere).scalar().toLongLong();
    }
    QStringList billsOf(const QString& id)
    {
        QStringList names;
        for (const PrivateBillRow& bill : PrivateBillsOf(store(), id))
            names << bill.BillID;
        return names;
    }
};
