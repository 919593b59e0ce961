/*
 * Lets the user read a bank statement, review the proposed rent payments line by line and post the
 * ticked ones. ReadButtonClick reads the file with the chosen CSV mapping, asks about distant
 * dates, gets the proposals and fills m_rows and the grid side by side, so grid row r is
 * m_rows[r]. The Post column's tick holds the user's choice. fillRow rewrites a row's texts and
 * flags from its proposal, and m_filling keeps the itemChanged and tenant-box handlers away from
 * changes made by code. Choosing a tenant divides the payment again. PostButtonClick copies the
 * ticks into m_rows, posts them and redraws every row with its outcome.
 */
#include "TBankImportForm.h"

#include "TBankMappingForm.h"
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

// Builds a named button whose accessible name drops '&' and "...", so "Ch&oose..." is read as
// "Choose".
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
    // At the start no name is selected, so max(0, …) in fillMappings leaves the blank first entry
    // current.
    fillMappings({});
    QPushButton* mappings = button(tr("Mapp&ings..."), "MappingsButton", body());
    QPushButton* read = button(tr("&Read"), "ReadButton", body());

    // The header labels follow the column order Post, Date, Amount, Payer, Description, Tenant,
    // Why, which the Col constants index.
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
    auto* mappingRow = new QHBoxLayout;
    mappingRow->addWidget(m_mapping, 1);
    mappingRow->addWidget(mappings);
    top->addLayout(mappingRow, 1, 1);
    top->addWidget(read, 1, 2);
    auto* lineRow = new QHBoxLayout;
    lineRow->addWidget(tenantLabel);
    // The row holds the lookup together with its search button, and the lookup gets the stretch.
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
    connect(mappings, &QPushButton::clicked, this, [this] { MappingsButtonClick(); });
    connect(read, &QPushButton::clicked, this, [this] { ReadButtonClick(); });
    // A mapping stored elsewhere (the mapping window, another program) is offered at once.
    connect(&dm, &TDM::tablesChanged, this, [this](const QSet<QString>& tables) {
        // The list is refilled only when bankmapping is among the changed tables, and the current
        // name is kept selected where it still exists.
        if (TDM::touches(tables, {"bankmapping"}))
            fillMappings(m_mapping->currentText());
    });
    connect(m_skip, &QPushButton::clicked, this, [this] { SkipButtonClick(); });
    connect(m_division, &QPushButton::clicked, this, [this] { DivisionButtonClick(); });
    connect(m_post, &QPushButton::clicked, this, [this] { PostButtonClick(); });
    connect(help, &QPushButton::clicked, this, [] { ShowHelpOrSay(HelpRequest::Topic, 81); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_lines, &QTableWidget::currentCellChanged, this, [this] { currentRowChanged(); });
    connect(m_tenant, &QComboBox::currentIndexChanged, this, [this] { tenantChosen(); });
    // A tick changed by the user redraws that row, which updates its accessible Post/Skip text.
    // fillRow sets m_filling itself, so its own changes do not loop back here.
    connect(m_lines, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_filling && item->column() == ColPost)
            fillRow(item->row());
    });
    setTabOrder(m_file, choose);
    setTabOrder(choose, m_mapping);
    setTabOrder(m_mapping, mappings);
    setTabOrder(mappings, read);
    setTabOrder(read, m_lines);
    setTabOrder(m_lines, m_tenant);
    setTabOrder(m_tenant, m_tenant->searchButton());
    setTabOrder(m_tenant->searchButton(), m_skip);
    setTabOrder(m_skip, m_division);
    setTabOrder(m_division, help);
    setTabOrder(help, close);
    setTabOrder(close, m_post);
    // With no rows yet, this disables the tenant box, Skip and Division.
    currentRowChanged();
    resize(900, 520);
}

const Books::ProposedPayment* TBankImportForm::currentLine() const
{
    const int row = m_lines->currentRow();
    // Returns nullptr when no row is current, and also when the grid has more rows than m_rows.
    return row >= 0 && row < int(m_rows.size()) ? &m_rows[size_t(row)] : nullptr;
}

void TBankImportForm::fillMappings(const QString& selected)
{
    m_mapping->clear();
    // The blank first entry means no mapping. When the store is closed, it is the only entry.
    m_mapping->addItem(QString());
    if (!m_dm.isOpen())
        return;
    try {
        // On a StoreError the error is shown and the names read before it stay in the list.
        for (const CsvMapping& m : CsvMappings(m_dm.store()))
            m_mapping->addItem(m.Name);
    } catch (const StoreError& e) {
        Messages().showError(e.message());
    }
    // findText returns -1 for a name that is gone, and max turns that into the blank entry.
    m_mapping->setCurrentIndex(std::max(0, m_mapping->findText(selected)));
}

