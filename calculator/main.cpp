// Dovetone, the radio calculator: one window of calculator pages. Only one
// copy runs per user; a second start brings the first to the front.
#include <QApplication>
#include <QIcon>

#include "shell/window/CalculatorFont.h"
#include "shell/window/Form1.h"
#include "shell/window/SingleInstance.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("dovetone"));
    // Ties the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.pelbry.Dovetone"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.pelbry.Dovetone.svg")));
    auto instance = dovetone::SingleInstance::Claim(dovetone::SingleInstance::StandardName());
    if (!instance) return 0;

    dovetone::UseCalculatorFont();
    dovetone::Form1 window;
    QObject::connect(instance.get(), &dovetone::SingleInstance::raiseRequested, &window,
                     &dovetone::Form1::BringToFront);
    window.show();
    return app.exec();
}
