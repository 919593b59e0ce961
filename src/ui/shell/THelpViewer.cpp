/*
 * Shows help pages from a folder, either a resource path or a directory on disk. The browser
 * rewrites every target to its page in the current language before loading it. openPage turns a
 * path into a qrc or file URL, and currentPage turns the shown URL back into that form.
 */
#include "THelpViewer.h"

#include "Help.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Every way to a page (the buttons, a link, a request) reaches the contents
// and the index in the language in force; the history keeps the page shown.
class HelpBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override
    {
        // Relative links resolve against the page shown, so a link inside a help page reaches its
        // sibling file.
        QUrl url = source().isValid() ? source().resolved(name) : name;
        if (url.scheme() == "qrc")
            url.setPath(HelpInLanguage(":" + url.path()).mid(1));
        else if (url.isLocalFile())
            url.setPath(HelpInLanguage(url.path()));
        QTextBrowser::doSetSource(url, type);
    }
};
} // namespace

THelpViewer::THelpViewer(const QString& folder, QWidget* parent) : TForm(tr("Haverlet Help"), parent), m_folder(folder)
{
    setObjectName("HelpViewer");
    // Deleted on close, so any pointer kept to the viewer must be dropped then.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    resize(620, 520);

    m_text = new HelpBrowser(body());
    m_text->setObjectName("HelpText");
    m_text->setAccessibleName(tr("Help page"));
    m_text->setOpenExternalLinks(true);
    // Relative sources are also looked up in the help folder.
    m_text->setSearchPaths({folder});

    auto* contents = new QPushButton(tr("&Contents"), body());
    contents->setObjectName("ContentsButton");
    auto* index = new QPushButton(tr("&Index"), body());
    index->setObjectName("IndexButton");
    auto* back = new QPushButton(tr("&Back"), body());
    back->setObjectName("BackButton");
    back->setEnabled(false);
    auto* close = new QPushButton(tr("C&lose"), body());
    close->setObjectName("CloseButton");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(index);
    buttons->addWidget(back);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(buttons);
    layout->addWidget(m_text, 1);

    setTabOrder(close, m_text); // the buttons are above the page

    connect(contents, &QPushButton::clicked, this, [this] { openPage(m_folder + "/contents.html"); });
    connect(index, &QPushButton::clicked, this, [this] { openPage(m_folder + "/index.html"); });
    connect(back, &QPushButton::clicked, m_text, &QTextBrowser::backward);
    // Back is enabled only while the history has a page to go back to.
    connect(m_text, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

void THelpViewer::openPage(const QString& file)
{
    // Example: ":/help/a.html" becomes qrc:/help/a.html, and currentPage gives ":/help/a.html"
    // back; any other path becomes a file URL.
    m_text->setSource(file.startsWith(':') ? QUrl("qrc" + file) : QUrl::fromLocalFile(file));
    show();
    raise();
    activateWindow();
}

QString THelpViewer::currentPage() const
{
    const QUrl source = m_text->source();
    return source.scheme() == "qrc" ? ":" + source.path() : source.toLocalFile();
}
