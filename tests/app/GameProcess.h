#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace apptest {

// How the game is started: its options, where its console goes and what it inherits.
struct GameStart {
    std::vector<std::string> options;
    // Its standard output and error go to the files named (one file for both is fine).
    // An empty `out` gives it a console that has gone away: a pipe whose reading end is
    // already closed.
    std::filesystem::path out, err;
    // When set, standard output goes to this open descriptor instead (a pipe the test
    // holds), and with `errToo` standard error as well.
    int outDescriptor = -1;
    bool errToo = false;
    // Signals it starts with ignored, as nohup or a shell's background job leaves them;
    // every other signal starts with its default action.
    std::vector<int> ignoredSignals;
    // A uid (only when this process is root): the game runs as that user, group and no
    // other group.
    int user = -1;
};

// The game executable started as a user starts it, watched from outside.
class GameProcess {
public:
    explicit GameProcess(const GameStart& start);
    GameProcess(const std::vector<std::string>& options, const std::filesystem::path& out,
                const std::filesystem::path& err, int user = -1)
        : GameProcess(GameStart{options, out, err, -1, false, {}, user}) {}
    // A game still running is killed.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return _pid > 0; }
    // Waits while the game runs until `file` holds `text`; false when the game ended
    // first or `timeoutSeconds` went by.
    bool WaitFor(const std::filesystem::path& file, const std::string& text, double timeoutSeconds);
    void Signal(int signal);
    // Waits for the end, killing the game after `timeoutSeconds`: its exit status, or
    // the signal that ended it as a negative number.
    int Wait(double timeoutSeconds);

private:
    bool Ended();

    pid_t _pid = -1;
    int _status = 0;
    bool _ended = false;
};

// The tool that starts a program as another user.
inline constexpr const char* SetprivProgram = "/usr/bin/setpriv";
// Whether a game can be started as another user here (root, with that tool).
bool CanRunAsAnotherUser();

// The contents of a file; empty when there is none.
std::string ReadAll(const std::filesystem::path& path);

// Puts a file in the folder's place in one step, so that a game playing there cannot
// make the folder again; the folder goes to `aside`. False when it cannot.
bool PutFileInFoldersPlace(const std::filesystem::path& folder, const std::filesystem::path& aside);

} // namespace apptest
