/*
 * Turns help requests into page paths, using a page in the current language where one exists and
 * the contents where a topic has none. It shows them in one shared viewer. The QPointer turns null
 * once the viewer deletes itself on close, so the next request builds a new one. When the viewer
 * opens over a modal window it becomes that window's child, and ViewerOwner hands it on when that
 * window hides. BindHelp must run first: until then `available` is false and ShowHelp does
 * nothing.
 */
#include "Help.h"

#include "MessageService.h"
#include "THelpViewer.h"
#include "ledger/settings/Place.h"
#include "store/Words.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>

namespace {
QString boundFolder;
bool available = false;
QPointer<THelpViewer> viewer;

// A modal window blocks every other window but its own children, so the
// viewer opened from one (a wizard, the fast editor) becomes its child, and
// is handed on when that window goes, so that reading goes on.
class ViewerOwner : public QObject
{
public:
    static void follow(QWidget* owner)
    {
        // A single watcher for the whole program, owned by the application.
        static ViewerOwner* watcher = new ViewerOwner(qApp);
        if (owner)
            owner->installEventFilter(watcher);
    }

    static void adopt(QWidget* owner)
    {
        if (!viewer || viewer->parentWidget() == owner)
            return;
        const bool shown = viewer->isVisible();
        const QRect where = viewer->geometry();
        // Passing the viewer's own flags keeps it a top-level window. Reparenting hides it, so its
        // place is put back and it is shown again only if it was visible.
        viewer->setParent(owner, viewer->windowFlags()); // still a window of its own
        viewer->setGeometry(where);
        follow(owner);
        if (shown)
            viewer->show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && viewer && viewer->parentWidget() == watched) {
            QWidget* next = QApplication::activeModalWidget();
            // When the viewer's owner hides, the next modal window takes the viewer. If the hidden
            // window is still reported as the active modal one, the viewer is left with no parent.
            adopt(next == watched ? nullptr : next);
        }
        return false;
    }

private:
    using QObject::QObject;
};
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

QString HelpInLanguage(const QString& page)
{
    const QString language = CurrentLanguage();
    if (language == "en" || !page.endsWith(".html"))
        return page;
    // Chopping the five characters of ".html" turns "contents.html" into "contents.de.html" for
    // German. A page with no such file keeps the plain form.
    const QString local = page.chopped(5) + "." + language + ".html";
    return QFileInfo::exists(local) ? local : page;
}

QString HelpPage(HelpRequest request, int context)
{
    const QString contents = HelpInLanguage(boundFolder + "/contents.html");
    switch (request) {
    case HelpRequest::Contents: return contents;
    case HelpRequest::Index: return HelpInLanguage(boundFolder + "/index.html");
    case HelpRequest::Topic: break;
    }
    const QString topic = QString("%1/topic-%2.html").arg(boundFolder, QString::number(context));
    // Topic pages are not looked up by language. A number with no file, such as topic-999.html,
    // opens the contents in the current language.
    return QFileInfo::exists(topic) ? topic : contents;
}

namespace {

void showPage(const QString& page)
{
    QWidget* owner = QApplication::activeModalWidget();
    if (!viewer) {
        // The owner is null when no modal window is open.
        viewer = new THelpViewer(boundFolder, owner); // deletes itself when closed
        ViewerOwner::follow(owner);
    } else {
        ViewerOwner::adopt(owner);
    }
    viewer->openPage(page);
}

void sayNoHelp()
{
    Messages().showMessage(Words::tr("Failed to launch help file"));
}

} // namespace

void ShowHelp(HelpRequest request, int context)
{
    if (available)
        showPage(HelpPage(request, context));
}

void ShowHelpOrSay(HelpRequest request, int context)
{
    if (HelpAvailable())
        ShowHelp(request, context);
    else
        sayNoHelp();
}

void ShowTour()
{
    if (HelpAvailable())
        showPage(HelpInLanguage(boundFolder + "/main-window.html"));
    else
        sayNoHelp();
}

THelpViewer* OpenHelpViewer()
{
    return viewer;
}
