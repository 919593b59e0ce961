#include "TBankImportForm.h"

#include "TPayDivForm.h"
#include "app/TDM.h"
#include "app/actions/PaymentActions.h"
#include "ledger/common/Refusal.h"
#include "store/StoreError.h"
#include "ui/shell/Help.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/Operation.h"
#include "ui/tenants/TTenantLookup.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using State = Books::ProposedPayment::State;

QPushButton* button(const QString& text, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAccessibleName(QString(text).remove('&').remove("..."));
    return b;
}

} // namespace

TBankImportForm::TBankImportForm(TDM& dm, QWidget* parent) : TForm(tr("Bank Statement"), parent), m_dm(dm)
{
    setObjectName("BankImportForm");

    auto* fileLabel = new QLabel(tr("&Statement file:"), body());
    m_file = new QLineEdit(body());
    m_file->setObjectName("FileBox");
    m_file->setAccessibleName(tr("Statement file"));
    fileLabel->setBuddy(m_file);
    QPushButton* choose = button(tr("Ch&oose..."), "ChooseButton", body());
    auto* mappingLabel = new QLabel(tr("CSV &mapping:"), body());
    m_mapping = new QComboBox(body());
    m_mapping->setObjectName("MappingBox");
    m_mapping->setAccessibleName(tr("CSV mapping"));
    mappingLabel->setBuddy(m_mapping);
    m_mapping->addItem(QString());
    try {
        for (const CsvMapping& m : CsvMappings(dm.store()))
            m_mapping->addItem(m.Name);
    } catch (const StoreError& e) {
        Messages().showError(e.message());
    }
    QPushButton* read = button(tr("&Read"), "ReadButton", body());

    m_lines = new QTableWidget(0, ColumnCount, body());
    m_lines->setObjectName("LinesGrid");
    m_lines->setAccessibleName(tr("Statement lines"));
    m_lines->setHorizontalHeaderLabels(
        {tr("Post"), tr("Date"), tr("Amount"), tr("Payer"), tr("Description"), tr("Tenant"), tr("Why")});
    m_lines->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lines->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lines->verticalHeader()->hide();
    m_lines->horizontalHeader()->setSectionResizeMode(ColReason, QHeaderView::Stretch);
    m_lines->setMinimumSize(760, 240);

    auto* tenantLabel = new QLabel(tr("&Tenant of the line:"), body());
    m_tenant = new TTenantLookup(dm, false, body());
    m_tenant->setObjectName("TenantBox");
    m_tenant->setAccessibleName(tr("Tenant of the line"));
    tenantLabel->setBuddy(m_tenant);
    m_skip = button(tr("S&kip"), "SkipButton", body());
    m_division = button(tr("&Division..."), "DivisionButton", body());
    m_summary = new QLabel(body());
    m_summary->setObjectName("SummaryLabel");
    m_post = button(tr("&Post"), "PostButton", body());
    QPushButton* help = button(tr("&Help"), "HelpButton", body());
    QPushButton* close = button(tr("&Close"), "CloseButton", body());

    auto* top = new QGridLayout;
    top->addWidget(fileLabel, 0, 0);
    top->addWidget(m_file, 0, 1);
    top->addWidget(choose, 0, 2);
    top->addWidget(mappingLabel, 1, 0);
    top->addWidget(m_mapping, 1, 1);
    top->addWidget(read, 1, 2);
    auto* lineRow = new QHBoxLayout;
    lineRow->addWidget(tenantLabel);
    lineRow->addWidget(m_tenant->withSearchButton(TTenantLookup::WithName), 1);
    lineRow->addWidget(m_skip);
    lineRow->addWidget(m_division);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_summary, 1);
    buttons->addWidget(help);
    buttons->addWidget(close);
    buttons->addWidget(m_post);
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(top);
    layout->addWidget(m_lines, 1);
    layout->addLayout(lineRow);
    layout->addLayout(buttons);

    connect(choose, &QPushButton::clicked, this, [this] { ChooseButtonClick(); });
    connect(read, &QPushButton::clicked, this, [this] { ReadButtonClick(); });
    connect(m_skip, &QPushButton::clicked, this, [this] { SkipButtonClick(); });
    connect(m_division, &QPushButton::clicked, this, [this] { DivisionButtonClick(); });
    connect(m_post, &QPushButton::clicked, this, [this] { PostButtonClick(); });
    connect(help, &QPushButton::clicked, this, [] { ShowHelpOrSay(HelpRequest::Topic, 81); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_lines, &QTableWidget::currentCellChanged, this, [this] { currentRowChanged(); });
    connect(m_tenant, &QComboBox::currentIndexChanged, this, [this] { tenantChosen(); });
    connect(m_lines, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_filling && item->column() == ColPost)
            fillRow(item->row());
    });
    setTabOrder(m_file, choose);
    setTabOrder(choose, m_mapping);
    setTabOrder(m_mapping, read);
    setTabOrder(read, m_lines);
    setTabOrder(m_lines, m_tenant);
    setTabOrder(m_tenant, m_tenant->searchButton());
    setTabOrder(m_tenant->searchButton(), m_skip);
    setTabOrder(m_skip, m_division);
    setTabOrder(m_division, help);
    setTabOrder(help, close);
    setTabOrder(close, m_post);
    currentRowChanged();
    resize(900, 520);
}

