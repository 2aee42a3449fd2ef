#include <QApplication>
#include <gtest/gtest.h>

// The widget tests share one application object on whatever platform the environment names
// (offscreen unless told otherwise).
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Autorun"));
    return RUN_ALL_TESTS();
}
