// Every window of the program as a screen reader and a keyboard user meet
// it, in every language the program speaks: each control a user can act on
// has a name (through QAccessible, as the desktop's accessibility bus reads
// it), Tab reaches it, Tab goes through a window in the order of its layout
// (each stop below or right of the last) and leaves a list for the buttons
// under it, no two controls answer the same Alt key, and a list offers a
// screen reader the columns and the texts it shows, nothing more.
#include "TenantBooks.h"
#include "WindowWalk.h"
#include "ui/shell/Look.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <QtTest>
#include <algorithm>

namespace {

bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Link:
    case QAccessible::Table:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::PageTab: return true;
    default: return false;
    }
}

// The controls under `node` as the accessibility bus shows them; a control's
// own parts (a list's rows, a box's editor) are its own business.
void collect(QAccessibleInterface* node, QList<QAccessibleInterface*>& controls)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child)
            continue;
        if (isControl(child->role()))
            controls << child;
        else
            collect(child, controls);
    }
}

QString describe(const QObject* object)
{
    return QString("%1 %2").arg(object ? object->metaObject()->className() : "?",
                                object ? object->objectName() : QString());
}

QString describe(QAccessibleInterface* control)
{
    return QString("%1 (role %2)").arg(describe(control->object())).arg(int(control->role()));
}

// The Tab stops of `window` as Tab visits them, from its first.
QList<QWidget*> tabStops(QWidget* window)
{
    QList<QWidget*> stops;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            stops << w;
    return stops;
}

// The Alt letter of a text ("&Add" is a), none without one ("&&" is an ampersand).
QChar keyOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '&') {
            if (text[i + 1] != '&')
                return text[i + 1].toLower();
            ++i;
        }
    return {};
}

// Every Alt key the shown page of `window` answers, with what answers it:
// buttons and ticks, labels of a box, group boxes and tabs by the "&" of
// their text, and the window's own Alt shortcuts.
QMultiMap<QChar, QString> altKeys(QWidget* window)
{
    QMultiMap<QChar, QString> keys;
    const auto add = [&](const QString& text, const QWidget* w) {
        if (const QChar key = keyOf(text); !key.isNull() && w->isVisible() && w->isEnabled())
            keys.insert(key, QString("\"%1\" (%2)").arg(text, describe(w)));
    };
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
        add(b->text(), b);
    for (const QLabel* l : window->findChildren<QLabel*>())
        if (l->buddy())
            add(l->text(), l);
    for (const QGroupBox* g : window->findChildren<QGroupBox*>())
        add(g->title(), g);
    for (const QTabBar* bar : window->findChildren<QTabBar*>())
        for (int i = 0; i < bar->count(); ++i)
            add(bar->tabText(i), bar);
    for (const QShortcut* s : window->findChildren<QShortcut*>()) {
        const QKeyCombination key = s->key()[0];
        if (s->isEnabled() && key.keyboardModifiers() == Qt::AltModifier && key.key() >= Qt::Key_A
            && key.key() <= Qt::Key_Z)
            keys.insert(QChar(char(key.key())).toLower(), QString("Alt shortcut of %1").arg(describe(s->parent())));
    }
    return keys;
}

// The text `view` shows in a cell, as its delegate draws it.
QString shownText(const QAbstractItemView* view, const QModelIndex& index)
{
    if (auto* delegate = qobject_cast<QStyledItemDelegate*>(view->itemDelegateForIndex(index)))
        return delegate->displayText(index.data(), view->locale());
    return index.data().toString();
}

