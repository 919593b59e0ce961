#pragma once
#include "TForm.h"

class QLabel;

// The "please wait" box shown during slow work: no answer buttons, never
// modal. Its close button (and closing it from code) only hides it.
class TMsgBox : public TForm
{
    Q_OBJECT
public:
    explicit TMsgBox(QWidget* parent = nullptr);

    // Shows the box (or replaces its title and text while it is up) and
    // paints it at once, so it is seen while the caller goes on working.
    void showText(const QString& title, const QString& text);
    QString text() const;

private:
    QLabel* m_text;
};
