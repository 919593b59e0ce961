/*
 * Edits the stored CSV mappings and previews a sample statement as the typed mapping would split
 * it. reload fills the list from the store and shows the mapping whose name matches; showMapping
 * copies a mapping into the fields; typed reads the fields back into a mapping; refreshPreview
 * runs the sample through typed on each field change. m_stored holds the stored name of the
 * mapping shown, or is empty for a new one, and Save and Delete act by that name. m_showing is
 * raised while code fills the list or fields, so their change signals neither load a mapping nor
 * preview half-set fields.
 */
#include "TBankMappingForm.h"

#include "app/TDM.h"
#include "app/actions/BankImportActions.h"
#include "bank/CsvRecords.h"
#include "ledger/common/Refusal.h"
#include "store/StoreError.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/Operation.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The lines of the sample shown: the header lines and enough to see the statement's.
constexpr int PreviewLines = 12;

// Indexed like the delimiter box: 0 comma, 1 semicolon, 2 tab, 3 bar, the order its items are
// added in. showMapping and typed convert between a character and a box index through this string.
const QString delimiters = QStringLiteral(",;\t|");

// Sets the object name and the accessible name together and returns the widget, so a control can
// be made, named and stored in one expression.
template <class W> W* named(W* widget, const char* name, const QString& accessible)
{
    widget->setObjectName(name);
    widget->setAccessibleName(accessible);
    return widget;
}

QPushButton* button(const QString& text, const char* name, QWidget* parent)
{
    // The accessible name drops the mnemonic and the ellipsis: "Ne&w" gives "New" and "Choose..."
    // gives "Choose".
    return named(new QPushButton(text, parent), name, QString(text).remove('&').remove("..."));
}

} // namespace

