#pragma once
#include "TFrame.h"

#include <QDialog>

// The base of every window but the main one: a borderless dialog in the
// shared frame. Run it modally (exec) or show it; it is centred on its
// parent, or on the screen without one. Lay the content into body():
//
//     TBillIssuerForm::TBillIssuerForm(TDM& dm, QWidget* parent)
//         : TForm("Bill Issuer", parent)
//     {
//         auto* grid = new QGridLayout(body());
//         ...
//     }
class TForm : public QDialog
{
    Q_OBJECT
public:
    explicit TForm(const QString& title, QWidget* parent = nullptr,
                   TTitleStrip::Buttons buttons = TTitleStrip::CloseButton);

    QFrame* body() const { return m_frame.body; }
    TTitleStrip* titleStrip() const { return m_frame.strip; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    TFrame m_frame;
};
