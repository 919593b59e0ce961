/*
 * Shows a payment's division for review in a read-only grid over TPayDivModel. The only thing the
 * user can change is the late-fee tick, by mouse or by Space. The model owns the division, and
 * division() reads it back once the dialog ends. The sums line is redrawn whenever the model
 * reports changed or inserted rows. Post accepts the dialog and Back rejects it.
 */
#include "TPayDivForm.h"

#include "TPayDivModel.h"
#include "ledger/common/Money.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The tick is reached and changed by the keyboard: Space toggles the current
// row's tick, wherever in the row the cursor is.
class DivisionGrid : public QTableView
{
public:
    using QTableView::QTableView;

protected:
    // The grid takes Space in every case. On a row with a tick it asks the model to flip the tick,
    // which the model may refuse. On the deposit row, which has no tick, Space does nothing.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Space && currentIndex().isValid()) {
            const QModelIndex tick = model()->index(currentIndex().row(), TPayDivModel::ColRMLateFee);
            if (tick.flags() & Qt::ItemIsUserCheckable) {
                const bool ticked = tick.data(Qt::CheckStateRole).toInt() == Qt::Checked;
                model()->setData(tick, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
            }
            return;
        }
        QTableView::keyPressEvent(event);
    }
};

} // namespace

TPayDivForm::TPayDivForm(PaymentDivision division, QWidget* parent) : TForm(tr("Payments Division"), parent)
{
    setObjectName("PayDivForm");
    m_model = new TPayDivModel(std::move(division), this);

    auto* note = new QLabel(tr("This is how the payment will be divided. Tick \"Remove Late Fee\" to waive a bill's "
                               "late fee: its money goes to the other bills or to the deposit."),
                            body());
    note->setWordWrap(true);

    m_grid = new DivisionGrid(body());
    m_grid->setObjectName("DivisionGrid");
    m_grid->setAccessibleName(tr("Payments Division"));
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setWordWrap(false);
    m_grid->verticalHeader()->hide();
    // Rows are one text line plus padding, since word wrap is off.
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    // Fixed widths: measuring a thousand rows would make a long division slow to open.
    const QFontMetrics metrics = m_grid->fontMetrics();
    const QFontMetrics captions = m_grid->horizontalHeader()->fontMetrics();
    m_grid->horizontalHeader()->setSectionResizeMode(TPayDivModel::ColDescription, QHeaderView::Stretch);
    // The due-date column fits its caption or a date such as 00/00/0000, whichever is wider, plus
    // 20 pixels.
    m_grid->setColumnWidth(
        TPayDivModel::ColDueDate,
        std::max(captions.horizontalAdvance(m_model->headerData(TPayDivModel::ColDueDate, Qt::Horizontal).toString()),
                 metrics.horizontalAdvance("00/00/0000"))
            + 20);
    // Each column from Amount on, the tick column included, is sized for its caption or for an
    // amount such as $99,999.99.
    for (int c = TPayDivModel::ColAmount; c < TPayDivModel::ColumnCount; ++c) {
        const QString caption = m_model->headerData(c, Qt::Horizontal).toString();
        m_grid->setColumnWidth(
            c, std::max(captions.horizontalAdvance(caption), metrics.horizontalAdvance("$99,999.99")) + 20);
    }
    // The style sheet sets the captions in bold, which the header learns only when shown.
    m_grid->setColumnWidth(TPayDivModel::ColRMLateFee, m_grid->columnWidth(TPayDivModel::ColRMLateFee) + 24);
    // Room for the description beside the other columns, however wide their captions are.
    int others = 0;
    // The minimum width is the sum of the fixed columns plus 200 for the stretched description,
    // but at least 800.
    for (int c = 0; c < TPayDivModel::ColumnCount; ++c)
        if (c != TPayDivModel::ColDescription)
            others += m_grid->columnWidth(c);
    m_grid->setMinimumWidth(std::max(800, others + 200));
    m_grid->setMinimumHeight(220);

    m_sums = new QLabel(body());
    m_sums->setObjectName("DivisionSums");
    // A tick may move money to the deposit and may open a deposit row, so both signals refresh the
    // sums.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &TPayDivForm::showSums);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &TPayDivForm::showSums);
    showSums();

    m_post = new QPushButton(tr("&Post"), body());
    m_post->setObjectName("PostButton");
    m_post->setDefault(true);
    connect(m_post, &QPushButton::clicked, this, &QDialog::accept);
    m_back = new QPushButton(tr("&Back"), body());
    m_back->setObjectName("BackButton");
    connect(m_back, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_sums, 1);
    buttons->addWidget(m_back);
    buttons->addSpacing(8);
    buttons->addWidget(m_post);
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addWidget(note);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    setTabOrder(m_grid, m_back);
    setTabOrder(m_back, m_post);
    m_grid->setFocus();
    // The first row is made current so Space works at once; an empty division has no row to
    // select.
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, TPayDivModel::ColDescription));
    resize(780, 440);
}

const PaymentDivision& TPayDivForm::division() const
{
    return m_model->division();
}

// Both figures are read from the model's division, so they follow each tick.
void TPayDivForm::showSums()
{
    const PaymentDivision& d = m_model->division();
    m_sums->setText(
        tr("Payment: %1    To the deposit: %2").arg(FormatMoney(d.Payment), FormatMoney(d.depositAmount())));
}
