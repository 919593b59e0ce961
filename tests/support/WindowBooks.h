#pragma once
// Books for a window's tests: a data module on a fresh store as of 10 March
// 2024, the scripted message service, the help pages, and a count of rows.
#include "Child.h"
#include "ScriptedMessages.h"
#include "TestBooks.h"
#include "app/TDM.h"
#include "store/Clock.h"
#include "store/Statement.h"
#include "ui/shell/Help.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/THelpViewer.h"

#include <QApplication>
#include <QtTest>
#include <memory>

struct WindowBooks
{
    ScriptedMessages messages;
    TestBooks books;
    TDM dm{books.storeFile()};

    WindowBooks()
    {
        Clock::setToday(QDate(2024, 3, 10));
        BindHelp();
        dm.DataModuleCreate();
    }
    ~WindowBooks()
    {
        SetModalRunner({});
        if (THelpViewer* viewer = OpenHelpViewer())
            viewer->close();
        Clock::setToday({});
    }

    Store& store() { return dm.store(); }
    qint64 count(const QString& tableAndWhere)
    {
        return Statement(store(), "SELECT count(*) FROM " + tableAndWhere).scalar().toLongLong();
    }
};
