#pragma once
// Every window of the program as a user meets it, in each language the
// program speaks: each window made as it opens, each of its pages shown in
// turn. A check that every window must pass (names for screen readers, keys,
// texts that fit their boxes) walks them alike, a test row per language and
// window:
//
//     void everyWindow_data() { WindowWalk::addRows(); }
//     void everyWindow()
//     {
//         QFETCH(QString, language);
//         QFETCH(int, window);
//         WindowWalk::walk(books->dm, language, window, [](QWidget* w, const QString& page) { ... });
//     }
//
// A window added to the program adds its line to windows().
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class TDM;

namespace WindowWalk {

struct Window
{
    QString name;
    std::function<QWidget*(TDM&)> make; // the window as it opens, pages it opens later opened too
};
const QList<Window>& windows();

// A page of a window: its name (empty for a window of one page) and how it is shown.
struct Page
{
    QString name;
    std::function<void()> show;
};
// Each page of a wizard and of the settings window; the window as it is for the others.
QList<Page> pagesOf(QWidget* window);

// The languages the program speaks.
const QStringList& languages();
// In a test's _data(): the columns "language" and "window", a row for each.
void addRows();
// Makes window number `window` in `language`, shows it, calls `check` on
// each of its pages in turn, and closes it; the program speaks English again
// after. Stops at the first failed check.
void walk(TDM& dm, const QString& language, int window,
          const std::function<void(QWidget* window, const QString& page)>& check);

} // namespace WindowWalk
