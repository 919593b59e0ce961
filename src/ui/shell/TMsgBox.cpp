/*
 * Shows a fixed-size, always-on-top, non-modal box with one centred plain-text message. It is
 * painted at once, so it stays visible during work that blocks the event loop.
 */
#include "TMsgBox.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

TMsgBox::TMsgBox(QWidget* parent) : TForm(tr("Information"), parent)
{
    setObjectName("MsgBox");
    setModal(false);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setFixedSize(300, 110);
    m_text = new QLabel(body());
    m_text->setObjectName("MsgText");
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(12, 8, 12, 8);
    layout->addWidget(m_text);
}

void TMsgBox::showText(const QString& title, const QString& text)
{
    setWindowTitle(title);
    m_text->setText(text);
    show();
    raise();
    // repaint paints now instead of queueing an update, and the event pass below skips user input,
    // so no click can start another action meanwhile.
    repaint();
    // Let the window system map and paint it before the caller's work goes on.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString TMsgBox::text() const
{
    return m_text->text();
}
