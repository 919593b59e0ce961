/*
 * Runs the referral-service wizard, whose ch1 branches into a tenant request (rq1 contact and
 * reach times, rq2 member ID and mailbox, rq3 note) or a plain message (sn1); either ends on rq4
 * once sent. NextButtonClick checks each page's entries, fills the next page from stored values
 * and renames Next to Send on the page that sends, and BackButtonClick walks the pages back. send
 * reads the mail settings from the store and hands the message to SendMailMessage; its callback
 * moves to rq4 only when the mail went and emits sendFinished either way. The owner's details are
 * read from the store again each time they are needed.
 */
#include "TContactRSForm.h"

#include "app/TDM.h"
#include "app/actions/MailSettingsActions.h"
#include "ledger/common/Refusal.h"
#include "ledger/settings/MailSettings.h"
#include "mail/MailSender.h"
#include "ui/shell/Look.h"
#include "ui/shell/MailWait.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/Operation.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

namespace {

// A box of the window, found by its name and read out by what it holds.
template <class Box> Box* box(const QString& name, const QString& what, QWidget* parent)
{
    auto* edit = new Box(parent);
    edit->setObjectName(name);
    edit->setAccessibleName(what);
    return edit;
}

QLineEdit* lineEdit(const QString& name, const QString& what, QWidget* parent)
{
    return box<QLineEdit>(name, what, parent);
}

QPlainTextEdit* textEdit(const QString& name, const QString& what, QWidget* parent)
{
    auto* edit = box<QPlainTextEdit>(name, what, parent);
    // Tab moves the focus instead of typing a tab, so the keyboard can leave the note and message
    // boxes.
    edit->setTabChangesFocus(true);
    return edit;
}

// A time box that can also show no time: its lowest value, shown empty.
QTimeEdit* timeEdit(const QString& name, const QString& what, QWidget* parent)
{
    auto* edit = box<QTimeEdit>(name, what, parent);
    edit->setDisplayFormat("h:mm AP");
    edit->setMinimumTime(QTime(0, 0));
    // Midnight, the lowest value, shows blank and stands for "no time".
    edit->setSpecialValueText(" ");
    edit->setTime(edit->minimumTime());
    return edit;
}

bool showsTime(const QTimeEdit* edit)
{
    // True for any time but midnight, for example 9:00 AM.
    return edit->time() != edit->minimumTime();
}

} // namespace

TContactRSForm::TContactRSForm(TDM& dm, QWidget* parent) :
    TWizardFrame(tr("Contact to Referral Service"), parent), m_dm(dm)
{
    setObjectName("ContactRSForm");
    setSidePicture("side.png");
    setHelpTopic(0); // the contents

    m_ch1 = makePage("ch1", tr("What would you like to do?"));
    const auto choices = addChoices(m_ch1,
                                    {{tr("Request Tenant"), "RequestChoice"}, {tr("Send Message"), "MessageChoice"}});
    m_request = choices[0];
    m_message = choices[1];
    pageLayout(m_ch1)->addStretch(1);

    m_rq1 = makePage("rq1", tr("Your Contact Information "));
    m_phone = lineEdit("PhoneEdit", tr("Phone Number"), m_rq1);
    m_phone->setMaxLength(30);
    m_timeFrom = timeEdit("TimeFrom", tr("Reached from"), m_rq1);
    m_timeTo = timeEdit("TimeTo", tr("Reached until"), m_rq1);
    m_anytime = new QCheckBox(tr("Anytime"), m_rq1);
    m_anytime->setObjectName("AnytimeCheck");
    m_anytime->setAccessibleName(tr("Anytime"));
    auto* times = new QHBoxLayout;
    times->addWidget(m_timeFrom);
    times->addWidget(new QLabel("----->", m_rq1));
    times->addWidget(m_timeTo);
    times->addStretch(1);
    auto* contact = new QFormLayout;
    contact->addRow(tr("Phone Number"), m_phone);
    contact->addRow(tr("Time can be reached on :"), times);
    contact->addRow("", m_anytime);
    pageLayout(m_rq1)->addLayout(contact);
    pageLayout(m_rq1)->addStretch(1);

    m_rq2 = makePage("rq2", tr("Referral Service"));
    m_memberId = lineEdit("MemberIdEdit", tr("Referral Service Member ID"), m_rq2);
    m_mailbox = lineEdit("MailboxEdit", tr("Referral Service's Email"), m_rq2);
    auto* service = new QFormLayout;
    service->addRow(tr("Referral Service Member ID :"), m_memberId);
    service->addRow(tr("Referral Service's Email \""), m_mailbox);
    pageLayout(m_rq2)->addLayout(service);
    pageLayout(m_rq2)->addStretch(1);

    m_rq3 = makePage("rq3", tr("Press \"Send\" Button When Ready!"));
    m_note = textEdit("NoteEdit", tr("Your Note"), m_rq3);
    pageLayout(m_rq3)->addWidget(new QLabel(tr("Your Note :"), m_rq3));
    pageLayout(m_rq3)->addWidget(m_note, 1);

    // Starts with the request's sent text; showSent puts in the text of whichever send went.
    m_rq4 = makePage("rq4", ReferralText::RequestSent);
    m_sent = m_rq4->findChild<QLabel*>("PageHeading");
    auto* picture = new QLabel(m_rq4);
    picture->setObjectName("DonePicture");
    picture->setPixmap(Picture("done.png"));
    pageLayout(m_rq4)->addSpacing(10);
    pageLayout(m_rq4)->addWidget(picture, 0, Qt::AlignLeft);
    pageLayout(m_rq4)->addStretch(1);

    m_sn1 = makePage("sn1", tr("Your Message"));
    m_from = lineEdit("FromEdit", tr("From"), m_sn1);
    // The sender is always the address of the settings: shown, not changed here.
    m_from->setReadOnly(true);
    m_to = lineEdit("ToEdit", tr("To"), m_sn1);
    m_subject = lineEdit("SubjectEdit", tr("Subject"), m_sn1);
    m_body = textEdit("MessageEdit", tr("Message"), m_sn1);
    auto* message = new QFormLayout;
    message->addRow(tr("From"), m_from);
    message->addRow(tr("To"), m_to);
    message->addRow(tr("Subject"), m_subject);
    message->addRow(tr("Message"), m_body);
    pageLayout(m_sn1)->addLayout(message, 1);
    pageLayout(m_sn1)->addSpacing(6);

    // Each setTabOrder chains one pair, so the array's order, across both branches, is the tab
    // order.
    QWidget* order[] = {m_request,  m_message,    m_phone,      m_timeFrom,   m_timeTo,      m_anytime,
                        m_memberId, m_mailbox,    m_note,       m_from,       m_to,          m_subject,
                        m_body,     HelpButton(), BackButton(), NextButton(), CancelButton()};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    resize(600, 380);
    m_request->setFocus();
}

