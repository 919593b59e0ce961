// The wizard frame every wizard uses, the title strip, About and splash.
#include "ScriptedMessages.h"
#include "app/Version.h"
#include "ui/shell/Help.h"
#include "ui/shell/Look.h"
#include "ui/shell/TAboutForm.h"
#include "ui/shell/THelpViewer.h"
#include "ui/shell/TLinkLabel.h"
#include "ui/shell/TSplashForm.h"
#include "ui/shell/TWizardFrame.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// A three-page wizard built only from the frame, so these tests exercise TWizardFrame's buttons,
// paging and title strip without any real wizard's logic.
class ThreeSteps : public TWizardFrame
{
public:
    // The options pass straight to the frame; the empty default keeps Cancel, Help and the title
    // strip's close button, which the tests check against the version built with all three
    // removed.
    explicit ThreeSteps(Options options = {}) : TWizardFrame("Tenant Data Wizard", nullptr, options)
    {
        // The first argument becomes the page's object name, which the tests read back through
        // currentPage(); the second is the heading and the optional third a note.
        makePage("one", "What would you like to do?");
        makePage("two", "Enter Your Personal Information : ", "Stored on this computer only.");
        makePage("three", "Done");
    }
};

} // namespace

class TestFrames : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every test: the look is applied to the whole application, and help is bound
    // to its default place so the help tests find the compiled-in pages.
    void initTestCase()
    {
        ApplyLook(*qApp);
        BindHelp();
    }

    // Paging through the three pages: Back appears from the second page on, and the Next button's
    // caption can be switched between Next and Finish.
    void wizardWalksItsPages()
    {
        ThreeSteps wizard;
        wizard.show();
        QCOMPARE(wizard.currentPage()->objectName(), QString("one"));
        // On index 0 Back is hidden, so there is nothing to go back to.
        QVERIFY(!wizard.BackButton()->isVisible());
        QCOMPARE(wizard.NextButton()->text(), QString("&Next"));
        QVERIFY(wizard.CancelButton()->isVisible());
        QVERIFY(wizard.HelpButton()->isVisible());

        // A real click moves the index from 0 to 1, and Back returns it to 0, where Back hides
        // again.
        QTest::mouseClick(wizard.NextButton(), Qt::LeftButton);
        QCOMPARE(wizard.currentIndex(), 1);
        QVERIFY(wizard.BackButton()->isVisible());
        QTest::mouseClick(wizard.BackButton(), Qt::LeftButton);
        QCOMPARE(wizard.currentIndex(), 0);
        QVERIFY(!wizard.BackButton()->isVisible());

        // showPage jumps straight to index 2. setFinish only changes the caption, from "&Next" to
        // "&Finish" and back, and never moves the page.
        wizard.showPage(2);
        wizard.setFinish(true);
        QCOMPARE(wizard.NextButton()->text(), QString("&Finish"));
        wizard.setFinish(false);
        QCOMPARE(wizard.NextButton()->text(), QString("&Next"));
        // Even with the caption set back to Next, Next on the last page accepts the dialog and
        // hides it, so finishing follows the page index, not the caption.
        QTest::mouseClick(wizard.NextButton(), Qt::LeftButton); // the last page finishes
        QCOMPARE(wizard.result(), int(QDialog::Accepted));
        QVERIFY(!wizard.isVisible());
    }

    void wizardCancelsAndHides()
    {
        ThreeSteps wizard;
        wizard.show();
        // Cancel ends the dialog with Rejected.
        QTest::mouseClick(wizard.CancelButton(), Qt::LeftButton);
        QCOMPARE(wizard.result(), int(QDialog::Rejected));

        // The flags combine with |, and each removes its own control; the close button is not just
        // hidden but absent, so button() returns null.
        ThreeSteps plain(TWizardFrame::NoCancel | TWizardFrame::NoHelp | TWizardFrame::NoCloseButton);
        plain.show();
        QVERIFY(!plain.CancelButton()->isVisible());
        QVERIFY(!plain.HelpButton()->isVisible());
        QVERIFY(!plain.titleStrip()->button(TTitleStrip::CloseButton));
    }

    void wizardHelp()
    {
        // Collects the messages shown during this test so they can be read back through texts()
        // and shown.
        ScriptedMessages messages;
        ThreeSteps wizard;
        // With HelpMissing::Say, a click on Help opens the shared viewer at topic 31's page.
        wizard.setHelpTopic(31, TWizardFrame::HelpMissing::Say);
        wizard.HelpButton()->click();
        QVERIFY(OpenHelpViewer());
        QCOMPARE(OpenHelpViewer()->currentPage(), QString(":/help/topic-31.html"));
        OpenHelpViewer()->close();

        // Rebinding help to a folder without pages makes the next Help click fail, and Say reports
        // it once as "Failed to launch help file".
        BindHelp("/nonexistent");
        wizard.HelpButton()->click();
        QCOMPARE(messages.texts("message"), QStringList{"Failed to launch help file"});
        // Set without the second argument, the topic stays silent when help is missing, so the
        // count of shown messages stays at 1.
        wizard.setHelpTopic(12); // silent when missing
        wizard.HelpButton()->click();
        QCOMPARE(messages.shown.size(), 1);
        // Restores the default binding so later tests in this run find the pages again.
        BindHelp();
    }

    // One click, one step: the second click of a double click on Next or
    // Back does not move on again; a click after the double-click interval does.
    void aDoubleClickMovesOnePage()
    {
        // The clicks go to the window handle at each button's centre, so they travel the way a
        // user's clicks do and not straight into the button.
        ThreeSteps wizard;
        wizard.show();
        QWindow* window = wizard.windowHandle();
        // The wizard is the top-level widget, so mapping into it gives the window coordinates that
        // the clicks need.
        const auto at = [&](QWidget* b) { return b->mapTo(&wizard, b->rect().center()); };
        // The double click counts as one step: index 0 goes to 1, not 2.
        QTest::mouseDClick(window, Qt::LeftButton, {}, at(wizard.NextButton()));
        QCOMPARE(wizard.currentIndex(), 1);
        // A single later click still works and moves from 1 to 2.
        QTest::mouseClick(window, Qt::LeftButton, {}, at(wizard.NextButton()));
        QCOMPARE(wizard.currentIndex(), 2);
        // A double click on Back also moves only one step, from 2 to 1, and the wizard stays open.
        QTest::mouseDClick(window, Qt::LeftButton, {}, at(wizard.BackButton()));
        QCOMPARE(wizard.currentIndex(), 1);
        QVERIFY(wizard.isVisible());
    }

    // Help opened from a modal window can be read while that window stays
    // open, and closing the help touches nothing of it.
    void helpFromAModalWindowIsUsable()
    {
        ThreeSteps wizard;
        // activeModalWidget confirms that show() alone makes this wizard the modal window.
        wizard.show(); // modal, as when it runs
        QCOMPARE(QApplication::activeModalWidget(), &wizard);
        wizard.setHelpTopic(31);
        wizard.HelpButton()->click();
        THelpViewer* viewer = OpenHelpViewer();
        QVERIFY(viewer && viewer->isVisible());
        // The synthetic clicks below go to the viewer's window handle, which has to be exposed
        // before it receives them.
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        // Real clicks on the viewer's window: a window a modal one blocks ignores them.
        const auto clickOn = [&viewer](const char* name) {
            QWidget* b = viewer->findChild<QPushButton*>(name);
            QTest::mouseClick(viewer->windowHandle(), Qt::LeftButton, {}, b->mapTo(viewer, b->rect().center()));
        };
        clickOn("IndexButton");
        QCOMPARE(viewer->currentPage(), QString(":/help/index.html"));
        // QPointer turns null once the viewer is deleted, which shows that Close destroys the
        // viewer rather than hiding it.
        QPointer<THelpViewer> open = viewer;
        clickOn("CloseButton");
        // Objects released with deleteLater go only when DeferredDelete events are processed, so
        // they are flushed here before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!open);
        QVERIFY(wizard.isVisible());
        QCOMPARE(wizard.result(), 0); // neither accepted nor rejected

        // Help still open when the modal window closes stays, and can be used.
        wizard.HelpButton()->click();
        // A new viewer opens, because the earlier one was deleted.
        viewer = OpenHelpViewer();
        // The wizard is cancelled while help is open; the viewer must survive it.
        wizard.CancelButton()->click();
        QVERIFY(viewer && viewer->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        // clickOn captures viewer by reference, so it now clicks on the new viewer.
        clickOn("ContentsButton");
        QCOMPARE(viewer->currentPage(), QString(":/help/contents.html"));
        viewer->close();
    }

    void aMissingPictureLeavesAnEmptyPlace()
    {
        ThreeSteps wizard;
        // A picture that cannot be loaded raises no message; the side label just holds a null
        // pixmap.
        wizard.setSidePicture("no-such-picture.png");
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        QVERIFY(wizard.findChild<QLabel*>("SidePicture")->pixmap().isNull());
        // A picture that loads replaces the empty place while the wizard is shown.
        wizard.setSidePicture("side.png");
        QVERIFY(!wizard.findChild<QLabel*>("SidePicture")->pixmap().isNull());
    }

    void titleStripFollowsTheTitleAndDrags()
    {
        ThreeSteps wizard;
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        QCOMPARE(wizard.titleStrip()->shownTitle(), QString("Tenant Data Wizard"));
        // Leading spaces in the window title do not reach the strip, which shows "Confirmation";
        // the strip keeps its fixed height.
        wizard.setWindowTitle("          Confirmation");
        QCOMPARE(wizard.titleStrip()->shownTitle(), QString("Confirmation"));
        QCOMPARE(wizard.titleStrip()->height(), TitleStripHeight);

        const QPoint before = wizard.pos();
        // Pressing at (60,8) and releasing at (100,28) is a drag of (40,20), and the window must
        // move by exactly that offset.
        QTest::mousePress(wizard.titleStrip(), Qt::LeftButton, {}, QPoint(60, 8));
        QTest::mouseMove(wizard.titleStrip(), QPoint(100, 28));
        QTest::mouseRelease(wizard.titleStrip(), Qt::LeftButton, {}, QPoint(100, 28));
        QCOMPARE(wizard.pos(), before + QPoint(40, 20));

        // The strip's close button hides the wizard like any other close.
        wizard.titleStrip()->button(TTitleStrip::CloseButton)->click();
        QVERIFY(!wizard.isVisible());
    }

    void aboutAndSplash()
    {
        ScriptedMessages messages;
        // Both the About form and the splash show the version as "VERSION " followed by the file
        // version text.
        const QString line = "VERSION " + GetFileVersion().text;
        TAboutForm about;
        QCOMPARE(about.windowTitle(), QString("About"));
        QCOMPARE(about.findChild<QLabel*>("ProductLabel")->text(), QString("Haverlet™"));
        QCOMPARE(about.findChild<QLabel*>("VersionLabel")->text(), line);
        about.show();
        // A click on the link is recorded as one opened URL, equal to ProductWebPage().
        QTest::mouseClick(about.findChild<TLinkLabel*>("WebLink"), Qt::LeftButton);
        QCOMPARE(messages.urls, QList<QUrl>{ProductWebPage()});
        QTest::mouseClick(about.findChild<QPushButton*>("CloseButton"), Qt::LeftButton);
        QVERIFY(!about.isVisible());

        TSplashForm splash;
        // showNow makes the splash visible at once, and it stays above other windows.
        splash.showNow();
        QVERIFY(splash.isVisible());
        QCOMPARE(splash.windowTitle(), QString("Haverlet™"));
        QCOMPARE(splash.findChild<QLabel*>("VersionLabel")->text(), line);
        QVERIFY(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
};

// QTEST_MAIN creates the application and runs every private slot in order.
QTEST_MAIN(TestFrames)
#include "tst_Frames.moc"