void TBankImportForm::ChooseButtonClick()
{
    // The dialog opens in the folder of whatever path is in the file box.
    const QString file = Messages().openFileName(tr("Bank Statement"), QFileInfo(m_file->text()).path(),
                                                 tr("Bank statements (*.ofx *.qfx *.csv);;All files (*)"));
    if (!file.isEmpty())
        m_file->setText(file);
}

void TBankImportForm::MappingsButtonClick()
{
    TBankMappingForm mappings(m_dm, m_mapping->currentText(), m_file->text().trimmed(), this);
    RunModal(mappings);
    // The list follows the books by itself; the mapping last worked on is the one to read by.
    if (!mappings.mappingName().isEmpty())
        m_mapping->setCurrentIndex(std::max(0, m_mapping->findText(mappings.mappingName())));
}

void TBankImportForm::ReadButtonClick()
{
    BankStatement statement;
    // A failed read returns early, so the grid and m_rows keep the previous statement.
    if (!Perform(m_dm, [&](Store& store) {
             statement = Books::ReadBankStatement(store, m_file->text().trimmed(), {}, m_mapping->currentText());
         }).done())
        return;
    // Asked before anything is proposed, as the payment wizard asks of a date.
    if (const QString distant = Books::DistantDates(statement); !distant.isEmpty()
        && ShowMsgDlg(distant + '\n' + tr("Use these dates?"), MsgKind::Confirmation, MsgButtons::YesNo) != mrYes)
        return;
    std::vector<Books::ProposedPayment> proposals;
    if (!Perform(m_dm, [&](Store& store) { proposals = Books::ProposeBankPayments(store, statement); }).done())
        return;
    // What the command line posts unasked is ticked; the landlord ticks the rest.
    Books::ChooseBankLines(proposals, DefaultMinConfidence);
    m_rows = std::move(proposals);
    m_fileHash = statement.fileHash;
    // m_filling stays set while the items are created, so itemChanged does not call fillRow before
    // every cell of the row exists; fillRow writes into all of them.
    m_filling = true;
    m_lines->setRowCount(int(m_rows.size()));
    for (int r = 0; r < int(m_rows.size()); ++r) {
        auto* tick = new QTableWidgetItem;
        tick->setCheckState(m_rows[size_t(r)].post ? Qt::Checked : Qt::Unchecked);
        m_lines->setItem(r, ColPost, tick);
        for (int c = ColDate; c < ColumnCount; ++c)
            m_lines->setItem(r, c, new QTableWidgetItem);
    }
    m_filling = false;
    // Texts and flags are filled in only once every row has its items.
    for (int r = 0; r < int(m_rows.size()); ++r)
        fillRow(r);
    // Any earlier summary described a post of the previous lines, so it is cleared.
    m_summary->clear();
    if (!m_rows.empty()) {
        m_lines->setCurrentCell(0, ColDate);
        m_lines->setFocus();
    }
    currentRowChanged();
}

bool TBankImportForm::postable(int r) const
{
    const Books::ProposedPayment& p = m_rows[size_t(r)];
    // A line already posted is never postable again, whatever the proposal itself says.
    return p.outcome != Books::ProposedPayment::Outcome::Posted && p.postable();
}

void TBankImportForm::fillRow(int r)
{
    using Outcome = Books::ProposedPayment::Outcome;
    const Books::ProposedPayment& p = m_rows[size_t(r)];
    // The Why text starts as the match's reason, and the state may replace it. The outcome or
    // refusal checked below then wins over both: Posted first, then a Failed or AlreadyThere
    // reason, then a refusal.
    QString why = p.match.reason;
    switch (p.state) {
    case State::NotRent: why = tr("Not rent: money out"); break;
    case State::AlreadyImported: why = tr("Already imported"); break;
    case State::PossiblyImported: why = p.possibleDuplicate(); break;
    case State::Unmatched:
        if (!p.match.found())
            why = tr("No tenant found: choose one");
        break;
    case State::Proposed: break;
    }
    if (p.outcome == Outcome::Posted)
        why = tr("Posted");
    else if (p.outcome == Outcome::Failed || p.outcome == Outcome::AlreadyThere)
        why = p.reason;
    else if (!p.refusal.isEmpty())
        why = p.refusal;
    m_filling = true;
    // The first entry is empty for the Post column, so texts[c] lines up with the Col constants.
    const QStringList texts = {{},
                               p.line.date.toString("MM/dd/yyyy"),
                               FormatMoney(p.line.amount),
                               p.line.payer,
                               p.line.description,
                               p.match.TenantID,
                               why};
    QTableWidgetItem* tick = m_lines->item(r, ColPost);
    const bool can = postable(r);
    // Every row can be selected. It is greyed out only when it cannot be posted and is NotRent;
    // other unpostable rows stay enabled so a tenant can still be chosen for them.
    Qt::ItemFlags flags = Qt::ItemIsSelectable
        | (can || p.state != State::NotRent ? Qt::ItemIsEnabled : Qt::NoItemFlags);
    // Only postable rows get a box the user can tick, and an unpostable row is unticked even if
    // ChooseBankLines or the user had ticked it.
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
    // The tenant box and Skip work only on credit lines that are neither already imported nor
    // posted. Division also needs a division to have been worked out.
    const bool credit = p && p->line.isCredit() && p->state != State::AlreadyImported
        && p->outcome != Books::ProposedPayment::Outcome::Posted;
    m_tenant->setEnabled(credit);
    m_skip->setEnabled(credit);
    m_division->setEnabled(credit && p->division.has_value());
    // m_filling is set so that showing the row's tenant in the box does not reach tenantChosen.
    m_filling = true;
    m_tenant->setTenantId(p ? p->match.TenantID : QString());
    m_filling = false;
}

