// Leafgate, the disc launcher: shows the disc's title picture, finds the
// disc's start page and opens it in the user's web browser.
#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <memory>

#include "DesktopBrowser.h"
#include "ErrorBox.h"
#include "InputBlockedWait.h"
#include "core/LocalFiles.h"
#include "core/SystemDrives.h"
#include "frmMain.h"
#include "frmSplash.h"

using namespace leafgate;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Leafgate"));
    // Ties the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.pelbry.Leafgate"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.pelbry.Leafgate.svg")));

    auto splash = std::make_unique<TfrmSplash>();
    splash->show();
    splash->repaint();

    SystemDrives drives;
    LocalFiles files;
    DesktopBrowser browser;
    TfrmMain frmMain({drives, files, browser,
                      [] {
                          QElapsedTimer clock;
                          clock.start();
                          return clock.msecsSinceReference();
                      },
                      InputBlockedWait, ShowErrorBox});
    const bool keepRunning = frmMain.FormCreate();
    splash.reset();
    if (!keepRunning) return 0;
    return QApplication::exec();
}
