#pragma once
#include "MessageService.h"
#include "TForm.h"

class QLabel;
class QPushButton;

// The program's own modal message dialog. Two buttons at the bottom right:
// Yes (OK) at the left, No (Cancel) at the right, which answers Escape.
// Enter gives the question's default answer, the right button unless the
// caller says Yes; a notice has only its OK. There is no close button;
// closing it any other way answers Cancel.
class TMsgDlg : public TForm
{
    Q_OBJECT
public:
    explicit TMsgDlg(QWidget* parent = nullptr);

    // Sets text, title and buttons, shows the dialog modally, returns the answer.
    int execute(const QString& text, MsgKind kind, MsgButtons buttons, MsgDefault answer = MsgDefault::Safe);
    // The same set-up without showing (execute does it first).
    void setup(const QString& text, MsgKind kind, MsgButtons buttons, MsgDefault answer = MsgDefault::Safe);

    static QString titleOf(MsgKind kind);

    QPushButton* leftButton() const { return m_left; }
    QPushButton* rightButton() const { return m_right; }

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_text;
    QPushButton* m_left;
    QPushButton* m_right;
    MsgButtons m_buttons = MsgButtons::Ok;
};
