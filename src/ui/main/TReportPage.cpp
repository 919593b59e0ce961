/*
 * Shows the report gallery: a list view over the data module's list of reports. A proxy translates
 * the name and description columns for display, and a delegate paints each entry as a bold name
 * with the wrapped description beneath it. Preview and Print read the selected row's ReportCode
 * and pass it to RunReport for the screen or the printer. Help opens its topic only where help
 * exists. When nothing is current, the first row is selected at start and again after each reset
 * of the model.
 */
#include "TReportPage.h"

#include "TMainForm.h"
#include "app/TDM.h"
#include "reports/TRptColection.h"
#include "store/Words.h"
#include "ui/reports/RunReport.h"
#include "ui/shell/Help.h"

#include <QApplication>
#include <QIdentityProxyModel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QSqlRecord>
#include <QStyledItemDelegate>

namespace {

// The gallery's rows as the desk reads them: the books keep each report's
// name and description in English; shown, they speak the language in force
// (a text the translation does not know is shown as stored), the year's tax
// summary as the form of the region in force.
class ReportWords : public QIdentityProxyModel
{
public:
    // `columns` holds the source columns whose text is translated.
    ReportWords(QAbstractItemModel* source, QList<int> columns, QObject* parent) :
        QIdentityProxyModel(parent), m_columns(std::move(columns))
    {
        setSourceModel(source);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const QVariant stored = QIdentityProxyModel::data(index, role);
        // Other roles, such as the edit role, and other columns pass through unchanged.
        if ((role != Qt::DisplayRole && role != Qt::AccessibleTextRole) || !m_columns.contains(index.column()))
            return stored;
        return TRptColection::galleryWords(stored.toString());
    }

private:
    QList<int> m_columns;
};

// A report as the gallery shows it: its name in bold over its description.
class ReportEntryDelegate : public QStyledItemDelegate
{
public:
    ReportEntryDelegate(int descriptionColumn, QObject* parent) :
        QStyledItemDelegate(parent), m_description(descriptionColumn)
    {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem base = option;
        initStyleOption(&base, index);
        // The text is cleared so that the style draws only the background, selection and focus;
        // both texts are drawn below.
        base.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &base, painter, widget);

        // The texts sit 8 pixels in from the sides and 4 from the top and bottom.
        const QRect area = option.rect.adjusted(8, 4, -8, -4);
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        // The pen follows the selection so the text keeps its contrast on the highlight.
        painter->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
        QFont bold = option.font;
        bold.setBold(true);
        painter->setFont(bold);
        const int nameHeight = QFontMetrics(bold).height();
        painter->drawText(QRect(area.left(), area.top(), area.width(), nameHeight), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data().toString());
        painter->setFont(option.font);
        painter->drawText(
            QRect(area.left() + 12, area.top() + nameHeight + 2, area.width() - 12, area.height() - nameHeight - 2),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, description(index));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QFont bold = option.font;
        bold.setBold(true);
        // Before the view has given a width, 500 is assumed. The description wraps within width -
        // 28, the 16 pixels of side inset plus the 12 of indent. For a width of 400, a bold line
        // of 16 and two 15-pixel lines: 16 + 2 + 30 + 10 = 58.
        const int width = option.rect.width() > 0 ? option.rect.width() : 500;
        const QRect text =
            QFontMetrics(option.font).boundingRect(QRect(0, 0, width - 28, 1000), Qt::TextWordWrap, description(index));
        return QSize(width, QFontMetrics(bold).height() + 2 + text.height() + 10);
    }

private:
    QString description(const QModelIndex& index) const
    {
        // The description column is read from the same row, through the same translating model.
        return index.sibling(index.row(), m_description).data().toString();
    }
    int m_description;
};

} // namespace

TReportPage::TReportPage(TMainForm& main, QWidget* parent) :
    TListPage(tr("Report Gallery"), tr("Reports and information."), parent), m_main(main)
{
    ReadModel* reports = m_reportList = main.dm().ownList(Lists::Reports(), this);
    const QSqlRecord record = reports->record();
    m_list = new QListView;
    // A missing column (-1) falls back to column 0.
    const int name = std::max(0, record.indexOf("ReportName"));
    // A missing Description column is passed as -1, which matches no column, so only the name is
    // translated.
    m_list->setModel(new ReportWords(reports, {name, record.indexOf("Description")}, this));
    m_list->setModelColumn(name);
    m_list->setItemDelegate(new ReportEntryDelegate(std::max(0, record.indexOf("Description")), m_list));
    m_list->setWordWrap(true);
    // Descriptions wrap to different heights, so each row is measured.
    m_list->setUniformItemSizes(false);
    // Adjust lays the items out again on resize, so wrapped heights follow the width.
    m_list->setResizeMode(QListView::Adjust);
    m_list->setAccessibleName(tr("Reports"));
    setList(m_list);

    addButton(tr("Pre&view"), "PreviewButton", [this] { PreviewButtonClick(); })->setAccessibleName(tr("Preview"));
    addButton(tr("&Print", "beside the menus: Alt and its letter must not be the File menu's"), "PrintButton", [this] {
        PrintButtonClick();
    })->setAccessibleName(tr("Print"));
    addButton(tr("He&lp"), "HelpButton", [this] { HelpButtonClick(); })->setAccessibleName(tr("Help"));

    // The first report is selected, and stays selected through re-reads.
    auto selectFirst = [this] {
        // An existing selection is kept, and an empty list stays without one.
        if (!m_list->currentIndex().isValid() && m_list->model()->rowCount() > 0)
            m_list->setCurrentIndex(m_list->model()->index(0, m_list->modelColumn()));
    };
    // The reset comes from the source list, and the proxy passes it on.
    connect(reports, &QAbstractItemModel::modelReset, this, selectFirst);
    selectFirst();
    // Enter or a double click previews the report.
    connect(m_list, &QListView::activated, this, [this] { PreviewButtonClick(); });
}

QString TReportPage::selectedReport() const
{
    const QModelIndex current = m_list->currentIndex();
    if (!current.isValid())
        return {};
    // The code is looked up by column name in the source record, with column 0 when it is missing.
    const int code = std::max(0, m_reportList->record().indexOf("ReportCode"));
    return current.sibling(current.row(), code).data().toString();
}

void TReportPage::PreviewButtonClick()
{
    const QString code = selectedReport();
    // With no selection the code is empty and nothing runs.
    if (!code.isEmpty())
        RunReport(m_main.dm(), m_reports, code, ReportDevice::Screen, &m_main);
}

void TReportPage::PrintButtonClick()
{
    const QString code = selectedReport();
    if (!code.isEmpty())
        RunReport(m_main.dm(), m_reports, code, ReportDevice::Printer, &m_main);
}

void TReportPage::HelpButtonClick()
{
    // Without help available the button does nothing.
    if (HelpAvailable())
        ShowHelp(HelpRequest::Topic, 61);
}
