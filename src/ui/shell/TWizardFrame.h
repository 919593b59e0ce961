#pragma once
#include "TForm.h"
#include "TRoleButton.h"

class QButtonGroup;
class QFormLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QRadioButton;
class QStackedWidget;
class QVBoxLayout;

// The frame of every wizard: a side picture, pages shown one at a time, and
// the buttons "&Help", "&Back", "&Next" and "&Cancel" (object names
// HelpButton, BackButton, NextButton, CancelButton). Back is hidden on the
// first page; Next can be renamed "&Finish" and back. Next and Back take one
// click as one step: a double click moves one page (see TRoleButton).
//
// A wizard adds its pages and overrides the button handlers it needs. The
// defaults walk the pages in order, finish on the last and cancel by closing:
//
//     TPayWizard::TPayWizard(TDM& dm, QWidget* parent)
//         : TWizardFrame("Payments Entry Wizard", parent), m_dm(dm)
//     {
//         setSidePicture("payentry.png");
//         setHelpTopic(31, HelpMissing::Say);
//         QWidget* tenant = makePage("tenant", "Enter the tenant's ID");
//         pageLayout(tenant)->addWidget(m_tenantBox = new QComboBox);
//         ...
//     }
//     void TPayWizard::NextButtonClick()
//     {
//         if (currentIndex() == 0 && !checkTenant())   // a refusal stays on the page
//             return;
//         TWizardFrame::NextButtonClick();
//     }
class TWizardFrame : public TForm
{
    Q_OBJECT
public:
    enum Option { NoCancel = 0x1, NoHelp = 0x2, NoCloseButton = 0x4 };
    Q_DECLARE_FLAGS(Options, Option)
    // What "&Help" does when no help is available.
    enum class HelpMissing { Silent, Say };

    explicit TWizardFrame(const QString& title, QWidget* parent = nullptr, Options options = {});

    // A page with a bold heading and an explanation under it (an empty
    // heading: a page that opens with its explanation); the wizard adds its
    // fields to pageLayout(page). Pages are shown in the order made.
    QWidget* makePage(const QString& name, const QString& heading, const QString& text = {});
    // Such a page, not added to any wizard (a window of pages of its own uses it too).
    static QWidget* headedPage(const QString& name, const QString& heading, const QString& text, QWidget* parent);
    // Adds a page built elsewhere; returns its index.
    int addPage(QWidget* page);
    static QVBoxLayout* pageLayout(QWidget* page);
    // A form of captions and boxes under the page's text.
    static QFormLayout* addForm(QWidget* page);
    // One choice of a group of radio buttons, under the page's text.
    static QRadioButton* addChoice(const QString& text, const QString& name, QButtonGroup* group, QWidget* page);
    // The question of a last step whether to go round again: its label
    // (QuestionLabel), "Yes" (YesChoice, chosen) and "No" (NoChoice). No
    // renames Next to "&Finish", Yes back to "&Next".
    struct AgainQuestion
    {
        QLabel* question;
        QRadioButton* yes;
        QRadioButton* no;
    };
    AgainQuestion addAgainQuestion(QWidget* page, const QString& question = {});

    int pageCount() const;
    int currentIndex() const;
    QWidget* currentPage() const;
    QWidget* page(int index) const;
    // Shows a page; Back is hidden on the first page and shown on the others.
    void showPage(int index);
    void showPage(QWidget* page);

    void setBackVisible(bool visible);
    // Renames Next to "&Finish" (true) or back to "&Next".
    void setFinish(bool finish);
    bool isFinish() const;

    void setHelpTopic(int topic, HelpMissing missing = HelpMissing::Silent);
    int helpTopic() const { return m_helpTopic; }
    // A picture from resources/images; the place stays empty when it is missing.
    void setSidePicture(const QString& name);

    // Choice buttons of one group, one under another on `page`, the first one
    // chosen: each {caption, object name}. Returns them in order.
    static QList<QRadioButton*> addChoices(QWidget* page, const QList<std::pair<QString, QString>>& choices);

    TRoleButton* NextButton() const { return m_next; }
    TRoleButton* BackButton() const { return m_back; }
    QPushButton* CancelButton() const { return m_cancel; }
    QPushButton* HelpButton() const { return m_help; }

protected:
    // Next: the next page; on the last page (or when renamed Finish), accept.
    virtual void NextButtonClick();
    // Back: the previous page.
    virtual void BackButtonClick();
    // Cancel and the close button: reject (a wizard abandons its entry in reject()).
    virtual void CancelButtonClick();
    // Help: the help topic; see setHelpTopic.
    virtual void HelpButtonClick();
    void showEvent(QShowEvent* event) override;

private:
    void keepButtonsLast();

    QLabel* m_picture;
    QStackedWidget* m_pages;
    QPushButton* m_help;
    TRoleButton* m_back;
    TRoleButton* m_next;
    QPushButton* m_cancel;
    int m_helpTopic = 0;
    HelpMissing m_helpMissing = HelpMissing::Silent;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TWizardFrame::Options)
