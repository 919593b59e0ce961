#include "Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

// Turns off the Tab walk through the cells of every item view as it is
// first shown; an open cell editor still passes Tab to the next cell.
class TabLeavesLists : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish)
            if (auto* view = qobject_cast<QAbstractItemView*>(watched))
                view->setTabKeyNavigation(false);
        return false;
    }
};

// The label that names `box` in its window (its buddy), without the "&" of
// its key and a trailing colon.
QString captionOf(const QWidget* box)
{
    for (const QLabel* label : box->window()->findChildren<QLabel*>())
        if (label->buddy() == box) {
            QString text = label->text();
            text.remove(QRegularExpression("&(?!&)"));
            return text.trimmed().remove(QRegularExpression(":$")).trimmed();
        }
    return {};
}

// A drop-down box as a screen reader meets it: named by its accessible name
// (else its label), its choice as its value; its list (and its typing part)
// as its children; opened by its actions.
class ComboBoxReader : public QAccessibleWidget
{
public:
    explicit ComboBoxReader(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }

    int childCount() const override { return box()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->lineEdit())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->object() == box()->view())
            return 0;
        if (box()->lineEdit() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            QString name = box()->accessibleName();
            if (name.isEmpty())
                name = captionOf(box());
            return name.isEmpty() ? box()->currentText() : name;
        }
        case QAccessible::Value: return box()->currentText();
        default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view()->isVisible();
        s.editable = box()->isEditable();
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction()) {
            if (box()->view()->isVisible())
                box()->hidePopup();
            else
                box()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* readers(const QString&, QObject* object)
{
    if (auto* box = qobject_cast<QComboBox*>(object))
        return new ComboBoxReader(box);
    return nullptr;
}

} // namespace

void MakeReachable(QApplication& app)
{
    const QString name = "TabLeavesLists";
    if (app.findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return; // once for the application
    auto* lists = new TabLeavesLists(&app);
    lists->setObjectName(name);
    app.installEventFilter(lists);
    QAccessible::installFactory(readers);
}