const Books::ProposedPayment* TBankImportForm::currentLine() const
{
    const int row = m_lines->currentRow();
    return row >= 0 && row < int(m_rows.size()) ? &m_rows[size_t(row)].proposal : nullptr;
}

void TBankImportForm::ChooseButtonClick()
{
    const QString file = Messages().openFileName(tr("Bank Statement"), QFileInfo(m_file->text()).path(),
                                                 tr("Bank statements (*.ofx *.qfx *.csv);;All files (*)"));
    if (!file.isEmpty())
        m_file->setText(file);
}

void TBankImportForm::ReadButtonClick()
{
    std::vector<Books::ProposedPayment> proposals;
    const bool read = Perform(m_dm, [&](Store& store) {
        const BankStatement statement = Books::ReadBankStatement(store, m_file->text().trimmed(), {},
                                                                 m_mapping->currentText());
        proposals = Books::ProposeBankPayments(store, statement);
    });
    if (!read)
        return;
    m_rows.clear();
    for (Books::ProposedPayment& p : proposals)
        m_rows.push_back({std::move(p), false});
    m_filling = true;
    m_lines->setRowCount(int(m_rows.size()));
    for (int r = 0; r < int(m_rows.size()); ++r) {
        auto* tick = new QTableWidgetItem;
        const Row& row = m_rows[size_t(r)];
        // What the command line posts unasked is ticked; the landlord ticks the rest.
        tick->setCheckState(postable(row) && row.proposal.match.confidence >= DefaultMinConfidence ? Qt::Checked
                                                                                                   : Qt::Unchecked);
        m_lines->setItem(r, ColPost, tick);
        for (int c = ColDate; c < ColumnCount; ++c)
            m_lines->setItem(r, c, new QTableWidgetItem);
    }
    m_filling = false;
    for (int r = 0; r < int(m_rows.size()); ++r)
        fillRow(r);
    m_summary->clear();
    if (!m_rows.empty()) {
        m_lines->setCurrentCell(0, ColDate);
        m_lines->setFocus();
    }
    currentRowChanged();
}

bool TBankImportForm::postable(const Row& row) const
{
    const Books::ProposedPayment& p = row.proposal;
    return !row.posted && p.state == State::Proposed && p.match.found() && p.division && p.refusal.isEmpty();
}