TBankMappingForm::TBankMappingForm(TDM& dm, const QString& selected, const QString& sample, QWidget* parent) :
    TForm(tr("CSV Mappings"), parent), m_dm(dm)
{
    setObjectName("BankMappingForm");
    QWidget* body = this->body();
    m_list = named(new QListWidget(body), "MappingList", tr("Mappings"));
    m_list->setMinimumWidth(160);
    m_name = named(new QLineEdit(body), "NameBox", tr("Mapping Name"));
    m_delimiter = named(new QComboBox(body), "DelimiterBox", tr("Delimiter"));
    m_delimiter->addItems({tr("Comma"), tr("Semicolon"), tr("Tab"), tr("Bar (|)")});
    m_decimal = named(new QComboBox(body), "DecimalBox", tr("Decimal mark"));
    m_decimal->addItems({tr("Point (1,234.56)"), tr("Comma (1.234,56)")});
    m_encoding = named(new QComboBox(body), "EncodingBox", tr("Encoding"));
    m_encoding->addItems(CsvEncodings());
    m_dateFormat = named(new QLineEdit(body), "DateFormatBox", tr("Date format"));
    m_dateFormat->setToolTip(tr("d, M and y as the bank writes them: dd.MM.yyyy, MM/dd/yyyy, dd.MM.yy ..."));
    // Each column box runs from 0 to 1000 and shows 0 as "none" for a column not read. Each change
    // reruns the preview, so the grid's captions follow the box.
    const auto column = [this, body](const char* name, const QString& caption) {
        QSpinBox* box = named(new QSpinBox(body), name, caption);
        box->setRange(0, 1000);
        box->setSpecialValueText(tr("none"));
        connect(box, &QSpinBox::valueChanged, this, [this] { refreshPreview(); });
        return box;
    };
    m_skipLines = named(new QSpinBox(body), "SkipLinesBox", tr("Header lines"));
    m_skipLines->setRange(0, 100);
    m_dateColumn = column("DateColumnBox", tr("Date column"));
    m_amountKind = named(new QComboBox(body), "AmountKindBox", tr("Amount in"));
    m_amountKind->addItems({tr("One column (money out negative)"), tr("A credit and a debit column")});
    m_amountColumn = column("AmountColumnBox", tr("Amount column"));
    m_creditColumn = column("CreditColumnBox", tr("Credit column"));
    m_debitColumn = column("DebitColumnBox", tr("Debit column"));
    m_payerColumn = column("PayerColumnBox", tr("Payer column"));
    m_descColumn = column("DescriptionColumnBox", tr("Description column"));
    m_refColumn = column("ReferenceColumnBox", tr("Reference column"));
    m_sample = named(new QLineEdit(sample, body), "SampleBox", tr("Sample statement"));
    QPushButton* chooseSample = button(tr("Choose..."), "ChooseSampleButton", body);
    m_preview = named(new QTableWidget(body), "PreviewGrid", tr("Preview"));
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->verticalHeader()->hide();
    m_preview->setMinimumSize(520, 200);

    auto* fields = new QFormLayout;
    // Each field gets a label whose mnemonic moves focus to that field through the buddy.
    const auto row = [&fields, body](const QString& caption, QWidget* box) {
        auto* label = new QLabel(caption, body);
        label->setBuddy(box);
        fields->addRow(label, box);
    };
    row(tr("Na&me:"), m_name);
    row(tr("De&limiter:"), m_delimiter);
    row(tr("Decimal m&ark:"), m_decimal);
    row(tr("&Encoding:"), m_encoding);
    row(tr("Date &format:"), m_dateFormat);
    row(tr("&Header lines:"), m_skipLines);
    row(tr("Da&te column:"), m_dateColumn);
    row(tr("Amo&unt in:"), m_amountKind);
    row(tr("Amount c&olumn:"), m_amountColumn);
    row(tr("C&redit column:"), m_creditColumn);
    row(tr("De&bit column:"), m_debitColumn);
    row(tr("&Payer column:"), m_payerColumn);
    row(tr("Descr&iption column:"), m_descColumn);
    row(tr("Refere&nce column:"), m_refColumn);

    auto* listLabel = new QLabel(tr("Mappin&gs:"), body);
    listLabel->setBuddy(m_list);
    auto* left = new QVBoxLayout;
    left->addWidget(listLabel);
    left->addWidget(m_list, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(fields, 1);
    auto* sampleLabel = new QLabel(tr("&Sample statement:"), body);
    sampleLabel->setBuddy(m_sample);
    auto* sampleRow = new QHBoxLayout;
    sampleRow->addWidget(sampleLabel);
    sampleRow->addWidget(m_sample, 1);
    sampleRow->addWidget(chooseSample);
    QPushButton* add = button(tr("Ne&w"), "NewButton", body);
    QPushButton* save = button(tr("Sa&ve"), "SaveButton", body);
    QPushButton* remove = button(tr("&Delete"), "DeleteButton", body);
    QPushButton* close = button(tr("&Close"), "CloseButton", body);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {add, save, remove, close}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(top);
    layout->addLayout(sampleRow);
    layout->addWidget(m_preview, 1);
    layout->addLayout(buttons);

    // Picking a mapping in the list shows it. This is ignored while reload fills the list, and for
    // the empty text the list reports when it is cleared or unselected. A name no longer found in
    // the store leaves the fields as they are.
    connect(m_list, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        if (m_showing || name.isEmpty())
            return;
        try {
            if (const std::optional<CsvMapping> m = FindCsvMapping(m_dm.store(), name)) {
                m_stored = m->Name;
                showMapping(*m);
            }
        } catch (const StoreError& e) {
            Messages().showError(e.message());
        }
    });
    // Changes that alter how the sample splits rerun the preview. The sample path reruns it only
    // when editing finishes, so typing each character does not reread the file.
    for (QComboBox* box : {m_delimiter, m_decimal, m_encoding})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { refreshPreview(); });
    connect(m_amountKind, &QComboBox::currentIndexChanged, this, [this] { amountKindChanged(); });
    connect(m_skipLines, &QSpinBox::valueChanged, this, [this] { refreshPreview(); });
    connect(m_sample, &QLineEdit::editingFinished, this, [this] { refreshPreview(); });
    connect(chooseSample, &QPushButton::clicked, this, [this] { ChooseSampleButtonClick(); });
    connect(add, &QPushButton::clicked, this, [this] { NewButtonClick(); });
    connect(save, &QPushButton::clicked, this, [this] { SaveButtonClick(); });
    connect(remove, &QPushButton::clicked, this, [this] { DeleteButtonClick(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // A change to the mappings table, made here or elsewhere, reloads the list and keeps the shown
    // mapping selected by its stored name.
    connect(&dm, &TDM::tablesChanged, this, [this](const QSet<QString>& tables) {
        if (TDM::touches(tables, {"bankmapping"}))
            reload(m_stored);
    });
    reload(selected);
    // No stored mapping matched `selected`, or none was given, so the form opens on an empty new
    // mapping.
    if (m_stored.isEmpty())
        NewButtonClick();
    resize(760, 640);
}

void TBankMappingForm::reload(const QString& selected)
{
    // Raised so that clearing and refilling the list, which changes its current text, does not
    // load a mapping through the list's signal.
    m_showing = true;
    m_list->clear();
    std::vector<CsvMapping> mappings;
    try {
        // With no books open the list stays empty. After a store error the message is shown and
        // the list also stays empty.
        if (m_dm.isOpen())
            mappings = CsvMappings(m_dm.store());
    } catch (const StoreError& e) {
        Messages().showError(e.message());
    }
    const CsvMapping* chosen = nullptr;
    for (const CsvMapping& m : mappings) {
        m_list->addItem(m.Name);
        // Names match case-insensitively, so `selected` is found whatever its case. `chosen`
        // points into the local vector and is used only while that vector exists.
        if (m.Name.compare(selected, Qt::CaseInsensitive) == 0) {
            m_list->setCurrentRow(m_list->count() - 1);
            chosen = &m;
        }
    }
    m_showing = false;
    // The fields keep what is typed into a new mapping; one deleted elsewhere becomes new.
    if (chosen) {
        m_stored = chosen->Name;
        showMapping(*chosen);
    } else
        m_stored.clear();
}

void TBankMappingForm::showMapping(const CsvMapping& m)
{
    m_showing = true;
    m_name->setText(m.Name);
    // A delimiter not in `delimiters` gives indexOf -1, which max turns into 0, a comma. In the
    // same way, an encoding the box does not offer falls back to the box's first encoding.
    m_delimiter->setCurrentIndex(std::max(0, int(delimiters.indexOf(m.Delimiter))));
    m_decimal->setCurrentIndex(m.DecimalComma ? 1 : 0);
    m_encoding->setCurrentIndex(std::max(0, m_encoding->findText(m.Encoding)));
    m_dateFormat->setText(m.DateFormat);
    m_skipLines->setValue(m.SkipLines);
    // The box shows two columns only when no amount column is set but a credit or debit column is.
    // For example, Amount 0, Credit 4 and Debit 5 give index 1, while a new mapping, with every
    // column 0, gives one column.
    m_amountKind->setCurrentIndex(m.AmountColumn == 0 && (m.CreditColumn > 0 || m.DebitColumn > 0) ? 1 : 0);
    m_dateColumn->setValue(m.DateColumn);
    m_amountColumn->setValue(m.AmountColumn);
    m_creditColumn->setValue(m.CreditColumn);
    m_debitColumn->setValue(m.DebitColumn);
    m_payerColumn->setValue(m.PayerColumn);
    m_descColumn->setValue(m.DescColumn);
    m_refColumn->setValue(m.RefColumn);
    // Lowered before amountKindChanged, so its refreshPreview runs once with every field set,
    // rather than once per field.
    m_showing = false;
    amountKindChanged();
}

// Reads the fields as a mapping to save or preview; this method checks none of them.
CsvMapping TBankMappingForm::typed() const
{
    CsvMapping m;
    m.Name = m_name->text();
    m.Delimiter = delimiters.at(std::max(0, m_delimiter->currentIndex()));
    m.DecimalComma = m_decimal->currentIndex() == 1;
    m.Encoding = m_encoding->currentText();
    m.DateFormat = m_dateFormat->text().trimmed();
    m.SkipLines = m_skipLines->value();
    m.DateColumn = m_dateColumn->value();
    // Only the columns of the chosen kind are kept. One column sets Credit and Debit to 0, and two
    // columns set Amount to 0, whatever the disabled boxes still hold.
    const bool twoColumns = m_amountKind->currentIndex() == 1;
    m.AmountColumn = twoColumns ? 0 : m_amountColumn->value();
    m.CreditColumn = twoColumns ? m_creditColumn->value() : 0;
    m.DebitColumn = twoColumns ? m_debitColumn->value() : 0;
    m.PayerColumn = m_payerColumn->value();
    m.DescColumn = m_descColumn->value();
    m.RefColumn = m_refColumn->value();
    return m;
}

// Enables only the boxes of the chosen amount kind, then previews with the new setting.
void TBankMappingForm::amountKindChanged()
{
    const bool twoColumns = m_amountKind->currentIndex() == 1;
    m_amountColumn->setEnabled(!twoColumns);
    m_creditColumn->setEnabled(twoColumns);
    m_debitColumn->setEnabled(twoColumns);
    refreshPreview();
}

void TBankMappingForm::refreshPreview()
{
    // Skipped while showMapping sets the fields; it previews once at the end, through
    // amountKindChanged.
    if (m_showing)
        return;
    const CsvMapping m = typed();
    std::vector<CsvRecord> records;
    const QString path = m_sample->text().trimmed();
    // An empty path, a path that is not a file, or a file the preview refuses leaves no records,
    // and the grid is cleared. A refusal's message is put on the grid's tooltip.
    if (!path.isEmpty() && QFileInfo(path).isFile())
        try {
            records = Books::PreviewCsvFile(path, m, PreviewLines);
        } catch (const Refusal& r) {
            m_preview->setToolTip(r.message());
        }
    // The grid is as wide as the widest record, because lines may hold different numbers of
    // fields.
    qsizetype columns = 0;
    for (const CsvRecord& r : records)
        columns = std::max(columns, r.fields.size());
    m_preview->clear();
    m_preview->setRowCount(int(records.size()));
    m_preview->setColumnCount(int(columns));
    // Each column says what the mapping reads there.
    const std::pair<int, QString> roles[] = {{m.DateColumn, tr("Date")},     {m.AmountColumn, tr("Amount")},
                                             {m.CreditColumn, tr("Credit")}, {m.DebitColumn, tr("Debit")},
                                             {m.PayerColumn, tr("Payer")},   {m.DescColumn, tr("Description")},
                                             {m.RefColumn, tr("Reference")}};
    // Captions are 1-based like the mapping's columns and name each role read there. With Date 1
    // and Amount 3 the captions are "1 Date", "2" and "3 Amount". A column given two roles lists
    // both.
    for (int c = 0; c < int(columns); ++c) {
        QString caption = QString::number(c + 1);
        for (const auto& [column, role] : roles)
            if (column == c + 1)
                caption += ' ' + role;
        m_preview->setHorizontalHeaderItem(c, new QTableWidgetItem(caption));
    }
    for (int r = 0; r < int(records.size()); ++r) {
        const bool header = records[size_t(r)].line <= m.SkipLines;
        for (int c = 0; c < int(records[size_t(r)].fields.size()); ++c) {
            auto* item = new QTableWidgetItem(records[size_t(r)].fields.at(c));
            if (header)
                item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
            m_preview->setItem(r, c, item);
        }
    }
    m_preview->resizeColumnsToContents();
}

// Starts a new mapping: clears m_stored so that Save adds rather than changes, unselects the list
// and shows an empty mapping.
void TBankMappingForm::NewButtonClick()
{
    m_stored.clear();
    m_list->setCurrentRow(-1);
    showMapping(CsvMapping{});
    m_name->setFocus();
}

// With no stored name the fields are added as a new mapping; otherwise the stored mapping is
// changed under its old name, so a rename also goes through here. On success the list reloads and
// selects the saved mapping by its trimmed name; on failure focus returns to the name.
void TBankMappingForm::SaveButtonClick()
{
    const CsvMapping m = typed();
    const QString stored = m_stored;
    if (Perform(m_dm, [&](Store& store) {
            if (stored.isEmpty())
                Books::AddCsvMapping(store, m);
            else
                Books::ChangeCsvMapping(store, stored, m);
        }).done())
        reload(m.Name.trimmed());
    else
        m_name->setFocus();
}

void TBankMappingForm::DeleteButtonClick()
{
    // A new mapping has nothing to delete; a stored one is deleted only if the user answers Yes.
    if (m_stored.isEmpty()
        || ShowMsgDlg(tr("Delete the mapping %1?").arg(m_stored), MsgKind::Confirmation, MsgButtons::YesNo) != mrYes)
        return;
    const QString name = m_stored;
    // After the removal no mapping is chosen, so the fields are emptied for a new mapping.
    if (Perform(m_dm, [&](Store& store) { Books::RemoveCsvMapping(store, name); }).done()) {
        reload({});
        NewButtonClick();
    }
}

void TBankMappingForm::ChooseSampleButtonClick()
{
    // The dialog opens in the folder of the current sample. Cancelling gives an empty name and
    // changes nothing.
    const QString file = Messages().openFileName(tr("Sample statement"), QFileInfo(m_sample->text()).path(),
                                                 tr("CSV statements (*.csv);;All files (*)"));
    if (file.isEmpty())
        return;
    // setText does not raise editingFinished, so the preview is rerun here.
    m_sample->setText(file);
    refreshPreview();
}
