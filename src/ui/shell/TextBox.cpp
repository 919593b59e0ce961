#include "TextBox.h"

#include "MessageService.h"
#include "ledger/common/Refusal.h"
#include "store/Schema.h"

#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace {

class ColumnWidth : public QValidator
{
public:
    ColumnWidth(QLineEdit* box, int width, const QString& caption) :
        QValidator(box), m_box(box), m_width(width), m_caption(caption), m_held(int(box->text().size()))
    {
        // The text the box holds before a change (the box shows the changed
        // text already while the change is checked).
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { m_held = int(text.size()); });
    }

    State validate(QString& input, int&) const override
    {
        if (input.size() <= m_width || input.size() < m_held)
            return Acceptable;
        // More than one character at once into the box being typed in is a
        // paste (or a drop): say why it was not taken, once the box has put
        // its text back. The program's own setText is checked here too, unasked.
        if (input.size() - m_held > 1 && m_box->window()->focusWidget() == m_box) {
            const QString message = RefusalText::tooLong(m_caption, m_width);
            QMetaObject::invokeMethod(
                m_box,
                [box = QPointer<QLineEdit>(m_box), message] {
                    ShowMsgDlg(message, MsgKind::Information, MsgButtons::Ok);
                    if (box)
                        box->setFocus();
                },
                Qt::QueuedConnection);
        }
        return Invalid;
    }

private:
    QLineEdit* m_box;
    int m_width;
    QString m_caption;
    int m_held;
};

} // namespace

QLineEdit* MakeTextBox(const QString& name, const QString& caption, int width, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(caption);
    box->setFixedWidth(width);
    return box;
}

void LimitToColumn(QLineEdit* box, const QString& table, const QString& column, const QString& caption)
{
    const int width = Schema::width(table, column);
    if (width > 0)
        box->setValidator(new ColumnWidth(box, width, caption));
}
