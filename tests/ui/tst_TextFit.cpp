// Every window of the program, in every language it speaks, shows each of
// its texts whole: a button's, a tick's and a choice's caption fits the
// button, a label's text its box (a label that wraps: its lines), a list's
// column caption its column, a tab's caption its tab. Measured with the
// window's own font metrics against the rectangle the style gives the text,
// so that a German word longer than the English one is caught where the
// window is laid out for the English.
#include "TenantBooks.h"
#include "WindowWalk.h"
#include "ui/shell/Look.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QtTest>

namespace {

// A text as it is drawn: without the "&" of its Alt key.
QString drawn(QString text)
{
    text.replace("&&", QChar(0x1));
    text.remove('&');
    text.replace(QChar(0x1), '&');
    return text;
}

QString describe(const QWidget* w, const QString& text)
{
    return QString("%1 %2 \"%3\"").arg(w->metaObject()->className(), w->objectName(), text);
}

// Whether `w` is shown on the page: itself and every parent up to the window.
bool shown(const QWidget* w)
{
    return w->isVisible() && w->width() > 0 && w->height() > 0;
}

// The texts of `window` that do not fit their boxes, each said with its box.
QStringList cutTexts(QWidget* window)
{
    QStringList cut;
    const auto check = [&](const QWidget* w, const QString& text, double need, double room) {
        // A pixel for the rounding of widths to whole pixels.
        if (need > room + 1)
            cut << QString("%1 needs %2 px, has %3").arg(describe(w, text)).arg(need, 0, 'f', 1).arg(room, 0, 'f', 1);
    };

    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!shown(b) || b->text().isEmpty())
            continue;
        const QString text = drawn(b->text());
        const QFontMetricsF fm(b->font());
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        option.icon = b->icon();
        option.iconSize = b->iconSize();
        QStyle::SubElement element;
        if (qobject_cast<QCheckBox*>(b))
            element = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton*>(b))
            element = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<QPushButton*>(b))
            element = QStyle::SE_PushButtonContents;
        else
            continue; // tool buttons of title strips show icons
        QRectF room = b->style()->subElementRect(element, &option, b);
        double need = fm.horizontalAdvance(text);
        if (!b->icon().isNull())
            need += b->iconSize().width() + 4;
        // A push button's style pads its text by a frame on each side.
        if (element == QStyle::SE_PushButtonContents)
            room.adjust(b->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, b) / 2.0, 0,
                        -b->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, b) / 2.0, 0);
        check(b, text, need, room.width());
    }

    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (!shown(l) || l->text().isEmpty() || !l->pixmap().isNull())
            continue;
        const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const bool rich = l->textFormat() == Qt::RichText
            || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        if (rich) {
            // Rich text lays out as a document of the label's width.
            QTextDocument doc;
            doc.setDefaultFont(l->font());
            doc.setDocumentMargin(0);
            doc.setHtml(l->text());
            if (!l->wordWrap()) {
                check(l, doc.toPlainText(), doc.idealWidth(), room.width());
            } else {
                doc.setTextWidth(room.width());
                if (doc.size().height() > room.height() + 0.5)
                    cut << QString("%1 needs %2 px high, has %3")
                               .arg(describe(l, doc.toPlainText().left(60)))
                               .arg(doc.size().height())
                               .arg(room.height());
            }
            continue;
        }
        const QString text = l->buddy() ? drawn(l->text()) : l->text();
        const QFontMetricsF fm(l->font());
        if (!l->wordWrap()) {
            double widest = 0;
            for (const QString& line : text.split('\n')) // a space that ends a line shows nothing
                widest = std::max(widest, fm.horizontalAdvance(QStringView(line).trimmed().toString()));
            check(l, text, widest, room.width());
        } else {
            const QRectF needed = fm.boundingRect(QRectF(room), Qt::TextWordWrap | int(l->alignment()), text);
            if (needed.height() > room.height() + 0.5 || needed.width() > room.width() + 0.5)
                cut << QString("%1 needs %2 x %3 px, has %4 x %5")
                           .arg(describe(l, text.left(60)))
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(room.width())
                           .arg(room.height());
        }
    }

    // A column's caption within its column (the header's own margins and a
    // sort mark aside).
    for (QTableView* table : window->findChildren<QTableView*>()) {
        QHeaderView* header = table->horizontalHeader();
        if (!shown(table) || !header->isVisible() || !table->model())
            continue;
        const QFontMetricsF fm(header->font());
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c) || header->sectionSize(c) == 0)
                continue;
            const QString text = table->model()->headerData(c, Qt::Horizontal).toString();
            if (text.isEmpty())
                continue;
            check(header, text, fm.horizontalAdvance(text) + 2 * margin, header->sectionSize(c));
        }
    }

    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        if (!shown(bar))
            continue;
        const QFontMetricsF fm(bar->font());
        for (int i = 0; i < bar->count(); ++i) {
            const QString text = drawn(bar->tabText(i));
            const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
            check(bar, text, fm.horizontalAdvance(text) + padding, bar->tabRect(i).width());
        }
    }
    return cut;
}

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

    std::unique_ptr<TenantBooks> t;

private slots:
    void initTestCase() { ApplyLook(*qApp); }
    void init()
    {
        t = std::make_unique<TenantBooks>();
        t->tenant("A", "Ann", {"Room"});
        t->pay("A", 2393.35_m);
    }
    void cleanup() { t.reset(); }

    void everyTextFits_data() { WindowWalk::addRows(); }
    void everyTextFits()
    {
        QFETCH(QString, language);
        QFETCH(int, window);
        WindowWalk::walk(t->dm, language, window, [](QWidget* shown, const QString& page) {
            const QStringList cut = cutTexts(shown);
            QVERIFY2(cut.isEmpty(), qPrintable((page.isEmpty() ? QString() : page + ": ") + cut.join("\n  ")));
        });
    }
};

QTEST_MAIN(TestTextFit)
#include "tst_TextFit.moc"
