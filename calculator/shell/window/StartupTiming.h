#pragma once

class QWidget;

namespace dovetone {

// For the start-up timing script only: when DOVETONE_STARTUP_PROBE is set,
// the program prints the wall-clock time (nanoseconds since the epoch) at
// which the window was first painted, "shown-at-ns <n>", and where the system
// tells it the peak memory so far, "peak-rss-kb <n>"; then it quits at once
// without touching the settings. Otherwise nothing happens.
void ReportStartupWhenShown(QWidget& window);

}  // namespace dovetone