void checkPage(QWidget* window, const QString& page)
{
    const QString where = page.isEmpty() ? QString() : page + ": ";
    QList<QAccessibleInterface*> controls;
    collect(QAccessible::queryAccessibleInterface(window), controls);
    for (QAccessibleInterface* control : controls) {
        auto* widget = qobject_cast<QWidget*>(control->object());
        if (widget && !widget->isVisible())
            continue;
        const QString name = control->text(QAccessible::Name);
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(where + "no name: " + describe(control)));
        // Read aloud as written: no spaces around it, no misspelling seen before.
        QVERIFY2(name == name.trimmed(), qPrintable(where + "spaces around \"" + name + "\": " + describe(control)));
        for (const char* wrong : {"Quetion", "attemps", "recomend", "seperate", "Inital", "thru", "Intenet"})
            QVERIFY2(!name.contains(wrong), qPrintable(name));
        // A box named for screen readers is read by that name, not by its value.
        if (widget && !widget->accessibleName().isEmpty())
            QVERIFY2(name == widget->accessibleName(),
                     qPrintable(QString("%1%2 reads \"%3\", not \"%4\"")
                                    .arg(where, describe(control), name, widget->accessibleName())));
        // The typing part of an editable drop-down is named too.
        if (auto* box = qobject_cast<QComboBox*>(control->object()); box && box->lineEdit())
            QVERIFY2(!QAccessible::queryAccessibleInterface(box->lineEdit())->text(QAccessible::Name).isEmpty(),
                     qPrintable("no name for the typing part of " + describe(control)));
        const bool readOnly = control->state().readOnly && control->role() == QAccessible::EditableText;
        // Tab stops at the chosen button of a group of choices; the arrow keys move between them.
        const bool choice = control->role() == QAccessible::RadioButton;
        if (widget && widget->isEnabled() && !readOnly && !choice)
            QVERIFY2(widget->focusPolicy() & Qt::TabFocus, qPrintable("Tab does not reach " + describe(control)));
    }

    const QList<QWidget*> stops = tabStops(window);
    for (int i = 1; i < stops.size(); ++i) {
        const QRect a(stops[i - 1]->mapTo(window, QPoint()), stops[i - 1]->size());
        const QRect b(stops[i]->mapTo(window, QPoint()), stops[i]->size());
        const bool below = b.top() >= a.bottom() - 4;
        const bool right = b.left() >= a.right() - 4;
        QVERIFY2(below || right,
                 qPrintable(QString("%1Tab goes from %2 back to %3")
                                .arg(where, stops[i - 1]->objectName(), stops[i]->objectName())));
    }

    // Tab leaves a list for the next control; the arrow keys move inside it.
    for (const QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
        if (view->isVisible())
            QVERIFY2(!view->tabKeyNavigation(), qPrintable(where + "Tab walks the cells of " + describe(view)));

    // A list offers the columns it shows, and each cell as it is shown.
    for (QTableView* table : window->findChildren<QTableView*>()) {
        if (!table->isVisible() || !table->model())
            continue;
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(table);
        QAccessibleTableInterface* cells = reader ? reader->tableInterface() : nullptr;
        QVERIFY(cells);
        const int shown = table->horizontalHeader()->count() - table->horizontalHeader()->hiddenSectionCount();
        QVERIFY2(cells->columnCount() == shown,
                 qPrintable(QString("%1%2 offers %3 columns and shows %4")
                                .arg(where, describe(table))
                                .arg(cells->columnCount())
                                .arg(shown)));
        for (int row = 0; row < std::min(cells->rowCount(), 3); ++row)
            for (int column = 0; column < cells->columnCount(); ++column) {
                QAccessibleInterface* cell = cells->cellAt(row, column);
                QVERIFY(cell);
                const QString read = cell->text(QAccessible::Name);
                const QString seen = shownText(table, table->model()->index(row, column));
                QVERIFY2(
                    read == seen,
                    qPrintable(
                        QString("%1%2 reads \"%3\" where it shows \"%4\"").arg(where, describe(table), read, seen)));
            }
    }

    // No two controls of the page answer the same Alt key.
    const QMultiMap<QChar, QString> keys = altKeys(window);
    for (const QChar key : keys.uniqueKeys())
        QVERIFY2(keys.count(key) == 1,
                 qPrintable(QString("%1Alt+%2 answers %3")
                                .arg(where, QString(key.toUpper()))
                                .arg(QStringList(keys.values(key)).join(" and "))));
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

    std::unique_ptr<TenantBooks> t;

private slots:
    void initTestCase() { ApplyLook(*qApp); }
    void init()
    {
        t = std::make_unique<TenantBooks>();
        t->tenant("A", "Ann", {"Room"});
        t->pay("A", 2393.35_m); // lists with an amount in them
    }
    void cleanup() { t.reset(); }

    void everyWindow_data() { WindowWalk::addRows(); }
    void everyWindow()
    {
        QFETCH(QString, language);
        QFETCH(int, window);
        bool opened = true;
        WindowWalk::walk(t->dm, language, window, [&opened](QWidget* shown, const QString& page) {
            // A window opens with the focus on its content, not on its title strip's buttons.
            const auto inStrip = [](const QWidget* w) { return w->objectName().startsWith("Title"); };
            const QList<QWidget*> stops = tabStops(shown);
            if (QWidget* focus = shown->focusWidget();
                opened && focus && !std::all_of(stops.begin(), stops.end(), inStrip))
                QVERIFY2(!inStrip(focus), qPrintable(focus->objectName()));
            opened = false;
            checkPage(shown, page);
        });
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_Accessibility.moc"