void TBankImportForm::fillRow(int r)
{
    const Row& row = m_rows[size_t(r)];
    const Books::ProposedPayment& p = row.proposal;
    QString why = p.match.reason;
    switch (p.state) {
    case State::NotRent: why = tr("Not rent: money out"); break;
    case State::AlreadyImported: why = tr("Already imported"); break;
    case State::Unmatched: why = tr("No tenant found: choose one"); break;
    case State::Proposed:
        if (row.posted)
            why = tr("Posted");
        else if (!p.refusal.isEmpty())
            why = p.refusal;
        break;
    }
    m_filling = true;
    const QStringList texts = {{},
                               p.line.date.toString("MM/dd/yyyy"),
                               FormatMoney(p.line.amount),
                               p.line.payer,
                               p.line.description,
                               p.match.TenantID,
                               why};
    QTableWidgetItem* tick = m_lines->item(r, ColPost);
    const bool can = postable(row);
    Qt::ItemFlags flags = Qt::ItemIsSelectable
        | (can || p.state != State::NotRent ? Qt::ItemIsEnabled : Qt::NoItemFlags);
    tick->setFlags(can ? flags | Qt::ItemIsUserCheckable : flags);
    if (!can)
        tick->setCheckState(Qt::Unchecked);
    tick->setData(Qt::AccessibleTextRole, tick->checkState() == Qt::Checked ? tr("Post") : tr("Skip"));
    for (int c = ColDate; c < ColumnCount; ++c) {
        QTableWidgetItem* item = m_lines->item(r, c);
        item->setText(texts[c]);
        item->setFlags(flags);
        if (c == ColAmount)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    m_filling = false;
}

void TBankImportForm::currentRowChanged()
{
    const Books::ProposedPayment* p = currentLine();
    const bool credit = p && p->line.isCredit() && p->state != State::AlreadyImported
        && !m_rows[size_t(m_lines->currentRow())].posted;
    m_tenant->setEnabled(credit);
    m_skip->setEnabled(credit);
    m_division->setEnabled(credit && p->division.has_value());
    m_filling = true;
    m_tenant->setTenantId(p ? p->match.TenantID : QString());
    m_filling = false;
}

void TBankImportForm::divide(Row& row)
{
    Books::ProposedPayment& p = row.proposal;
    p.division.reset();
    p.refusal.clear();
    row.reviewed = false;
    if (!p.match.found())
        return;
    try {
        p.division = Books::DividePayment(m_dm.store(), Books::BankPayment(p.line, p.match.TenantID));
    } catch (const Refusal& r) {
        p.refusal = r.message();
    } catch (const StoreError& e) {
        Messages().showError(e.message());
    }
}

void TBankImportForm::tenantChosen()
{
    const int r = m_lines->currentRow();
    if (m_filling || r < 0 || r >= int(m_rows.size()))
        return;
    Row& row = m_rows[size_t(r)];
    const QString id = m_tenant->tenantId();
    if (id.isEmpty() || id == row.proposal.match.TenantID || !row.proposal.line.isCredit())
        return;
    row.proposal.state = State::Proposed;
    row.proposal.match = {id, MatchRule::None, 100, tr("Chosen")};
    divide(row);
    fillRow(r);
    if (postable(row))
        m_lines->item(r, ColPost)->setCheckState(Qt::Checked);
    currentRowChanged();
}

void TBankImportForm::SkipButtonClick()
{
    const int r = m_lines->currentRow();
    if (r < 0 || r >= int(m_rows.size()) || !postable(m_rows[size_t(r)]))
        return;
    QTableWidgetItem* tick = m_lines->item(r, ColPost);
    tick->setCheckState(tick->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TBankImportForm::DivisionButtonClick()
{
    const int r = m_lines->currentRow();
    if (r < 0 || r >= int(m_rows.size()) || !m_rows[size_t(r)].proposal.division)
        return;
    Row& row = m_rows[size_t(r)];
    TPayDivForm review(*row.proposal.division, this);
    if (RunModal(review) != QDialog::Accepted)
        return;
    row.proposal.division = review.division();
    row.reviewed = true;
    m_lines->item(r, ColPost)->setCheckState(Qt::Checked);
}

void TBankImportForm::PostButtonClick()
{
    Books::BankImportSummary summary;
    for (int r = 0; r < int(m_rows.size()); ++r) {
        Row& row = m_rows[size_t(r)];
        Books::ProposedPayment& p = row.proposal;
        if (p.state == State::NotRent)
            continue;
        if (p.state == State::AlreadyImported || row.posted) {
            ++summary.already;
            continue;
        }
        if (!postable(row) || m_lines->item(r, ColPost)->checkState() != Qt::Checked) {
            ++summary.skipped;
            continue;
        }
        // A line not reviewed is divided as the books stand now: an earlier
        // line may have paid the same tenant's bills.
        if (!row.reviewed)
            divide(row);
        const bool posted = p.division && Perform(m_dm, [&](Store& store) {
                                Books::PostBankPayment(store, p.line, p.match.TenantID, *p.division);
                            });
        if (posted) {
            ++summary.posted;
            row.posted = true;
        } else
            ++summary.skipped;
        fillRow(r);
    }
    const QString text =
        tr("Posted: %1. Skipped: %2. Already there: %3.").arg(summary.posted).arg(summary.skipped).arg(summary.already);
    m_summary->setText(text);
    ShowMsgDlg(text, MsgKind::Information, MsgButtons::Ok);
    currentRowChanged();
}
