/*
 * Builds one reusable modal message dialog with a picture, wrapped text and two buttons. setup
 * sets the text, title, captions, icons, default button and focus, and records the button set that
 * the click handlers turn into a result code. execute runs setup and then exec. Escape clicks the
 * right button, and a close through reject answers mrCancel.
 */
#include "TMsgDlg.h"

#include "Look.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// The empty button set leaves the title strip without any buttons.
TMsgDlg::TMsgDlg(QWidget* parent) : TForm(titleOf(MsgKind::Information), parent, {})
{
    setObjectName("MsgDlg");
    setModal(true);
    setMinimumWidth(340);

    auto* picture = new QLabel(body());
    picture->setObjectName("MsgPicture");
    picture->setPixmap(Picture("information.png"));
    picture->setFixedSize(40, 40);
    picture->setAlignment(Qt::AlignCenter);

    m_text = new QLabel(body());
    m_text->setObjectName("MsgText");
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setMinimumWidth(240);

    m_left = new QPushButton(body());
    m_left->setObjectName("LeftButton");
    m_right = new QPushButton(body());
    m_right->setObjectName("RightButton");

    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addWidget(m_text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_left);
    buttons->addWidget(m_right);
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(12, 12, 12, 10);
    layout->setSpacing(12);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    // The left button answers Yes for YesNo and OK otherwise; it is hidden when Ok is the only
    // choice.
    connect(m_left, &QPushButton::clicked, this, [this] { done(m_buttons == MsgButtons::YesNo ? mrYes : mrOk); });
    connect(m_right, &QPushButton::clicked, this, [this] {
        // The right button answers No for YesNo, Cancel for OkCancel, and OK when it is the only
        // button.
        done(m_buttons == MsgButtons::YesNo ? mrNo : m_buttons == MsgButtons::OkCancel ? mrCancel : mrOk);
    });
}

QString TMsgDlg::titleOf(MsgKind kind)
{
    return kind == MsgKind::Confirmation ? tr("Confirmation") : tr("Information");
}

void TMsgDlg::setup(const QString& text, MsgKind kind, MsgButtons buttons, MsgDefault answer)
{
    m_buttons = buttons;
    m_text->setText(text);
    setWindowTitle(titleOf(kind));

    QStyle* s = style();
    switch (buttons) {
    case MsgButtons::YesNo:
        m_left->setText(tr("&Yes"));
        m_left->setIcon(s->standardIcon(QStyle::SP_DialogYesButton));
        m_right->setText(tr("&No"));
        m_right->setIcon(s->standardIcon(QStyle::SP_DialogNoButton));
        break;
    case MsgButtons::OkCancel:
        m_left->setText(tr("OK"));
        m_left->setIcon(s->standardIcon(QStyle::SP_DialogOkButton));
        m_right->setText(tr("Cancel"));
        m_right->setIcon(s->standardIcon(QStyle::SP_DialogCancelButton));
        break;
    case MsgButtons::Ok:
        m_right->setText(tr("OK"));
        m_right->setIcon(s->standardIcon(QStyle::SP_DialogOkButton));
        // With Ok alone, the left button keeps its earlier captions but is hidden below.
        break;
    }
    const bool twoButtons = buttons != MsgButtons::Ok;
    m_left->setVisible(twoButtons);
    // Enter presses the default answer's button; with only one button shown, that one.
    QPushButton* chosen = twoButtons && answer == MsgDefault::Yes ? m_left : m_right;
    m_left->setDefault(chosen == m_left);
    m_right->setDefault(chosen == m_right);
    chosen->setFocus();
    adjustSize();
}

int TMsgDlg::execute(const QString& text, MsgKind kind, MsgButtons buttons, MsgDefault answer)
{
    setup(text, kind, buttons, answer);
    return exec();
}

void TMsgDlg::reject()
{
    // Every close that goes through reject, a close by the window system included, answers
    // mrCancel, even for a YesNo question.
    done(mrCancel);
}

void TMsgDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Clicking the right button makes Escape answer No, Cancel or OK by the button set, not
        // always Cancel.
        m_right->click();
        return;
    }
    TForm::keyPressEvent(event);
}
