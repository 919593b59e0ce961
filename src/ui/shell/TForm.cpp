/*
 * Builds the shared frame at construction and moves the focus into the body each time the form is
 * shown.
 */
#include "TForm.h"

TForm::TForm(const QString& title, QWidget* parent, TTitleStrip::Buttons buttons) : QDialog(parent)
{
    setWindowTitle(title);
    m_frame = TFrame::apply(this, buttons);
}

void TForm::showEvent(QShowEvent* event)
{
    m_frame.focusBody();
    QDialog::showEvent(event);
}
