#include "app/LeaveSignals.h"

#include <csignal>
#include <cstdio>

namespace app {
namespace {
// Only a handler writes it, and only this.
volatile std::sig_atomic_t received = 0;

extern "C" void NoteLeaveSignal(int signal) {
    received = signal;
}
} // namespace

LeaveSignals::LeaveSignals() {
    received = 0;
    for (std::size_t i = 0; i < sizeof kHandled / sizeof kHandled[0]; ++i) {
        sigaction(kHandled[i], nullptr, &_previous[i]);
        const bool ignored = !(_previous[i].sa_flags & SA_SIGINFO) && _previous[i].sa_handler == SIG_IGN;
        // What started the game (nohup, a shell's background job) asked it not to hear this one.
        if (ignored)
            continue;
        struct sigaction action {};
        sigemptyset(&action.sa_mask);
        // No restart: a console write blocked on a full pipe gives way to the signal.
        action.sa_flags = 0;
        action.sa_handler = kHandled[i] == SIGPIPE ? SIG_IGN : NoteLeaveSignal;
        sigaction(kHandled[i], &action, nullptr);
    }
}

LeaveSignals::~LeaveSignals() {
    // What the console still has to write fails now, while a closed console cannot end the process.
    std::fflush(nullptr);
    for (std::size_t i = 0; i < sizeof kHandled / sizeof kHandled[0]; ++i)
        sigaction(kHandled[i], &_previous[i], nullptr);
}

int LeaveSignals::Received() {
    return received;
}

int LeaveSignals::ExitStatus() {
    return received ? 128 + received : 0;
}

} // namespace app
