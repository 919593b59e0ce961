/*
 * Shows report pages in a zoomable print preview with page navigation, printing, and export to
 * PDF, CSV or spreadsheet. Pages are drawn on demand: the viewer asks paintPages for all of them,
 * but only the range m_drawnFrom to m_drawnTo is painted, and drawAroundCurrentPage widens that
 * range and redraws as the user moves. After each change, showViewerState rebuilds the page box,
 * the zoom box and the status line from the viewer. Printing runs through PrintReport with a
 * progress callback that puts the form into a printing state, in which Close, Escape and the close
 * button set m_cancelPrinting instead of closing. PDF export uses the pages; CSV and spreadsheet
 * exports call the table callback given at construction.
 */
#include "TPreviewerForm.h"

#include "RunReport.h"

#include "ledger/common/Refusal.h"
#include "reports/ReportExport.h"
#include "reports/Xlsx.h"
#include "store/StoreError.h"
#include "ui/shell/BusyCursor.h"
#include "ui/shell/ExportFolder.h"
#include "ui/shell/Look.h"
#include "ui/shell/MessageService.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

TPreviewerForm::TPreviewerForm(ReportPages pages, std::function<CsvTable()> table, QWidget* parent) :
    TForm(tr("Preview"), parent, TTitleStrip::MaximizeButton | TTitleStrip::CloseButton),
    m_pages(std::move(pages)),
    m_table(std::move(table)),
    m_screen(QPrinter::ScreenResolution)
{
    setObjectName("PreviewerForm");
    setAccessibleName(tr("Print Preview"));
    m_screen.setDocName(m_pages.document().title);
    m_screen.setPageLayout(m_pages.document().pageLayout);

    auto* bar = new QFrame(body());
    bar->setObjectName("PreviewToolBar");
    auto* tools = new QHBoxLayout(bar);
    tools->setContentsMargins(6, 3, 6, 3);
    tools->setSpacing(2);
    auto gap = [tools] { tools->addSpacing(8); };

    QToolButton* print = tool("preview-print.png", "PrintButton", tr("Print"));
    tools->addWidget(print);
    gap();
    m_wholePage = tool("preview-whole-page.png", "WholePageButton", tr("Whole Page"));
    m_pageWidth = tool("preview-page-width.png", "PageWidthButton", tr("Page Width"));
    m_actualSize = tool("preview-actual-size.png", "ActualSizeButton", tr("100 %"));
    m_zoomButtons = new QButtonGroup(this);
    // The three fitting buttons form an exclusive, checkable group, so at most one shows as
    // checked; a typed or stepped zoom unchecks them all through releaseZoomButtons.
    for (QToolButton* b : {m_wholePage, m_pageWidth, m_actualSize}) {
        b->setCheckable(true);
        m_zoomButtons->addButton(b);
        tools->addWidget(b);
    }
    gap();
    QToolButton* zoomOut = tool("preview-zoom-out.png", "ZoomOutButton", tr("Zoom Out"));
    m_zoomEdit = numberBox("ZoomEdit", tr("Zoom percentage"), 46);
    QToolButton* zoomIn = tool("preview-zoom-in.png", "ZoomInButton", tr("Zoom In"));
    tools->addWidget(zoomOut);
    tools->addWidget(m_zoomEdit);
    tools->addWidget(zoomIn);
    gap();
    QToolButton* first = tool("preview-first.png", "FirstPageButton", tr("First Page"));
    QToolButton* prior = tool("preview-prior.png", "PriorPageButton", tr("Prior Page"));
    m_pageEdit = numberBox("PageEdit", tr("Page number"), 42);
    QToolButton* next = tool("preview-next.png", "NextPageButton", tr("Next Page"));
    QToolButton* last = tool("preview-last.png", "LastPageButton", tr("Last Page"));
    for (QWidget* w : std::initializer_list<QWidget*>{first, prior, m_pageEdit, next, last})
        tools->addWidget(w);
    gap();
    // One button for the three kinds of file, so the toolbar fits the window.
    QToolButton* exportButton = tool({}, "ExportButton", tr("Export"));
    exportButton->setPopupMode(QToolButton::InstantPopup);
    auto* exports = new QMenu(exportButton);
    exports->setObjectName("ExportMenu");
    // QT_TR_NOOP only marks the captions for translation; tr(caption) in the loop below looks them
    // up.
    const std::tuple<const char*, const char*, void (TPreviewerForm::*)()> kinds[] = {
        {"ExportPdfAction", QT_TR_NOOP("PDF"), &TPreviewerForm::ExportPdfButtonClick},
        {"ExportCsvAction", QT_TR_NOOP("CSV (UTF-8)"), &TPreviewerForm::ExportCsvButtonClick},
        {"ExportXlsxAction", QT_TR_NOOP("Spreadsheet (.xlsx)"), &TPreviewerForm::ExportXlsxButtonClick}};
    for (const auto& [name, caption, slot] : kinds) {
        QAction* action = exports->addAction(tr(caption));
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, slot);
    }
    exportButton->setMenu(exports);
    tools->addWidget(exportButton);
    tools->addStretch(1);
    m_close = new QPushButton(tr("Close"), bar);
    m_close->setObjectName("CloseButton");
    m_close->setAccessibleName(tr("Close"));
    m_close->setAutoDefault(false);
    // Wide enough for either caption, so it does not jump while printing.
    const QFontMetrics fm(m_close->font());
    m_close->setMinimumWidth(std::max(fm.horizontalAdvance(tr("Close")), fm.horizontalAdvance(tr("Cancel"))) + 30);
    tools->addWidget(m_close);

    m_viewer = new QPrintPreviewWidget(&m_screen, body());
    m_viewer->setObjectName("Viewer");
    m_viewer->setAccessibleName(tr("Report pages"));
    connect(m_viewer, &QPrintPreviewWidget::paintRequested, this, &TPreviewerForm::paintPages);
    // After every viewer change, such as a scroll, a zoom or a redraw, the painted range is
    // checked and the boxes are refreshed.
    connect(m_viewer, &QPrintPreviewWidget::previewChanged, this, [this] {
        drawAroundCurrentPage();
        showViewerState();
    });
    // Both the viewer and its inner graphics view are filtered: keys on the view scroll by a
    // screenful, and a resize of the viewer refreshes the zoom shown.
    m_viewer->installEventFilter(this);
    // When no inner graphics view is found, only the viewer is filtered.
    if (auto* view = m_viewer->findChild<QGraphicsView*>()) {
        view->installEventFilter(this);
        view->setFocusPolicy(Qt::StrongFocus);
        view->setAccessibleName(tr("Report pages"));
        view->viewport()->setAccessibleName(tr("Report pages"));
    }

    auto* statusBar = new QFrame(body());
    statusBar->setObjectName("StatusBar");
    auto* statusRow = new QHBoxLayout(statusBar);
    statusRow->setContentsMargins(8, 2, 8, 2);
    m_status = new QLabel(statusBar);
    m_status->setObjectName("StatusText");
    statusRow->addWidget(m_status, 1);

    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_viewer, 1);
    layout->addWidget(statusBar);

    connect(print, &QToolButton::clicked, this, &TPreviewerForm::PrintButtonClick);
    // A click, and a screen reader's "toggle" (which checks the button
    // without clicking it), both set the zoom.
    for (const auto& [button, act] : {std::pair{m_wholePage, &TPreviewerForm::WholePageButtonClick},
                                      std::pair{m_pageWidth, &TPreviewerForm::PageWidthButtonClick},
                                      std::pair{m_actualSize, &TPreviewerForm::ActualSizeButtonClick}}) {
        connect(button, &QToolButton::clicked, this, act);
        connect(button, &QToolButton::toggled, this, [this, act](bool on) {
            if (on)
                (this->*act)();
        });
    }
    connect(zoomOut, &QToolButton::clicked, this, &TPreviewerForm::ZoomOutButtonClick);
    connect(zoomIn, &QToolButton::clicked, this, &TPreviewerForm::ZoomInButtonClick);
    connect(m_zoomEdit, &QLineEdit::returnPressed, this, &TPreviewerForm::ZoomEditReturn);
    connect(m_pageEdit, &QLineEdit::returnPressed, this, &TPreviewerForm::PageEditReturn);
    connect(first, &QToolButton::clicked, this, [this] { goToPage(1); });
    // goToPage clamps the page, so Prior on the first page and Next on the last page stay where
    // they are.
    connect(prior, &QToolButton::clicked, this, [this] { goToPage(currentPage() - 1); });
    connect(next, &QToolButton::clicked, this, [this] { goToPage(currentPage() + 1); });
    connect(last, &QToolButton::clicked, this, [this] { goToPage(m_viewer->pageCount()); });
    connect(m_close, &QPushButton::clicked, this, &TPreviewerForm::CloseButtonClick);

    // Pages by keyboard, wherever the focus is.
    const std::pair<QKeySequence, std::function<void()>> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), [this] { goToPage(currentPage() - 1); }},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), [this] { goToPage(currentPage() + 1); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { goToPage(1); }},
        {QKeySequence(Qt::CTRL | Qt::Key_End), [this] { goToPage(m_viewer->pageCount()); }},
    };
    // Each shortcut belongs to this window, so it works while any of its widgets has focus.
    for (const auto& [key, action] : keys)
        connect(new QShortcut(key, this), &QShortcut::activated, this, action);

    // Over the main window, at its place and size, or at the size it was
    // last left at in this run; the first page as wide as the window, so
    // that its text can be read at once.
    if (parent) {
        setGeometry(parent->window()->geometry());
        if (keptSize().isValid()) {
            // The kept size is centred on the main window: for a main window centred at (800, 450)
            // and a kept size of 900×700, whose rect().center() is (449, 349), the top-left
            // becomes (351, 101).
            const QPoint centre = geometry().center();
            resize(keptSize());
            move(centre - rect().center());
        }
    } else {
        resize(keptSize().isValid() ? keptSize() : QSize(900, 700));
    }
    // Taken after sizing, so the destructor keeps a new size only when the user resized the
    // window.
    m_openedSize = size();
    m_viewer->fitToWidth();
    // Checking the button also fires its toggled handler, which applies the same fit once more.
    m_pageWidth->setChecked(true);
    m_viewer->updatePreview();
    showViewerState();
    if (auto* view = m_viewer->findChild<QGraphicsView*>())
        view->setFocus();
}

