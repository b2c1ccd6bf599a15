/*
 * Decides where the game keeps its data and gives static access to application-wide state. The
 * state lives in the engine instance, and the Application functions read or change it there, so
 * they need the engine. The two functions that choose a folder use only the environment and their
 * argument, and can be called without one.
 */
#include "engine/Application.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {
// A base folder from the environment; a relative one counts as unset, as the base
// directory convention has it, rather than move with the working folder.
const char* BaseFolder(const char* name) {
    const char* value = std::getenv(name);
    // An empty value also counts as unset, since its first character is not a slash.
    return value && *value == '/' ? value : nullptr;
}
} // namespace

std::filesystem::path DefaultDataFolder() {
    if (const char* xdg = BaseFolder("XDG_DATA_HOME"))
        return std::filesystem::path(xdg) / "lifting-game";
    if (const char* home = BaseFolder("HOME"))
        return std::filesystem::path(home) / ".local" / "share" / "lifting-game";
    // The error code form keeps a deleted working folder from raising the library's own exception,
    // so that the message below can name the way out.
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    if (ec)
        throw std::runtime_error(
            "no data folder: neither XDG_DATA_HOME nor HOME names an absolute folder and the working folder "
            "cannot be found (" +
            ec.message() + "); name one with --data-dir");
    return here / "lifting-game-data";
}

// A folder given by the caller is taken as it is, relative or not. The absolute path rule holds
// only for the environment.
std::filesystem::path ChosenDataFolder(const std::filesystem::path& dataDir) {
    return dataDir.empty() ? DefaultDataFolder() : dataDir;
}

// A folder that cannot be created is only logged and the path stays set, so later writes there
// fail on their own. Choosing the default folder can still throw.
void ApplicationState::Init(const std::filesystem::path& dataDir) {
    persistentDataPath = ChosenDataFolder(dataDir);
    std::error_code ec;
    std::filesystem::create_directories(persistentDataPath, ec);
    if (ec)
        Log::Error("Cannot create the data folder " + persistentDataPath.string() + ": " + ec.message());
}

namespace {
// Looked up on each call and not kept, so the state is that of the current engine instance.
ApplicationState& App() {
    return Engine::Instance().App();
}
} // namespace

std::string Application::persistentDataPath() {
    return App().persistentDataPath.string();
}
std::filesystem::path Application::dataFolder() {
    return App().persistentDataPath;
}
int Application::targetFrameRate() {
    return App().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    App().targetFrameRate = fps;
}
RuntimePlatform Application::platform() {
    return App().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    App().platform = platform;
}
bool Application::isMobilePlatform() {
    auto p = platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}
NetworkReachability Application::internetReachability() {
    return App().reachability;
}
void Application::SetInternetReachability(NetworkReachability reachability) {
    App().reachability = reachability;
}
bool Application::isFocused() {
    return App().isFocused;
}

// Opens no browser: the address is kept in the list in call order and logged.
void Application::OpenURL(const std::string& url) {
    App().openedUrls.push_back(url);
    Log::Info("Open link: " + url);
}

// Only raises a flag, so the current frame runs to its end. The window's loop reads it on its next
// turn and closes the session.
void Application::Quit() {
    App().quitRequested = true;
}
bool Application::quitRequested() {
    return App().quitRequested;
}
// This and the two below hand out the event itself by reference, so all callers subscribe to and
// raise the same one.
Event<>& Application::lowMemory() {
    return App().lowMemory;
}
Event<>& Application::quitting() {
    return App().quitting;
}
Event<bool>& Application::focusChanged() {
    return App().focusChanged;
}

} // namespace engine
