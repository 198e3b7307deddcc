#pragma once

#include <QObject>

class QSocketNotifier;

namespace pelbry {

// Turns the desktop's request to end the program (SIGTERM when the session
// logs out, SIGHUP when its terminal goes) into a signal on the GUI thread,
// where the program can store the progress as usual. The signal handler
// only writes a byte into a socket pair; a notifier on the other end emits
// received() from the event loop. One watcher per program; elsewhere than
// on Unix it does nothing.
class TerminationSignal : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignal(QObject* parent = nullptr);
    ~TerminationSignal() override;

    // Whether the handlers are in place.
    bool watching() const { return notifier_ != nullptr; }

signals:
    void received();

private:
    void release();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace pelbry
