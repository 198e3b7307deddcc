#include "platform/Pause.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <algorithm>

namespace pelbry {

namespace {

class InputSwallower final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        return event->isInputEvent() || (event->type() == QEvent::Close && event->spontaneous());
    }
};

// Short enough for the animation of the title to run smoothly, long enough
// that the wait is a sleep rather than a spin.
constexpr std::chrono::microseconds kSlice{5000};

void Repaint() {
    if (QCoreApplication::instance() == nullptr) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace

void Pause(Clock& clock, int units) {
    const auto start = clock.now();
    const std::chrono::microseconds length{static_cast<long long>(std::max(units, 0)) * 100};
    InputSwallower swallower;
    QCoreApplication* app = QCoreApplication::instance();
    if (app != nullptr) app->installEventFilter(&swallower);
    // What was drawn just before the pause is shown at once, however short.
    Repaint();
    for (auto passed = clock.now() - start; passed < length; passed = clock.now() - start) {
        clock.sleep(std::min(kSlice, length - passed));
        Repaint();
    }
    if (app != nullptr) app->removeEventFilter(&swallower);
}

}  // namespace pelbry
