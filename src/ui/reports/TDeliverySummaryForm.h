#pragma once
#include "ui/shell/TForm.h"

class QPlainTextEdit;

// "Delivery Summary": how a delivery to all tenants went, one line per
// tenant grouped by result (DeliverySummary::text), in a list that scrolls
// and that "Save as text" writes to a file.
class TDeliverySummaryForm : public TForm
{
    Q_OBJECT
public:
    TDeliverySummaryForm(const QString& summary, QWidget* parent = nullptr);

    QString text() const;
    // Asks for a file through the message service and writes the list to it.
    void SaveButtonClick();

private:
    QPlainTextEdit* m_text;
};
