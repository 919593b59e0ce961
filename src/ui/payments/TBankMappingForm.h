#pragma once
#include "ledger/bank/CsvMapping.h"
#include "ui/shell/TForm.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TDM;

// "CSV Mappings": how each bank lays out its CSV statements. The list holds
// the stored mappings (and follows the books); the fields show the chosen
// one, "&New" empties them for another, "&Save" stores the fields (the
// checks of `import mapping add` and `edit`), "De&lete" deletes the chosen
// one after asking. A sample statement shows its first lines as the fields
// split them, the header lines greyed and each column captioned with what
// the mapping reads there, so a mapping can be made by looking.
class TBankMappingForm : public TForm
{
    Q_OBJECT
public:
    // `selected`: the mapping to show first; `sample`: a statement to preview.
    TBankMappingForm(TDM& dm, const QString& selected, const QString& sample, QWidget* parent = nullptr);

    // The mapping shown last (empty for a new one not stored).
    const QString& mappingName() const { return m_stored; }
    QTableWidget* preview() const { return m_preview; }

    void NewButtonClick();
    void SaveButtonClick();
    void DeleteButtonClick();
    void ChooseSampleButtonClick();

private:
    void reload(const QString& selected);
    void showMapping(const CsvMapping& mapping);
    CsvMapping typed() const;
    void refreshPreview();
    void amountKindChanged();

    TDM& m_dm;
    QString m_stored; // the name of the mapping the fields show, as stored; empty for a new one
    QListWidget* m_list;
    QLineEdit* m_name;
    QComboBox* m_delimiter;
    QComboBox* m_decimal;
    QComboBox* m_encoding;
    QLineEdit* m_dateFormat;
    QSpinBox* m_skipLines;
    QComboBox* m_amountKind;
    QSpinBox* m_dateColumn;
    QSpinBox* m_amountColumn;
    QSpinBox* m_creditColumn;
    QSpinBox* m_debitColumn;
    QSpinBox* m_payerColumn;
    QSpinBox* m_descColumn;
    QSpinBox* m_refColumn;
    QLineEdit* m_sample;
    QTableWidget* m_preview;
    bool m_showing = false;
};
