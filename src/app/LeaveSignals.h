#pragma once
#include <signal.h>

namespace app {

// The signals by which a desktop player leaves the app: the terminal closing (SIGHUP),
// Ctrl-C (SIGINT) and a shutdown (SIGTERM). Each ends the run as closing the window
// does, paused and saved; the handler only notes the signal and the frame loop reads
// it. A closed console (SIGPIPE) fails its writes instead of ending the game. A signal
// ignored when the game starts (nohup, a shell's background job) stays ignored. The
// previous handlers come back when this goes.
class LeaveSignals {
public:
    LeaveSignals();
    ~LeaveSignals();
    LeaveSignals(const LeaveSignals&) = delete;
    LeaveSignals& operator=(const LeaveSignals&) = delete;

    // The signal that asked the run to end, or 0.
    static int Received();
    // What a run ended by that signal exits with: 128 plus its number, as a shell
    // reports a process it ended; 0 when none came.
    static int ExitStatus();

private:
    static constexpr int kHandled[] = {SIGHUP, SIGINT, SIGTERM, SIGPIPE};
    struct sigaction _previous[sizeof kHandled / sizeof kHandled[0]];
};

} // namespace app
