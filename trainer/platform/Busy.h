#pragma once

#include <QApplication>

namespace pelbry {

// The hourglass while a handler's work runs, the normal pointer after it.
template <typename Work>
void Busy(Work work) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    work();
    QApplication::restoreOverrideCursor();
}

// A button handler that runs its work under the hourglass:
//     connect(button, &ResponseButton::responded, this, BusyHandler([this] { back(); }));
template <typename Work>
auto BusyHandler(Work work) {
    return [work] { Busy(work); };
}

}  // namespace pelbry
