// Saves a picture of every page of the calculator window, for looking at:
//   calculator_screenshot_driver <folder> [suffix] [maximised]
// The window starts as the program does, from an empty settings folder, with
// the map clicked once so its marker shows; with "maximised" it then fills
// the screen. Files: <nn>-<page>[suffix].png, and single-row[suffix].png with
// the tabs on one row.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "pages/GreatCircles1Page.h"
#include "pages/widgets/MapInputLayer.h"
#include "shell/window/CalculatorFont.h"
#include "shell/window/Form1.h"
#include "shell/window/PageControl.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder> [suffix]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const bool maximised = argc > 3 && QByteArray(argv[3]) == "maximised";
    QDir().mkpath(folder);
    QLocale::setDefault(QLocale::c());
    dovetone::UseCalculatorFont();

    QTemporaryDir settings;
    dovetone::Form1Options options;
    options.settings = dovetone::SettingsFile(settings.filePath(QStringLiteral("dovetone.ini")));
    options.showMessage = [](const QString& text) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    };
    dovetone::Form1 window(std::move(options));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    if (maximised) {
        window.showMaximized();
        // A bare X server has no window manager to maximise the window.
        if (const QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
        QTest::qWait(100);
    }

    // One click on London so the marker and the readouts show.
    dovetone::PageControl* pages = window.pages();
    if (auto* circles = pages->findChild<dovetone::GreatCircles1Page*>(QStringLiteral("circles"))) {
        pages->setCurrentPage(circles);
        const double scale = pages->scale();
        // The middle of the design pixel, as a user would point at it.
        const auto at = [scale](int x, int y) {
            return QPoint(qRound((x + 0.5) * scale), qRound((y + 0.5) * scale));
        };
        QTest::mouseMove(circles->Image13, at(600, 79));
        QTest::mouseClick(circles->Image13, Qt::LeftButton, {}, at(600, 79));
        QTest::mouseMove(circles->Image13, at(640, 120));
    }
    bool ok = true;
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QTest::qWait(30);
        const QString name = QStringLiteral("%1-%2%3.png")
                                 .arg(i + 1, 2, 10, QLatin1Char('0'))
                                 .arg(pages->page(i)->objectName(), suffix);
        ok = window.grab().save(QDir(folder).filePath(name)) && ok;
    }
    // And once with the tabs on a single row, on the map page.
    if (auto* singleRow = window.findChild<QAction*>(QStringLiteral("Singlerow1"))) {
        singleRow->trigger();
        pages->setCurrentPage(pages->findChild<QWidget*>(QStringLiteral("circles")));
        QTest::qWait(30);
        ok = window.grab().save(
                 QDir(folder).filePath(QStringLiteral("single-row%1.png").arg(suffix))) &&
             ok;
    }
    return ok ? 0 : 1;
}
