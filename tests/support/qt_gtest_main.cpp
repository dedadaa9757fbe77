// Entry point of the window tests: a QApplication must exist before any widget,
// and the tests run offscreen unless the caller chose a platform. A modal
// window left open with no one to answer it fails the test running, naming
// it, instead of holding the program until ctest's timeout.
#include <QApplication>
#include <gtest/gtest.h>

#include "support/guardia_modali.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    TGuardiaModali guardia(1000, 15, 300, [](const QString& d) {
        ADD_FAILURE() << "Finestra modale rimasta aperta senza risposta, chiusa dalla prova: " << d.toStdString();
    });
    return RUN_ALL_TESTS();
}
