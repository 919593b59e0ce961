// main() of the GoogleTest programs that read the programs' own texts: an
// application, as both programs have, so that a text that counts takes its
// English forms and a language chosen by a test is in force.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
