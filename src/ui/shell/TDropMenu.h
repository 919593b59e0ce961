#pragma once
#include <QMenu>

// A drop-down of the main window's menu bar: entries 19 pixels high with
// thin separators, recoloured under the mouse. It closes before an entry
// acts, and as soon as it loses the focus (a click anywhere else).
class TDropMenu : public QMenu
{
    Q_OBJECT
public:
    explicit TDropMenu(const QString& objectName, QWidget* parent = nullptr);

    // An entry; its object name lets the main window and tests find it.
    QAction* addEntry(const QString& text, const QString& objectName);
    QAction* entry(const QString& objectName) const;
};