TPreviewerForm::~TPreviewerForm()
{
    // A size the landlord chose is the size of the next preview.
    if (size() != m_openedSize)
        keptSize() = size();
}

// A function-local static: one size shared by every preview for as long as the program runs,
// invalid until a preview is closed at a changed size.
QSize& TPreviewerForm::keptSize()
{
    static QSize size;
    return size;
}

// The viewer asks for every page at once and keeps what it is given. Only
// the pages around the one shown are drawn; the others stay blank until the
// user comes near them, so a long report shows its first page at once.
void TPreviewerForm::paintPages(QPrinter* printer)
{
    // newPage is called for every page after the first, drawn or not, so the viewer still receives
    // the full page count and blank pages keep their places.
    QPainter painter;
    // When the painter cannot begin on the printer, nothing is drawn.
    if (!painter.begin(printer))
        return;
    for (int page = 1; page <= m_pages.count(); ++page) {
        if (page > 1)
            printer->newPage();
        if (page >= m_drawnFrom && page <= m_drawnTo)
            m_pages.paint(painter, page - 1, printer->logicalDpiX(), printer->logicalDpiY());
    }
    painter.end();
}

void TPreviewerForm::drawAroundCurrentPage()
{
    const int page = currentPage();
    // A current page below 1 means no pages yet. A queued redraw also returns here: any
    // previewChanged emitted during updatePreview finds m_redrawing set.
    if (page < 1 || m_redrawing)
        return;
    // No redraw while the pages near the one shown are already inside the drawn range. With
    // DrawnBefore and DrawnAfter of 3, say, page 10 of 40 draws pages 4 to 16. Moving to page 13
    // stays inside, since 10 to 16 is covered; page 14 needs page 17 and redraws.
    if (std::max(1, page - DrawnBefore) >= m_drawnFrom && std::min(m_pages.count(), page + DrawnAfter) <= m_drawnTo)
        return;
    // Once the viewer has finished telling of the change, around the page
    // shown by then.
    m_redrawing = true;
    QTimer::singleShot(0, this, [this] {
        // The page is read again when the timer fires, and the range is twice as wide each way, so
        // small moves do not redraw at once. max with 1 covers a viewer with no pages.
        const int shown = std::max(1, currentPage());
        m_drawnFrom = std::max(1, shown - 2 * DrawnBefore);
        m_drawnTo = std::min(m_pages.count(), shown + 2 * DrawnAfter);
        m_viewer->updatePreview();
        m_redrawing = false;
    });
}

