// Saves a picture of every page of the calculator window, for looking at:
//   calculator_screenshot_driver <folder> [suffix] [maximised]
// The window starts as the program does, from an empty settings folder, with
// the map clicked once so its marker shows; with "maximised" it then fills
// the screen. Files: <nn>-<page>[suffix].png; <nn>-<page>-results[suffix].png
// once the page has calculated from the worked examples below, so that its
// results and their units show; and single-row[suffix].png with the tabs on
// one row.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "pages/GreatCircles1Page.h"
#include "pages/widgets/MapInputLayer.h"
#include "shell/window/CalculatorFont.h"
#include "shell/window/Form1.h"
#include "shell/window/PageControl.h"

namespace {

// The worked examples typed in before the pages calculate: box=text.
constexpr const char* kExamples[] = {
    "Edit58=100 Edit59=14.2 Edit61=30",                      // Antenna ERP
    "Edit20=10 Edit21=20 Edit22=5",                          // Coil Winding
    "Edit42=10 Edit44=100 Edit45=145 Edit54=1 Edit56=14.7",  // Conversions
    "Edit49=100 Edit50=1 Edit48=30 Edit52=10 Edit53=1",      // Decibels
    "Edit26=0 Edit27=7 Edit28=51 Edit29=30",                 // London
    "Edit30=74 Edit31=0 Edit32=40 Edit33=42",                // to New York
    "Edit34=0 Edit35=7 Edit36=51 Edit37=30 locator=IO91WM",  // QRA
    "Edit1=100 Edit3=1000 Edit4=10000",                      // Op Amps
    "Edit39=1000 Edit40=100 Edit41=10",                      // Resonance
    "Edit47=145.8",                                          // Satellites
    "Edit23=1 Edit25=10",                                    // Timers, R1 too small
    "Edit5=15 Edit6=12 Edit7=5.6 Edit8=50",                  // Zener Diodes
};

// Presses every "Calculate" and "=" of the page, and those enabled by the
// first presses (the satellite page's Doppler shift) after them.
void Calculate(QWidget* page) {
    QSet<QPushButton*> pressed;
    for (bool more = true; more;) {
        more = false;
        for (auto* button : page->findChildren<QPushButton*>()) {
            const QString caption = button->text();
            if (pressed.contains(button) || !button->isEnabled() ||
                (caption != QStringLiteral("Calculate") && caption != QStringLiteral("=")))
                continue;
            pressed.insert(button);
            QTest::mouseClick(button, Qt::LeftButton);
            more = true;
        }
    }
}

}  // namespace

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
    // Page i as it is now, as <nn>-<page><tag>[suffix].png.
    const auto picture = [&](int i, const QString& tag) {
        QTest::qWait(30);
        const QString name = QStringLiteral("%1-%2%3%4.png")
                                 .arg(i + 1, 2, 10, QLatin1Char('0'))
                                 .arg(pages->page(i)->objectName(), tag, suffix);
        ok = window.grab().save(QDir(folder).filePath(name)) && ok;
    };
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        picture(i, {});
    }
    // Again with every page's results; a page's message is answered at once.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::fprintf(stderr, "page message: %s\n", qPrintable(box->text()));
            box->accept();
        }
    });
    answer.start(20);
    for (const char* example : kExamples) {
        for (const QString& entry : QString::fromLatin1(example).split(u' ')) {
            const QStringList boxAndText = entry.split(u'=');
            if (auto* edit = window.findChild<QLineEdit*>(boxAndText.front()))
                edit->setText(boxAndText.back());
        }
    }
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        Calculate(pages->page(i));
        picture(i, QStringLiteral("-results"));
    }
    answer.stop();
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
