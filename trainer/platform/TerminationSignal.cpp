/*
 * Forwards SIGTERM and SIGHUP to the Qt event loop through a socket pair. The watcher opens the
 * pair, puts a notifier on its reading end and only then installs the handlers; release() takes
 * the handlers out before it closes the pair. The descriptors are file-wide because a signal
 * handler gets no object pointer.
 */
#include "platform/TerminationSignal.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#endif

namespace pelbry {

#ifdef Q_OS_UNIX

namespace {

// [0] is written by the signal handler, [1] read by the notifier.
int g_pipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGHUP};

void OnSignal(int) {
    const char byte = 1;
    // write() is safe in a signal handler; a full socket already holds a wake-up.
    [[maybe_unused]] const auto written = ::write(g_pipe[0], &byte, 1);
}

bool SetHandler(void (*handler)(int)) {
    for (const int sig : kSignals) {
        struct sigaction action = {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        if (::sigaction(sig, &action, nullptr) != 0) return false;
    }
    return true;
}

}  // namespace

TerminationSignal::TerminationSignal(QObject* parent) : QObject(parent) {
    if (g_pipe[0] >= 0) return;  // another watcher has the signals
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0) return;
    notifier_ = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        // The byte must be taken out, or the notifier would keep firing for the same signal.
        [[maybe_unused]] const auto read = ::read(g_pipe[1], &byte, 1);
        emit received();
    });
    // SIGTERM may already have its handler when SIGHUP fails, so release() resets both.
    if (!SetHandler(OnSignal)) release();
}

TerminationSignal::~TerminationSignal() {
    release();
}

void TerminationSignal::release() {
    // A watcher that never got the pair has no notifier and leaves the other watcher's handlers
    // alone.
    if (notifier_ == nullptr) return;
    // The handlers go first, so that no signal writes to a closed descriptor.
    SetHandler(SIG_DFL);
    delete notifier_;
    notifier_ = nullptr;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

#else

TerminationSignal::TerminationSignal(QObject* parent) : QObject(parent) {}
TerminationSignal::~TerminationSignal() = default;
void TerminationSignal::release() {}

#endif

}  // namespace pelbry