void TBankImportForm::divide(Books::ProposedPayment& p)
{
    // Earlier results are cleared first, so a failed division leaves none. reviewed is reset
    // because any review was of the old division.
    p.division.reset();
    p.refusal.clear();
    p.reviewed = false;
    // Without a matched tenant there is nothing to divide, and the line keeps no division.
    if (!p.match.found())
        return;
    try {
        p.division = Books::DividePayment(m_dm.store(), Books::BankPayment(p.line, p.match.TenantID));
    } catch (const Refusal& r) {
        // The refusal is kept on the line and shown in Why by fillRow. A StoreError is shown, and
        // the division stays empty.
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
    Books::ProposedPayment& p = m_rows[size_t(r)];
    const QString id = m_tenant->tenantId();
    // Nothing changes for an empty choice, the same tenant again, or a line that is not a credit.
    if (id.isEmpty() || id == p.match.TenantID || !p.line.isCredit())
        return;
    if (p.state == State::Unmatched)
        p.state = State::Proposed;
    // A hand-chosen tenant is recorded with confidence 100 and the reason "Chosen".
    p.match = {id, MatchRule::None, 100, tr("Chosen")};
    divide(p);
    fillRow(r);
    // The line is ticked only if it became postable. setCheckState raises itemChanged, which
    // redraws the row once more.
    if (postable(r))
        m_lines->item(r, ColPost)->setCheckState(Qt::Checked);
    currentRowChanged();
}

void TBankImportForm::SkipButtonClick()
{
    const int r = m_lines->currentRow();
    if (r < 0 || r >= int(m_rows.size()) || !postable(r))
        return;
    QTableWidgetItem* tick = m_lines->item(r, ColPost);
    // This flips the tick, and works only on postable lines.
    tick->setCheckState(tick->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TBankImportForm::DivisionButtonClick()
{
    const int r = m_lines->currentRow();
    if (r < 0 || r >= int(m_rows.size()) || !m_rows[size_t(r)].division)
        return;
    Books::ProposedPayment& p = m_rows[size_t(r)];
    TPayDivForm review(*p.division, this);
    if (RunModal(review) != QDialog::Accepted)
        return;
    // The reviewed division replaces the proposed one, and the line is marked reviewed and ticked
    // for posting.
    p.division = review.division();
    p.reviewed = true;
    m_lines->item(r, ColPost)->setCheckState(Qt::Checked);
}

void TBankImportForm::PostButtonClick()
{
    // The grid holds the user's choices, so they are copied into each proposal's post flag before
    // posting.
    for (int r = 0; r < int(m_rows.size()); ++r)
        m_rows[size_t(r)].post = m_lines->item(r, ColPost)->checkState() == Qt::Checked;
    Books::BankImportSummary summary;
    try {
        // Each line is its own unit of work, retried alone on a conflict;
        // what failed is said per line below.
        summary = Books::PostBankLines(m_dm.store(), m_fileHash, m_rows);
    } catch (const StoreError& e) {
        // When the whole post fails with a StoreError, the rows are not redrawn and no summary is
        // given.
        Messages().showError(e.message());
        return;
    }
    announceStored(m_dm);
    // PostBankLines sets each line's outcome, so every row is redrawn to show it.
    for (int r = 0; r < int(m_rows.size()); ++r)
        fillRow(r);
    QString text =
        tr("Posted: %1. Skipped: %2. Already there: %3.").arg(summary.posted).arg(summary.skipped).arg(summary.already);
    if (summary.failed > 0) {
        text += ' ' + tr("Failed: %1.").arg(summary.failed);
        m_summary->setText(text);
        for (const Books::ProposedPayment& p : m_rows)
            if (p.outcome == Books::ProposedPayment::Outcome::Failed)
                text += '\n' + tr("Line %1: %2").arg(p.line.line).arg(p.reason);
    } else
        m_summary->setText(text);
    ShowMsgDlg(text, MsgKind::Information, MsgButtons::Ok);
    // The controls are updated for the new outcomes; a line that is now posted disables the tenant
    // box and Skip.
    currentRowChanged();
}
