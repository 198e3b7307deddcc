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

}  // namespace pelbry