QLineEdit* TPreviewerForm::numberBox(const QString& name, const QString& what, int width)
{
    auto* box = new QLineEdit(body());
    box->setObjectName(name);
    box->setAccessibleName(what);
    box->setFixedWidth(width);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// A toolbar button showing `picture`, or its hint as text when it has none.
QToolButton* TPreviewerForm::tool(const QString& picture, const QString& name, const QString& hint)
{
    auto* b = new QToolButton(body());
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    b->setText(hint);
    // A null pixmap, whether from an empty name or returned by Picture, gives a text-only button.
    const QPixmap icon = picture.isEmpty() ? QPixmap() : Picture(picture);
    if (icon.isNull()) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    } else {
        b->setIcon(icon);
        b->setIconSize(QSize(16, 16));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    b->setAutoRaise(true);
    return b;
}

void TPreviewerForm::goToPage(int page)
{
    // The viewer tells of a page change only when scrolling made it.
    m_viewer->setCurrentPage(std::clamp(page, 1, std::max(1, m_viewer->pageCount())));
    drawAroundCurrentPage();
    showViewerState();
}

int TPreviewerForm::zoomPercent() const
{
    // The viewer's factor includes the ratio of screen to printer resolution.
    const double real = m_viewer->zoomFactor() * m_screen.logicalDpiY() / m_viewer->logicalDpiY();
    return int(std::lround(real * 100));
}

int TPreviewerForm::currentPage() const
{
    return m_viewer->currentPage();
}

QString TPreviewerForm::statusText() const
{
    return m_status->text();
}

void TPreviewerForm::showViewerState()
{
    m_pageEdit->setText(QString::number(currentPage()));
    m_zoomEdit->setText(QString("%1%").arg(zoomPercent()));
    QString text = tr("Page %1 of %2").arg(currentPage()).arg(m_viewer->pageCount());
    // The message set by setStatus follows the page count after a wide gap, and stays until the
    // next setStatus.
    if (!m_message.isEmpty())
        text += "    " + m_message;
    m_status->setText(text);
}

void TPreviewerForm::setStatus(const QString& text)
{
    m_message = text;
    showViewerState();
}

void TPreviewerForm::releaseZoomButtons()
{
    // An exclusive group never lets its checked button go: step out of it.
    m_zoomButtons->setExclusive(false);
    for (QAbstractButton* b : m_zoomButtons->buttons())
        b->setChecked(false);
    // Exclusive again, so a later fit button still unchecks the others.
    m_zoomButtons->setExclusive(true);
}

void TPreviewerForm::setZoom(int percent)
{
    // Clamped to MinZoom..MaxZoom, so a very large typed number shows as MaxZoom. A fixed zoom is
    // no fit, so the fit buttons are released.
    m_viewer->setZoomFactor(std::clamp(percent, MinZoom, MaxZoom) / 100.0);
    releaseZoomButtons();
    showViewerState();
}

void TPreviewerForm::WholePageButtonClick()
{
    // When reached from toggled, the button is already checked; setChecked with an unchanged state
    // emits nothing, so the handler does not call itself again.
    m_wholePage->setChecked(true);
    m_viewer->fitInView();
    showViewerState();
}

void TPreviewerForm::PageWidthButtonClick()
{
    m_pageWidth->setChecked(true);
    m_viewer->fitToWidth();
    showViewerState();
}

void TPreviewerForm::ActualSizeButtonClick()
{
    m_actualSize->setChecked(true);
    m_viewer->setZoomFactor(1.0);
    showViewerState();
}

namespace {

// The percentage typed or shown in the box; 100 when it is no number.
int typedPercent(const QString& text)
{
    // Accepts "150", "150%" or " 150 % ": the percent sign and the spaces around the number are
    // dropped. "87.6%" gives 88, and "abc" gives 100.
    QString digits = text.trimmed();
    if (digits.endsWith('%'))
        digits.chop(1);
    bool number = false;
    const double value = digits.trimmed().toDouble(&number);
    return number && std::isfinite(value) ? int(std::clamp(std::lround(value), -100000L, 100000L)) : 100;
}

} // namespace

void TPreviewerForm::ZoomOutButtonClick()
{
    // Steps from the percentage in the box, not from the viewer: "87%" gives 82%. An unreadable
    // box starts from 100.
    setZoom(typedPercent(m_zoomEdit->text()) - 5);
}

void TPreviewerForm::ZoomInButtonClick()
{
    setZoom(typedPercent(m_zoomEdit->text()) + 5);
}

void TPreviewerForm::ZoomEditReturn()
{
    setZoom(typedPercent(m_zoomEdit->text()));
}

void TPreviewerForm::PageEditReturn()
{
    bool whole = false;
    // toInt accepts only whole numbers, so "3.5" or an empty box is refused, and showViewerState
    // puts the current page back in the box. An out-of-range number is not refused; goToPage
    // clamps it.
    const int page = m_pageEdit->text().trimmed().toInt(&whole);
    if (!whole) {
        ShowMsgDlg(tr("'%1' is not a page number: type a whole number from 1 to %2")
                       .arg(m_pageEdit->text().trimmed(), QString::number(m_viewer->pageCount())),
                   MsgKind::Information, MsgButtons::Ok);
        showViewerState();
        return;
    }
    goToPage(page);
}

void TPreviewerForm::setPrinting(bool printing)
{
    m_printing = printing;
    m_close->setText(printing ? tr("Cancel") : tr("Close"));
    // Every toolbar button is disabled while printing, except the title strip's own buttons.
    for (QToolButton* b : findChildren<QToolButton*>())
        if (b->parent() != titleStrip())
            b->setEnabled(!printing);
    m_zoomEdit->setEnabled(!printing);
    m_pageEdit->setEnabled(!printing);
    if (printing) {
        for (QWidget* w : {static_cast<QWidget*>(body()), static_cast<QWidget*>(m_viewer)})
            w->setCursor(Qt::WaitCursor);
        // Close, which now reads Cancel, is not a tool button and stays enabled; it keeps the
        // arrow pointer.
        m_close->setCursor(Qt::ArrowCursor);
    } else {
        body()->unsetCursor();
        m_viewer->unsetCursor();
        m_close->unsetCursor();
    }
    // The pointer takes its new shape at once, not at the next move.
    QCursor::setPos(QCursor::pos());
}

void TPreviewerForm::PrintButtonClick()
{
    // A second Print while a job runs is ignored; processEvents inside the progress call could
    // otherwise reach this slot.
    if (m_printing)
        return;
    m_cancelPrinting = false;
    // The first progress call switches into the printing state, so the form stays as it is while
    // the print dialog is open.
    const PrintOutcome outcome = PrintReport(m_pages, [this](int page, int count) {
        if (!m_printing)
            setPrinting(true);
        setStatus(tr("Printing page %1 of %2...").arg(page).arg(count));
        // pagePrinted receives a zero-based page index.
        emit pagePrinted(page - 1, count);
        // Close, reading "Cancel" now, may be pressed meanwhile.
        QCoreApplication::processEvents();
        // Answers false once cancelling has been asked for.
        return !m_cancelPrinting;
    });
    if (outcome == PrintOutcome::NotChosen)
        return;
    setPrinting(false);
    setStatus(outcome == PrintOutcome::Printed ? tr("Printed.") : tr("Printing cancelled."));
}

void TPreviewerForm::CloseButtonClick()
{
    if (m_printing)
        m_cancelPrinting = true;
    else
        close();
}

void TPreviewerForm::closeEvent(QCloseEvent* event)
{
    // Closing while printing cancels the printing and keeps the window.
    if (m_printing) {
        m_cancelPrinting = true;
        event->ignore();
        return;
    }
    TForm::closeEvent(event);
}

void TPreviewerForm::reject()
{
    if (m_printing)
        m_cancelPrinting = true; // Escape while printing cancels the printing
    else
        TForm::reject();
}

// Asks for a file through the message service (the suffix is added when
// none is typed) and writes it; says how it went.
void TPreviewerForm::exportTo(const QString& caption, const QString& suffix, const QString& filter,
                              const std::function<void(const QString&)>& write)
{
    QString file = Messages().saveFileName(
        caption, QDir(ExportFolder()).filePath(m_pages.document().title + '.' + suffix), filter);
    if (file.isEmpty())
        return;
    // The folder is remembered even when the write is then declined or fails.
    RememberExportFolder(file);
    if (QFileInfo(file).suffix().isEmpty())
        file += '.' + suffix;
    if (!AskToWriteFile(file))
        return;
    try {
        // The busy cursor lives inside the try block, so it is gone before a refusal or error
        // message appears.
        BusyCursor busy;
        write(file);
        setStatus(tr("Saved %1").arg(QDir::toNativeSeparators(file)));
    } catch (const Refusal& e) {
        ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::Ok);
    } catch (const StoreError& e) {
        // A StoreError can come from a table callback that reads the store, such as the one
        // RunReport passes.
        Messages().showError(e.message());
    }
}

