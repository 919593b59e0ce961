// The program's four-part version and the version line of the splash and About windows.
#include "app/Version.h"

#include <QtTest>

class TestVersion : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the input text, the expected VERSION line and the expected shown text. Any
    // input that is not exactly four numbers that each fit in 16 bits counts as unknown: all four
    // parts become -1 and the text becomes "?.?.?.?". For example, "1.0.0.70000" is refused
    // because 70000 is above 65535, and "1.2.3" is refused because it has only three parts.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        QTest::newRow("four numbers") << "2.1.0.15"
                                      << "VERSION 2.1.0.15"
                                      << "2.1.0.15";
        QTest::newRow("no version") << ""
                                    << "VERSION -1.-1.-1.-1"
                                    << "?.?.?.?";
        QTest::newRow("three numbers") << "1.2.3"
                                       << "VERSION -1.-1.-1.-1"
                                       << "?.?.?.?";
        QTest::newRow("not numbers") << "1.x.0.0"
                                     << "VERSION -1.-1.-1.-1"
                                     << "?.?.?.?";
        QTest::newRow("beyond 16 bits") << "1.0.0.70000"
                                        << "VERSION -1.-1.-1.-1"
                                        << "?.?.?.?";
    }
    // One parsed version is checked both ways: the VERSION line built from its numbers, and its
    // own text field.
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QString, line);
        QFETCH(QString, shown);
        const FileVersion v = ParseFileVersion(text);
        QCOMPARE(VersionLine(v), line);
        QCOMPARE(v.text, shown);
    }

    // The running program's version must parse as known and agree with the HAVERLET_VERSION macro,
    // both as text and as a VERSION line.
    void theProgramHasTheProjectVersion()
    {
        const FileVersion v = GetFileVersion();
        QVERIFY(v.isKnown());
        QCOMPARE(v.text, QString(HAVERLET_VERSION));
        QCOMPARE(VersionLine(v), "VERSION " + QString(HAVERLET_VERSION));
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestVersion)
#include "tst_Version.moc"
