/*
 * Provides the frame that wizards build on: a side picture, a stack of pages and a row of Help,
 * Back, Next and Cancel buttons. Pages come from makePage, and helpers add forms, radio choices
 * and the again question to a page's vertical layout. showPage switches pages and tells Next and
 * Back their role changed, so a double click cannot act on the new page. It also shows Back past
 * the first page and moves the visible buttons to the end of the Tab chain. Next becomes Finish by
 * caption, and NextButtonClick accepts on Finish or on the last page.
 */
#include "TWizardFrame.h"

#include "Help.h"
#include "Look.h"
#include "TRoleButton.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

// The title strip gets at most a close button, and only when NoCloseButton is not set.
TWizardFrame::TWizardFrame(const QString& title, QWidget* parent, Options options) :
    TForm(title, parent, options & NoCloseButton ? TTitleStrip::Buttons{} : TTitleStrip::CloseButton)
{
    setObjectName("WizardFrame");
    setModal(true);

    m_picture = new QLabel(body());
    m_picture->setObjectName("SidePicture");
    m_picture->setFixedWidth(150);
    // Side pictures are drawn tall; a shorter wizard shows their lower part.
    m_picture->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);

    m_pages = new QStackedWidget(body());
    m_pages->setObjectName("Pages");

    m_help = new QPushButton(tr("&Help"), body());
    m_help->setObjectName("HelpButton");
    m_back = new TRoleButton(tr("&Back"), body());
    m_back->setObjectName("BackButton");
    m_next = new TRoleButton(tr("&Next"), body());
    m_next->setObjectName("NextButton");
    // Being the default button, Next is what Enter presses.
    m_next->setDefault(true);
    m_cancel = new QPushButton(tr("&Cancel"), body());
    m_cancel->setObjectName("CancelButton");
    m_help->setVisible(!(options & NoHelp));
    m_cancel->setVisible(!(options & NoCancel));
    // Back starts hidden; showPage shows it from the second page on.
    m_back->hide();

    auto* rule = new QFrame(body());
    rule->setObjectName("WizardRule");
    rule->setFixedHeight(1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_help);
    buttons->addStretch(1);
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    buttons->addSpacing(8);
    buttons->addWidget(m_cancel);

    auto* right = new QVBoxLayout;
    right->setContentsMargins(14, 12, 12, 10);
    right->addWidget(m_pages, 1);
    right->addWidget(rule);
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_picture);
    layout->addLayout(right, 1);

    connect(m_next, &QPushButton::clicked, this, [this] { NextButtonClick(); });
    connect(m_back, &QPushButton::clicked, this, [this] { BackButtonClick(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
    connect(m_help, &QPushButton::clicked, this, [this] { HelpButtonClick(); });
    resize(560, 380);
}

QWidget* TWizardFrame::makePage(const QString& name, const QString& heading, const QString& text)
{
    QWidget* page = headedPage(name, heading, text, m_pages);
    addPage(page);
    return page;
}

QWidget* TWizardFrame::headedPage(const QString& name, const QString& heading, const QString& text, QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // A page that opens with a paragraph has no heading: the paragraph is body text.
    if (!heading.isEmpty()) {
        auto* title = new QLabel(heading, page);
        title->setObjectName("PageHeading");
        title->setWordWrap(true);
        layout->addWidget(title);
    }
    if (!text.isEmpty()) {
        auto* note = new QLabel(text, page);
        note->setObjectName("PageText");
        note->setWordWrap(true);
        layout->addWidget(note);
    }
    return page;
}

int TWizardFrame::addPage(QWidget* page)
{
    const int index = m_pages->addWidget(page);
    // The first page added is shown at once, so the stack never starts empty; later pages wait for
    // showPage.
    if (m_pages->count() == 1)
        showPage(0);
    return index;
}

QVBoxLayout* TWizardFrame::pageLayout(QWidget* page)
{
    // This returns null for a page whose layout is not a QVBoxLayout, which is why every helper
    // here expects pages made by headedPage.
    return qobject_cast<QVBoxLayout*>(page->layout());
}

QFormLayout* TWizardFrame::addForm(QWidget* page)
{
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Fields keep their size hint instead of stretching across the page.
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setHorizontalSpacing(10);
    form->setContentsMargins(0, 6, 0, 0);
    pageLayout(page)->addLayout(form);
    return form;
}

QRadioButton* TWizardFrame::addChoice(const QString& text, const QString& name, QButtonGroup* group, QWidget* page)
{
    auto* button = new QRadioButton(text, page);
    button->setObjectName(name);
    group->addButton(button);
    pageLayout(page)->addWidget(button);
    return button;
}

TWizardFrame::AgainQuestion TWizardFrame::addAgainQuestion(QWidget* page, const QString& question)
{
    auto* label = new QLabel(question, page);
    label->setObjectName("QuestionLabel");
    pageLayout(page)->addSpacing(10);
    pageLayout(page)->addWidget(label);
    auto* group = new QButtonGroup(page);
    QRadioButton* yes = addChoice(tr("Yes"), "YesChoice", group, page);
    QRadioButton* no = addChoice(tr("No"), "NoChoice", group, page);
    yes->setChecked(true);
    // toggled fires on both checking and unchecking, so No shows Finish and Yes brings Next back.
    connect(no, &QRadioButton::toggled, this, [this](bool finish) { setFinish(finish); });
    return {label, yes, no};
}

int TWizardFrame::pageCount() const
{
    return m_pages->count();
}

int TWizardFrame::currentIndex() const
{
    return m_pages->currentIndex();
}

QWidget* TWizardFrame::currentPage() const
{
    return m_pages->currentWidget();
}

QWidget* TWizardFrame::page(int index) const
{
    return m_pages->widget(index);
}

void TWizardFrame::showPage(int index)
{
    // Out-of-range indexes are ignored; for example, Back on page 0 asks for -1 and nothing
    // happens.
    if (index < 0 || index >= m_pages->count())
        return;
    // Showing the current page again leaves the double-click hold alone.
    if (index != m_pages->currentIndex()) {
        // Next and Back act on the new step from now on.
        m_next->roleChanged();
        m_back->roleChanged();
    }
    m_pages->setCurrentIndex(index);
    m_back->setVisible(index > 0);
    keepButtonsLast();
}

void TWizardFrame::keepButtonsLast()
{
    // Pages and their fields are made after the buttons; Tab goes through
    // the page first, then to the buttons below it. A hidden button is no Tab
    // stop and stays where it is: Qt does not move the first widget of a
    // window without a close button to the end of its chain.
    const std::initializer_list<QWidget*> buttons{m_help, m_back, m_next, m_cancel};
    // The window's previousInFocusChain is the last widget in its Tab chain. Walking back past
    // unfocusable widgets and the buttons themselves finds the last page field.
    QWidget* last = previousInFocusChain();
    // setTabOrder takes focusable widgets only
    while (last != this
           && (last->focusPolicy() == Qt::NoFocus || std::find(buttons.begin(), buttons.end(), last) != buttons.end()))
        last = last->previousInFocusChain();
    for (QWidget* button : buttons) {
        if (button->isHidden())
            continue;
        // Chaining each visible button after the previous one puts Help, Back, Next and Cancel, in
        // that order, after the last field.
        setTabOrder(last, button);
        last = button;
    }
}

void TWizardFrame::showEvent(QShowEvent* event)
{
    // This runs before the base show, so the order also covers pages and fields made after
    // construction.
    keepButtonsLast();
    TForm::showEvent(event);
}

void TWizardFrame::showPage(QWidget* page)
{
    // indexOf gives -1 for a page not in the stack, which showPage ignores.
    showPage(m_pages->indexOf(page));
}

void TWizardFrame::setBackVisible(bool visible)
{
    m_back->setVisible(visible);
}

void TWizardFrame::setFinish(bool finish)
{
    // setRole starts a hold only when the caption actually differs.
    m_next->setRole(finish ? tr("&Finish") : tr("&Next"));
}

bool TWizardFrame::isFinish() const
{
    // Finish is recognised by its caption, which is compared with the same translated text
    // setFinish writes.
    return m_next->text() == tr("&Finish");
}

void TWizardFrame::setHelpTopic(int topic, HelpMissing missing)
{
    m_helpTopic = topic;
    m_helpMissing = missing;
}

void TWizardFrame::setSidePicture(const QString& name)
{
    m_picture->setPixmap(Picture(name));
}

QList<QRadioButton*> TWizardFrame::addChoices(QWidget* page, const QList<std::pair<QString, QString>>& choices)
{
    auto* group = new QButtonGroup(page);
    QList<QRadioButton*> buttons;
    pageLayout(page)->addSpacing(6);
    for (const auto& [caption, name] : choices) {
        QRadioButton* button = addChoice(caption, name, group, page);
        // The accessible name drops the mnemonic ampersand, so "&Monthly" is read as "Monthly".
        button->setAccessibleName(QString(caption).remove('&'));
        buttons << button;
    }
    // The first choice starts checked, so a choice page always has an answer.
    if (!buttons.isEmpty())
        buttons.front()->setChecked(true);
    return buttons;
}

void TWizardFrame::NextButtonClick()
{
    // Finish, or Next on the last page, accepts the dialog; otherwise Next moves one page on.
    if (isFinish() || currentIndex() + 1 >= pageCount())
        accept();
    else
        showPage(currentIndex() + 1);
}

void TWizardFrame::BackButtonClick()
{
    showPage(currentIndex() - 1);
}

void TWizardFrame::CancelButtonClick()
{
    reject();
}

void TWizardFrame::HelpButtonClick()
{
    // A topic above zero opens that topic; zero or less opens the contents.
    const HelpRequest request = m_helpTopic > 0 ? HelpRequest::Topic : HelpRequest::Contents;
    // m_helpMissing, set along with the topic, picks which help function handles the request.
    if (m_helpMissing == HelpMissing::Say)
        ShowHelpOrSay(request, m_helpTopic);
    else
        ShowHelp(request, m_helpTopic);
}
