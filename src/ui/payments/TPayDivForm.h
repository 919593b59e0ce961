#pragma once
#include "ledger/payments/PaymentDivision.h"
#include "ui/shell/TForm.h"

class QLabel;
class QPushButton;
class QTableView;
class TPayDivModel;

// "Payments Division": the review of a payment's division before it is
// posted. The grid shows every open item of the tenant and what the payment
// gives it; the user may tick "Remove Late Fee" per item. "&OK" and the
// close button both end the review: the division is posted either way.
class TPayDivForm : public TForm
{
    Q_OBJECT
public:
    TPayDivForm(PaymentDivision division, QWidget* parent = nullptr);

    // The division as reviewed.
    const PaymentDivision& division() const;
    TPayDivModel* model() const { return m_model; }
    QTableView* grid() const { return m_grid; }

private:
    void showSums();

    TPayDivModel* m_model;
    QTableView* m_grid;
    QLabel* m_sums;
    QPushButton* m_post;
    QPushButton* m_back;
};