void TPreviewerForm::ExportPdfButtonClick()
{
    exportTo(tr("Export PDF"), "pdf", tr("PDF files (*.pdf)"),
             [this](const QString& file) { WritePdf(m_pages, file); });
}

void TPreviewerForm::ExportCsvButtonClick()
{
    // The table is built afresh on each export through the callback, not taken from the pages
    // shown.
    exportTo(tr("Export CSV (UTF-8)"), "csv", tr("CSV (UTF-8) (*.csv)"),
             [this](const QString& file) { WriteCsv(m_table(), file); });
}

// A spreadsheet reads an .xlsx file's text whatever its own character set,
// and keeps numbers and dates as such.
void TPreviewerForm::ExportXlsxButtonClick()
{
    exportTo(tr("Export Spreadsheet (.xlsx)"), "xlsx", tr("Spreadsheet (.xlsx) (*.xlsx)"),
             [this](const QString& file) { WriteXlsx(m_table(), m_pages.document().title, file); });
}

bool TPreviewerForm::scrollKey(int key)
{
    auto* view = m_viewer->findChild<QGraphicsView*>();
    if (!view)
        return false;
    // Up and Down move a whole viewport height, like Page Up and Page Down; Left and Right move a
    // viewport width. Other keys, or a missing view, return false so the key passes on.
    QScrollBar* vertical = view->verticalScrollBar();
    QScrollBar* horizontal = view->horizontalScrollBar();
    const int height = view->viewport()->height();
    const int width = view->viewport()->width();
    switch (key) {
    case Qt::Key_PageUp:
    // setValue keeps the value within the bar's range, so scrolling past an end stops there.
    case Qt::Key_Up: vertical->setValue(vertical->value() - height); return true;
    case Qt::Key_PageDown:
    case Qt::Key_Down: vertical->setValue(vertical->value() + height); return true;
    case Qt::Key_Left: horizontal->setValue(horizontal->value() - width); return true;
    case Qt::Key_Right: horizontal->setValue(horizontal->value() + width); return true;
    default: return false;
    }
}

bool TPreviewerForm::eventFilter(QObject* watched, QEvent* event)
{
    // Key presses are taken only from the inner view. Keys with modifiers pass through, leaving
    // Ctrl+PageUp and the like to the shortcuts.
    if (event->type() == QEvent::KeyPress && watched != m_viewer) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier && scrollKey(key->key()))
            return true;
    }
    // A fitted zoom changes with the window's size: show what it became.
    if (watched == m_viewer && event->type() == QEvent::Resize)
        QTimer::singleShot(0, this, &TPreviewerForm::showViewerState);
    return TForm::eventFilter(watched, event);
}

void TPreviewerForm::keyPressEvent(QKeyEvent* event)
{
    // Keys that reach the form itself scroll the same way; other keys go on to TForm.
    if (event->modifiers() == Qt::NoModifier && scrollKey(event->key()))
        return;
    TForm::keyPressEvent(event);
}
