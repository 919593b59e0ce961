#pragma once
#include "app/ReferralContact.h"
#include "ui/shell/TWizardFrame.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTimeEdit;
class TDM;

// "Contact to Referral Service": asks the tenant-referral service for
// tenants (a fixed request with the landlord's details) or sends it a
// message of the landlord's own, by e-mail through the landlord's server.
// Pages: ch1 (the choice), rq1 to rq3 (the request: contact, member number
// and mailbox, note), rq4 (sent), sn1 (the message).
class TContactRSForm : public TWizardFrame
{
    Q_OBJECT
public:
    explicit TContactRSForm(TDM& dm, QWidget* parent = nullptr);

    QWidget* ch1() const { return m_ch1; }
    QWidget* rq1() const { return m_rq1; }
    QWidget* rq2() const { return m_rq2; }
    QWidget* rq3() const { return m_rq3; }
    QWidget* rq4() const { return m_rq4; }
    QWidget* sn1() const { return m_sn1; }
    QString sentText() const;

signals:
    // A message went or failed (and the failure was shown).
    void sendFinished();

protected:
    void NextButtonClick() override;
    void BackButtonClick() override;

private:
    ReferralOwner owner();
    // Starts sending; once it went the window shows `sentText`.
    void send(const MailMessage& message, const QString& connectFailed, const QString& sentText);
    void showSent(const QString& text);

    TDM& m_dm;
    QWidget* m_ch1;
    QWidget* m_rq1;
    QWidget* m_rq2;
    QWidget* m_rq3;
    QWidget* m_rq4;
    QWidget* m_sn1;
    QRadioButton* m_request;
    QRadioButton* m_message;
    QLineEdit* m_phone;
    QTimeEdit* m_timeFrom;
    QTimeEdit* m_timeTo;
    QCheckBox* m_anytime;
    QLineEdit* m_memberId;
    QLineEdit* m_mailbox;
    QPlainTextEdit* m_note;
    QLabel* m_sent;
    QLineEdit* m_from;
    QLineEdit* m_to;
    QLineEdit* m_subject;
    QPlainTextEdit* m_body;
};
