/*
 * Measures start-up by watching the window's events for its first paint. The filter then queues a
 * zero-length timer, whose handler prints the time and peak memory and ends the event loop.
 * Without the environment variable no filter is installed.
 */
#include "StartupTiming.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace dovetone {

namespace {

// The peak resident memory so far, where the system tells it (Linux).
QByteArray PeakMemoryKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return {};
    // A line such as "VmHWM:   51234 kB" loses its six-character label and the blanks, and the
    // first word, "51234", is returned.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0);
    return {};
}

class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window may be painted again before the timer fires; seen_ keeps that from queuing a
        // second report.
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // After the paint has reached the screen.
            QTimer::singleShot(0, this, [] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                std::printf("shown-at-ns %lld\n",
                            static_cast<long long>(
                                std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                const QByteArray peak = PeakMemoryKilobytes();
                if (!peak.isEmpty()) std::printf("peak-rss-kb %s\n", peak.constData());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        // The paint is passed on, so the window still draws itself.
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

}  // namespace

void ReportStartupWhenShown(QWidget& window) {
    if (qEnvironmentVariableIsEmpty("DOVETONE_STARTUP_PROBE")) return;
    // The window is the filter's parent and deletes it.
    window.installEventFilter(new FirstPaint(&window));
}

}  // namespace dovetone
