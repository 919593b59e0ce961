/*
 * Sets up the pinned date, help and data module; teardown closes an open help viewer.
 */
#include "TenantBooks.h"

#include "ui/shell/Help.h"
#include "ui/shell/THelpViewer.h"

TenantBooks::TenantBooks() : TestBooks(QDate(2024, 3, 10))
{
    BindHelp();
    dm.DataModuleCreate();
}

TenantBooks::~TenantBooks()
{
    if (THelpViewer* viewer = OpenHelpViewer())
        viewer->close();
}
