/*
 * Starts the game as a child process with posix_spawn and follows it by polling. The constructor
 * turns a GameStart into arguments, descriptor actions and signal settings; when the start fails,
 * _pid is -1 and the public methods return at once. Ended polls waitpid without blocking, and the
 * _ended flag keeps a collected pid from being waited for or signalled again, since the system may
 * give that number to another process.
 */
#include "app/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace apptest {

bool CanRunAsAnotherUser() {
    return ::geteuid() == 0 && ::access(SetprivProgram, X_OK) == 0;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool PutFileInFoldersPlace(const std::filesystem::path& folder, const std::filesystem::path& aside) {
    if (!(std::ofstream(aside) << "in the folder's place"))
        return false;
    // The exchange needs both names to exist and to lie on one file system, so the file is written
    // and closed first.
    return ::renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) == 0;
}

GameProcess::GameProcess(const GameStart& start) {
    std::vector<std::string> args;
    // setpriv replaces itself with the game, so _pid is still the game's own and signals reach it
    // directly.
    if (start.user >= 0)
        args = {SetprivProgram, "--reuid=" + std::to_string(start.user),
                "--regid=" + std::to_string(start.user), "--clear-groups", "--"};
    args.push_back(LG_GAME_EXECUTABLE);
    args.insert(args.end(), start.options.begin(), start.options.end());
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // With the reading end closed before the spawn, the game's writes to this pipe fail from the
    // start. Both ends close on exec; the copy made as descriptor 1 does not.
    int gone[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (start.outDescriptor >= 0) {
        posix_spawn_file_actions_adddup2(&actions, start.outDescriptor, 1);
    } else if (start.out.empty()) {
        if (::pipe2(gone, O_CLOEXEC) != 0)
            return;
        ::close(gone[0]);
        posix_spawn_file_actions_adddup2(&actions, gone[1], 1);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, start.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    // Actions run in the order added, so descriptor 1 is already in place to copy. Opening one
    // file twice would give each stream its own position, and they would overwrite each other.
    if (start.outDescriptor >= 0 ? start.errToo : start.err == start.out)
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    else
        posix_spawn_file_actions_addopen(&actions, 2, start.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The child starts with the signals a shell gives it, whatever this process changed;
    // an ignored signal is ignored in the child only when it is ignored here as it starts.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults, none;
    sigfillset(&defaults);
    sigemptyset(&none);
    std::vector<struct sigaction> kept(start.ignoredSignals.size());
    // Ignored signals survive exec. For {SIGHUP, SIGINT} both are ignored here during the spawn
    // and taken out of the set to be reset; the old actions come back afterwards.
    for (std::size_t i = 0; i < start.ignoredSignals.size(); ++i) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(start.ignoredSignals[i], &ignore, &kept[i]);
        sigdelset(&defaults, start.ignoredSignals[i]);
    }
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    if (posix_spawn(&_pid, argv[0], &actions, &attributes, argv.data(), environ) != 0)
        _pid = -1;
    for (std::size_t i = 0; i < start.ignoredSignals.size(); ++i)
        sigaction(start.ignoredSignals[i], &kept[i], nullptr);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (gone[1] >= 0)
        ::close(gone[1]);
}

GameProcess::~GameProcess() {
    if (started() && !Ended()) {
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, &_status, 0);
    }
}

bool GameProcess::Ended() {
    if (!_ended && ::waitpid(_pid, &_status, WNOHANG) == _pid)
        _ended = true;
    return _ended;
}

bool GameProcess::WaitFor(const std::filesystem::path& file, const std::string& text, double timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (started() && std::chrono::steady_clock::now() < deadline) {
        // A file that does not exist yet reads as empty, so the wait can begin before the game
        // makes it.
        if (ReadAll(file).find(text) != std::string::npos)
            return true;
        if (Ended())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void GameProcess::Signal(int signal) {
    if (started() && !Ended())
        ::kill(_pid, signal);
}

int GameProcess::Wait(double timeoutSeconds) {
    if (!started())
        return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (!Ended()) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, &_status, 0);
            _ended = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // An exit with status 143 gives 143; a game killed at the timeout gives -9, from SIGKILL.
    return WIFEXITED(_status) ? WEXITSTATUS(_status) : -WTERMSIG(_status);
}

} // namespace apptest
