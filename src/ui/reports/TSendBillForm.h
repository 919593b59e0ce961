#pragma once
#include "app/actions/DeliveryActions.h"
#include "ui/shell/TWizardFrame.h"

#include <memory>

class QRadioButton;
class TDM;
class TTenantLookup;

// "Send/Print Bills": delivers tenants' bills by e-mail or on the printer,
// to one tenant chosen from a list or to all tenants in one go. Pages: kind
// (e-mail or print), whom (a list or all), tenant (the list), again (another
// delivery, or Finish).
class TSendBillForm : public TWizardFrame
{
    Q_OBJECT
public:
    explicit TSendBillForm(TDM& dm, QWidget* parent = nullptr);
    // A delivery by mail under way is cancelled.
    ~TSendBillForm() override;

    QWidget* kindPage() const { return m_kind; }
    QWidget* whomPage() const { return m_whom; }
    QWidget* tenantPage() const { return m_tenant; }
    QWidget* againPage() const { return m_again; }

    // The outcome of the last delivery to all tenants (or to one).
    const DeliverySummary& lastSummary() const { return m_summary; }

signals:
    // A delivery ran and its outcome was told (by mail: once the last
    // message went or failed).
    void deliveryFinished();

protected:
    void NextButtonClick() override;
    void BackButtonClick() override;

private:
    DeliveryKind kind() const;
    // Delivers to `tenantId`, or to all tenants when it is empty, and tells
    // how it went; by mail the window waits for the delivery's end. Then goes
    // on to the last page after a delivery to all that ran (whatever failed
    // in it), or the one tenant's bill delivered.
    void Deliver(const QString& tenantId);
    void delivered(const QString& tenantId);
    bool deliveryWent(const QString& tenantId);
    void showAgain();

    struct Mailing;
    std::unique_ptr<Mailing> m_mailing;

    TDM& m_dm;
    QWidget* m_kind;
    QWidget* m_whom;
    QWidget* m_tenant;
    QWidget* m_again;
    QRadioButton* m_email;
    QRadioButton* m_print;
    QRadioButton* m_fromList;
    QRadioButton* m_allTenants;
    TTenantLookup* m_tenantBox;
    QRadioButton* m_yes;
    QRadioButton* m_no;
    DeliverySummary m_summary;
};
