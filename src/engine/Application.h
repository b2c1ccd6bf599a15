#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsEditor, LinuxEditor };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What the platform tells the game about the app; owned by the engine.
struct ApplicationState {
    void Init(const std::filesystem::path& dataDir);

    std::filesystem::path persistentDataPath;
    int targetFrameRate = -1;
    RuntimePlatform platform = RuntimePlatform::Android;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool isPaused = false;
    bool isFocused = true;
    bool quitRequested = false;
    std::vector<std::string> openedUrls;
    Event<bool> focusChanged;
    Event<> quitting;
    Event<> lowMemory;
};

class Application {
public:
    static std::string persistentDataPath();
    static std::filesystem::path dataFolder();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isEditor() { return false; }
    static bool isMobilePlatform();
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
    static bool isFocused();
    // Logged and remembered; never run as a command.
    static void OpenURL(const std::string& url);
    // Asks the host to end the run after this frame.
    static void Quit();
    static bool quitRequested();
    static Event<>& lowMemory();
    static Event<>& quitting();
    static Event<bool>& focusChanged();
};

// The platform's default data folder: $XDG_DATA_HOME/lifting-game, else ~/.local/share/lifting-game,
// else lifting-game-data in the working folder; a relative XDG_DATA_HOME or HOME counts as unset.
// Throws std::runtime_error when there is none of them.
std::filesystem::path DefaultDataFolder();
// The data folder a run uses: `dataDir`, or the default when it is empty.
std::filesystem::path ChosenDataFolder(const std::filesystem::path& dataDir);

} // namespace engine