QString TContactRSForm::sentText() const
{
    return m_sent->text();
}

ReferralOwner TContactRSForm::owner()
{
    ReferralOwner found;
    // found keeps its default value unless the lambda assigns it.
    Perform(m_dm, [&](Store& store) { found = ReadReferralOwner(store); });
    return found;
}

void TContactRSForm::NextButtonClick()
{
    QWidget* page = currentPage();
    if (page == m_ch1) {
        if (m_request->isChecked()) {
            showPage(m_rq1);
            m_phone->setFocus();
        } else {
            // From and To are refilled on every pass through ch1; sn1 sends at once, hence Send.
            m_from->setText(owner().EmailAddress);
            m_to->setText(ReferralServiceMailbox());
            NextButton()->setText(tr("&Send"));
            showPage(m_sn1);
            m_subject->setFocus();
        }
    } else if (page == m_rq1) {
        try {
            // Only the phone text and whether the From box shows a time are checked; the end time
            // and Anytime are not.
            CheckReferralRequest(m_phone->text(), showsTime(m_timeFrom));
        } catch (const Refusal& e) {
            ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::YesNo); // the answer is not used
            return;
        }
        // Both boxes are reset to stored values each time rq1 is left forward, replacing what was
        // typed on rq2 before.
        m_mailbox->setText(ReferralServiceMailbox());
        m_memberId->setText(ReferralMemberNumber());
        showPage(m_rq2);
        m_memberId->setFocus();
    } else if (page == m_rq2) {
        // Added each time this page is left forward, after what the note holds.
        for (const QString& line : ReferralNoteLines(owner()))
            m_note->appendPlainText(line);
        // rq3 is the request's sending page.
        NextButton()->setText(tr("&Send"));
        showPage(m_rq3);
        m_note->setFocus();
    } else if (page == m_rq3) {
        // Built from the boxes' displayed texts and the Anytime tick; ReferralTimeLine decides
        // what counts.
        const QString time = ReferralTimeLine(m_anytime->isChecked(), m_timeFrom->text(), m_timeTo->text());
        send(ReferralRequest(owner(), m_mailbox->text(), m_memberId->text(), m_phone->text(), time,
                             m_note->toPlainText()),
             ReferralText::RequestConnectFailed, ReferralText::RequestSent);
    } else if (page == m_sn1) {
        try {
            CheckReferralMessage(m_subject->text(), m_body->toPlainText());
        } catch (const Refusal& e) {
            ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::Ok);
            return;
        }
        // To is editable, so the message goes to whatever address the box holds.
        send(ReferralMessage(owner(), m_to->text(), m_subject->text(), m_body->toPlainText()),
             ReferralText::MessageConnectFailed, ReferralText::MessageSent);
    } else if (page == m_rq4) {
        // Next on rq4, set to Finish by showSent, closes the window.
        accept();
    }
}

void TContactRSForm::BackButtonClick()
{
    QWidget* page = currentPage();
    // setFinish(false) runs when leaving sn1, rq1 and rq3; going back from rq2 does not call it.
    if (page == m_sn1 || page == m_rq1) {
        setFinish(false);
        showPage(m_ch1);
    } else if (page == m_rq2) {
        showPage(m_rq1);
    } else if (page == m_rq3) {
        setFinish(false);
        showPage(m_rq2);
    }
}

void TContactRSForm::send(const MailMessage& message, const QString& connectFailed, const QString& sentText)
{
    std::optional<MailSettings> settings;
    // When reading the settings does not complete, nothing is sent and the page stays.
    if (!Perform(m_dm, [&](Store& store) { settings = ReferralMailSettings(store); }).done())
        return;
    // A failure leaves the window on its page with everything entered, to send again.
    SendMailMessage(*settings, message, this, connectFailed, [this, sentText](const MailResult& result) {
        if (result.sent())
            showSent(sentText);
        // Emitted after every send, sent or failed, once its result arrives.
        emit sendFinished();
    });
}

void TContactRSForm::showSent(const QString& text)
{
    m_sent->setText(text);
    showPage(m_rq4);
    // Back is hidden on rq4 because the mail has already gone.
    setBackVisible(false);
    setFinish(true);
}
