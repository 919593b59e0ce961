// The help pages compiled into the program and the help viewer.
#include "ScriptedMessages.h"
#include "ui/shell/Help.h"
#include "ui/shell/THelpViewer.h"

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void init() { BindHelp(); }
    void cleanup()
    {
        if (THelpViewer* viewer = OpenHelpViewer())
            viewer->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every topic a window asks for has its own page, and no link of any
    // page leads nowhere.
    void everyTopicHasItsPage()
    {
        QVERIFY(HelpAvailable());
        for (int topic : {11, 12, 13, 14, 21, 22, 31, 41, 51, 61, 71, 91})
            QCOMPARE(HelpPage(HelpRequest::Topic, topic), QString(":/help/topic-%1.html").arg(topic));
        QCOMPARE(HelpPage(HelpRequest::Topic, 99), QString(":/help/contents.html"));

        const QRegularExpression link("href=\"([^\"#:]+)\"");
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

    void withoutPagesNothingOpensAndTheCallersSaySo()
    {
        ScriptedMessages messages;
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
