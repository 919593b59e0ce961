// The help pages compiled into the program and the help viewer.
#include "ScriptedMessages.h"
#include "ledger/settings/Place.h"
#include "ui/shell/Help.h"
#include "ui/shell/THelpViewer.h"

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QtTest>

// Checks the compiled-in help pages and the single viewer that ShowHelp opens and reuses.
class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    // Rebinds the default help before each test, so a test that points help elsewhere does not
    // affect the next one.
    void init() { BindHelp(); }
    void cleanup()
    {
        // Closes any viewer left open and flushes deferred deletes, so a test that expects no
        // viewer starts with none.
        if (THelpViewer* viewer = OpenHelpViewer())
            viewer->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every topic a window asks for has its own page, and no link of any
    // page leads nowhere.
    void everyTopicHasItsPage()
    {
        QVERIFY(HelpAvailable());
        // Every topic number a window asks for maps to topic-N.html; topic 99 is not one of them
        // and falls back to the contents.
        for (int topic : {11, 12, 13, 14, 21, 22, 31, 41, 51, 61, 71, 91})
            QCOMPARE(HelpPage(HelpRequest::Topic, topic), QString(":/help/topic-%1.html").arg(topic));
        QCOMPARE(HelpPage(HelpRequest::Topic, 99), QString(":/help/contents.html"));

        // Captures only hrefs with no '#', ':' or quote in them: relative links to another page.
        // Links with an anchor or a scheme are not checked.
        const QRegularExpression link("href=\"([^\"#:]+)\"");
        // Lists every compiled-in page; index.html has to be among them.
        const QStringList pages = QDir(":/help").entryList({"*.html"});
        QVERIFY(pages.contains("index.html"));
        for (const QString& page : pages) {
            QFile file(":/help/" + page);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(file.readAll());
            for (const auto& m : link.globalMatch(html))
                QVERIFY2(QFile::exists(":/help/" + m.captured(1)), qPrintable(page + " → " + m.captured(1)));
        }
    }

    void theViewerOpensWhereAsked()
    {
        // ShowHelp opens the viewer at the topic's page; a second call reuses that same viewer and
        // only changes its page.
        ShowHelp(HelpRequest::Topic, 31);
        THelpViewer* viewer = OpenHelpViewer();
        QVERIFY(viewer && viewer->isVisible());
        QCOMPARE(viewer->currentPage(), QString(":/help/topic-31.html"));
        ShowHelp(HelpRequest::Index);
        QCOMPARE(OpenHelpViewer(), viewer); // one viewer, brought forward
        QCOMPARE(viewer->currentPage(), QString(":/help/index.html"));
        QTest::mouseClick(viewer->findChild<QPushButton*>("ContentsButton"), Qt::LeftButton);
        QCOMPARE(viewer->currentPage(), QString(":/help/contents.html"));
    }

    // In German the contents and the index are German, reached by the
    // buttons and by the links of the (English) topic pages alike; Back
    // returns to the page shown before.
    void theContentsAndIndexSpeakTheLanguageInForce()
    {
        // With the language set to German, the contents and the index resolve to their ".de"
        // pages, topic 99 falls back to the German contents, and topic pages stay English.
        ApplyPlace(PlacePreferences{std::nullopt, {}, "de"});
        QCOMPARE(HelpPage(HelpRequest::Contents), QString(":/help/contents.de.html"));
        QCOMPARE(HelpPage(HelpRequest::Index), QString(":/help/index.de.html"));
        QCOMPARE(HelpPage(HelpRequest::Topic, 99), QString(":/help/contents.de.html"));
        QCOMPARE(HelpPage(HelpRequest::Topic, 31), QString(":/help/topic-31.html")); // the topics stay English

        ShowHelp(HelpRequest::Topic, 31);
        THelpViewer* viewer = OpenHelpViewer();
        QCOMPARE(viewer->windowTitle(), QString("Haverlet-Hilfe"));
        auto* text = viewer->findChild<QTextBrowser*>("HelpText");
        // Follows a relative link as a topic page's own link would, and the viewer maps the
        // English contents to the German page.
        text->setSource(QUrl("contents.html")); // the topic's own link to the contents
        QCOMPARE(viewer->currentPage(), QString(":/help/contents.de.html"));
        QVERIFY(text->toPlainText().contains("Einen neuen Mieter anlegen"));
        QTest::mouseClick(viewer->findChild<QPushButton*>("IndexButton"), Qt::LeftButton);
        QCOMPARE(viewer->currentPage(), QString(":/help/index.de.html"));
        // A link with an anchor keeps the anchor in the resolved qrc URL.
        text->setSource(QUrl("topic-41.html#correcting"));
        QCOMPARE(text->source(), QUrl("qrc:/help/topic-41.html#correcting"));
        // Back returns to the German index shown before the topic.
        text->backward();
        QCOMPARE(viewer->currentPage(), QString(":/help/index.de.html"));

        // Default preferences restore English for the tests that follow.
        ApplyPlace(PlacePreferences{});
        QCOMPARE(HelpPage(HelpRequest::Contents), QString(":/help/contents.html"));
    }

    void withoutPagesNothingOpensAndTheCallersSaySo()
    {
        ScriptedMessages messages;
        // With help bound to a missing folder, ShowHelp opens nothing and says nothing, while
        // ShowHelpOrSay reports the failure once.
        BindHelp("/nonexistent/help");
        QVERIFY(!HelpAvailable());
        ShowHelp(HelpRequest::Contents);
        QVERIFY(!OpenHelpViewer());
        QVERIFY(messages.shown.isEmpty());
        ShowHelpOrSay(HelpRequest::Index);
        QCOMPARE(messages.texts("message"), QStringList{"Failed to launch help file"});
        QVERIFY(!OpenHelpViewer());
    }
};

QTEST_MAIN(TestHelp)
#include "tst_Help.moc"
