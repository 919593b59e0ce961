#include "Help.h"

#include "MessageService.h"
#include "THelpViewer.h"

#include <QFileInfo>
#include <QPointer>

namespace {
QString boundFolder;
bool available = false;
QPointer<THelpViewer> viewer;
} // namespace

void BindHelp(const QString& folder)
{
    boundFolder = folder;
    available = QFileInfo::exists(folder + "/contents.html");
}

bool HelpAvailable()
{
    return available;
}

QString HelpPage(HelpRequest request, int context)
{
    const QString contents = boundFolder + "/contents.html";
    switch (request) {
    case HelpRequest::Contents: return contents;
    case HelpRequest::Index: return boundFolder + "/index.html";
    case HelpRequest::Topic: break;
    }
    const QString topic = QString("%1/topic-%2.html").arg(boundFolder).arg(context);
    return QFileInfo::exists(topic) ? topic : contents;
}

void ShowHelp(HelpRequest request, int context)
{
    if (!available)
        return;
    if (!viewer)
        viewer = new THelpViewer(boundFolder); // deletes itself when closed
    viewer->openPage(HelpPage(request, context));
}

void ShowHelpOrSay(HelpRequest request, int context)
{
    if (HelpAvailable())
        ShowHelp(request, context);
    else
        Messages().showMessage("Failed to launch help file");
}

THelpViewer* OpenHelpViewer()
{
    return viewer;
}
