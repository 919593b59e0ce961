/*
 * Builds a window's frame from nested layouts. A margin-free outer layout holds the panel, whose
 * 2-pixel inner margin surrounds the title strip and the stretching body beneath it.
 */
#include "TFrame.h"

#include <QFrame>
#include <QVBoxLayout>

TFrame TFrame::apply(QWidget* window, TTitleStrip::Buttons buttons)
{
    window->setWindowFlag(Qt::FramelessWindowHint, true);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* panel = new QFrame(window);
    panel->setObjectName("FramePanel");
    outer->addWidget(panel);
    auto* inner = new QVBoxLayout(panel);
    inner->setContentsMargins(2, 2, 2, 2);
    inner->setSpacing(0);

    TFrame frame;
    frame.strip = new TTitleStrip(window, buttons);
    inner->addWidget(frame.strip);
    frame.body = new QFrame(panel);
    frame.body->setObjectName("FrameBody");
    inner->addWidget(frame.body, 1);
    return frame;
}

void TFrame::focusBody() const
{
    QWidget* window = body->window();
    QWidget* focus = window->focusWidget();
    // If the focus is already somewhere outside the strip, it stays there; only no focus, or focus
    // on a strip button, is moved.
    if (focus && !strip->isAncestorOf(focus))
        return;
    // Walks the focus chain once round from the body and takes the first enabled, visible,
    // tab-focusable widget inside it. If there is none, the focus stays put.
    for (QWidget* w = body->nextInFocusChain(); w != body; w = w->nextInFocusChain()) {
        if (body->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
