/*
 * Opens a window and runs the game in it against the real clock. Each turn of the loop queues
 * scripted clicks, handles SDL's events, looks for a reason to stop, ticks the engine and sleeps
 * until the next frame is due. Painting happens inside the tick, through a hook on the engine's
 * draw phase. Events reach the game through the pointer and the session, and the session decides
 * whether the loop runs or pauses. RunDesktop owns the window and the renderer, and destroys them
 * after all that draws with them.
 */
#include "app/desktop/DesktopWindow.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/DesktopDrawList.h"
#include "app/DesktopPointer.h"
#include "app/DesktopSession.h"
#include "app/FrontEndRun.h"
#include "app/GameStart.h"
#include "app/MassLabelWatch.h"
#include "app/desktop/DesktopPainter.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Rendering/Screen.h"
#include "engine/SceneManager.h"

namespace app {
namespace {
using Clock = std::chrono::steady_clock;

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kTitle = "Lifting game";
// A portrait phone's proportions.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
// Scripted clicks: the first once the game has had a second to start, then one
// every half second, each held for a tenth of a second.
constexpr double kFirstClick = 1.0;
constexpr double kClickEvery = 0.5;
constexpr double kClickHold = 0.1;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// SDL's video and font libraries for the length of a run.
struct SdlLibraries {
    // When this throws, the destructor does not run, so a font library that fails to start has to
    // be matched by SDL_Quit here.
    SdlLibraries() {
        // The game's own handlers take the signals that end a run.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError() +
                                     " (try --headless)");
        if (TTF_Init() != 0) {
            SDL_Quit();
            throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
        }
    }
    ~SdlLibraries() {
        TTF_Quit();
        SDL_Quit();
    }
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;
};

// A window of phone proportions that fits the display.
SDL_Window* OpenWindow() {
    int width = kWidth, height = kHeight;
    SDL_Rect usable;
    // Only a display too low for the full window plus 40 shrinks it. A usable height of 768 gives
    // 728, and a width of 728 * 540 / 960 = 409. The lower bound of 320 gives 180 wide, the same
    // as the minimum size set below.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.h < height + 40) {
        height = std::max(320, usable.h - 40);
        width = height * kWidth / kHeight;
    }
    SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, 180, 320);
    return window;
}

SDL_Renderer* OpenRenderer(SDL_Window* window) {
    // Falls back to drawing in software where no accelerated renderer can be made. Neither asks
    // for vertical sync, so the frame rate is held by Pace.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer)
        throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    return renderer;
}

// Queues a left button event as a mouse would send it, with the position in window coordinates and
// not in pixels. SDL copies the event, so the local one may go.
void PushMouseButton(Uint32 type, Uint32 windowId, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = windowId;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

// One run of the game in a window that it borrows. The engine is declared before the painter and
// the session, so it is built before the session that refers to it and destroyed after both.
class DesktopRun {
public:
    DesktopRun(const CommandLine& cl, const std::filesystem::path& dataFolder, SDL_Window* window,
               SDL_Renderer* renderer)
        : _cl(cl), _window(window), _renderer(renderer), _engine(Config(cl, dataFolder)),
          _painter(renderer, kFontPath), _session(_engine) {}

    int Run() {
        // Done before the game starts, so that its first layout already sees the window's real
        // size.
        FollowWindowSize();
        StartGame(_engine, _cl);
        // The hook holds this object, which owns the engine and so lasts as long as the hook can
        // be called. The label is sampled after painting, once for each frame drawn.
        _engine.AddPhaseHook(engine::FramePhase::Draw, [this] {
            _painter.Paint(CollectDrawList(engine::Screen::width(), engine::Screen::height()));
            _painter.Present();
            _massLabel.Sample();
        });
        const Clock::time_point start = Clock::now();
        Clock::time_point last = start, next = start;
        while (_session.running()) {
            // Measured from the start and not from game time, so minutes spent minimised count
            // towards the scripted clicks and the time limit.
            double elapsed = Seconds(Clock::now() - start);
            PushScriptedClicks(elapsed);
            SDL_Event e;
            while (SDL_PollEvent(&e))
                Handle(e);
            // The three reasons that do not come as window events are looked at once a turn, after
            // the events. A limit of 0 seconds means none.
            if (engine::Application::quitRequested() || LeaveSignals::Received() ||
                (_cl.seconds > 0 && elapsed >= _cl.seconds))
                _session.Close();
            // Closing can happen in an event or just above, and no further frame may be ticked
            // after it.
            if (!_session.running())
                break;
            // The wait has a limit because a signal, a quit request or the time limit queues no
            // event. They are noticed within about a tenth of a second. The null leaves the event
            // that ended the wait in the queue for the poll above.
            if (_session.paused()) {
                // No frames while minimised; the pause is not game time.
                SDL_WaitEventTimeout(nullptr, 100);
                // Without moving both times on, the first step after the pause would be measured
                // from before it.
                last = next = Clock::now();
                continue;
            }
            Clock::time_point now = Clock::now();
            _engine.Tick(DesktopSession::StepSeconds(Seconds(now - last)));
            last = now;
            // A failed start leaves before the sleep and skips the screenshot and the report
            // below.
            if (!StartFailure().empty())
                break;
            Pace(next);
        }
        // The boot has logged why; the log shows its errors on standard error.
        if (!StartFailure().empty())
            return 1;
        int code = 0;
        if (!_cl.screenshot.empty()) {
            // The last frame has been presented, after which SDL no longer promises its contents,
            // so it is painted again and read back before any Present.
            _painter.Paint(CollectDrawList(engine::Screen::width(), engine::Screen::height()));
            std::string error;
            if (!_painter.SaveBmp(_cl.screenshot, error)) {
                std::fprintf(Console::Err(), "error: %s\n", error.c_str());
                code = 1;
            }
        }
        if (_massLabel.Seen())
            std::fprintf(Console::Out(), "mass label: \"%s\" -> \"%s\"\n", _massLabel.First().c_str(),
                         _massLabel.Last().c_str());
        std::fprintf(Console::Out(), "windowed session: %.1f seconds in scene %s, data folder %s\n",
                     Seconds(Clock::now() - start), engine::SceneManager::GetActiveScene().name().c_str(),
                     engine::Application::persistentDataPath().c_str());
        // Asked last, so that a save that could not be written turns an otherwise good run into
        // exit code 1.
        if (ReportFailedWrites())
            code = 1;
        return code;
    }

private:
    // Static because it runs in the constructor's initialiser list, before the engine exists.
    static engine::EngineConfig Config(const CommandLine& cl, const std::filesystem::path& dataFolder) {
        engine::EngineConfig config;
        config.dataDir = dataFolder;
        config.simulatedClock = false;
        config.seed = cl.seed;
        return config;
    }

    // The drawable's pixels are the engine's screen, so canvases scale with the window.
    void FollowWindowSize() {
        // A dense display has more pixels than window units, say 1080 by 1920 for a window of 540
        // by 960. Mouse events come in window units and the game's screen is in pixels, so the
        // pointer is given both sizes. If the pixel size cannot be read, the two are taken as
        // equal.
        int pointsWide = 0, pointsHigh = 0, pixelsWide = 0, pixelsHigh = 0;
        SDL_GetWindowSize(_window, &pointsWide, &pointsHigh);
        if (SDL_GetRendererOutputSize(_renderer, &pixelsWide, &pixelsHigh) != 0) {
            pixelsWide = pointsWide;
            pixelsHigh = pointsHigh;
        }
        _pointer.SetWindowSize(pointsWide, pointsHigh, pixelsWide, pixelsHigh);
        // A size of zero never reaches the screen, and an unchanged one is not set again.
        if (pixelsWide > 0 && pixelsHigh > 0 &&
            (pixelsWide != engine::Screen::width() || pixelsHigh != engine::Screen::height()))
            engine::Screen::SetResolution(pixelsWide, pixelsHigh);
    }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
        // SDL also sends this after the last window is asked to close, so Close can be called
        // twice for one click on the close button.
        case SDL_QUIT:
            _session.Close();
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(e.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                _pointer.Press(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                _pointer.Release(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            break;
        case SDL_MOUSEMOTION:
            _pointer.Move(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            break;
        default:
            break;
        }
    }

    void HandleWindow(const SDL_WindowEvent& e) {
        switch (e.event) {
        case SDL_WINDOWEVENT_CLOSE:
            _session.Close();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The release may never arrive once the window is hidden or loses focus, so a press in
            // progress is dropped instead of staying down.
            _pointer.Cancel();
            _session.Minimised();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            _session.Restored();
            // The size may have changed while the window was away, so it is read again here.
            FollowWindowSize();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _session.FocusChanged(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _pointer.Cancel();
            _session.FocusChanged(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            FollowWindowSize();
            break;
        default:
            break;
        }
    }

    // Clicks asked for on the command line go through the same events a mouse sends.
    void PushScriptedClicks(double elapsed) {
        const Uint32 id = SDL_GetWindowID(_window);
        while (_clicksPressed < _cl.clicks.size() && elapsed >= kFirstClick + kClickEvery * _clicksPressed) {
            const auto& p = _cl.clicks[_clicksPressed++];
            PushMouseButton(SDL_MOUSEBUTTONDOWN, id, p.x, p.y);
        }
        // Releases never overtake presses, so each one matches a click that was already sent.
        while (_clicksReleased < _clicksPressed &&
               elapsed >= kFirstClick + kClickEvery * _clicksReleased + kClickHold) {
            const auto& p = _cl.clicks[_clicksReleased++];
            PushMouseButton(SDL_MOUSEBUTTONUP, id, p.x, p.y);
        }
    }

    // Sleeps out the rest of the frame; a late frame starts the next at once
    // instead of hurrying to catch up.
    static void Pace(Clock::time_point& next) {
        const auto frame = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(DesktopSession::FrameSeconds()));
        next += frame;
        Clock::time_point now = Clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now;
    }

    const CommandLine& _cl;
    SDL_Window* _window;
    SDL_Renderer* _renderer;
    engine::Engine _engine;
    DesktopPainter _painter;
    DesktopPointer _pointer;
    DesktopSession _session;
    MassLabelWatch _massLabel;
    std::size_t _clicksPressed = 0;
    std::size_t _clicksReleased = 0;
};

} // namespace

int RunDesktop(const CommandLine& cl) {
    try {
        // Declared before the libraries and so destroyed after them. It also supplies the data
        // folder for the engine.
        FrontEndRun run(cl);
        SdlLibraries libraries;
        SDL_Window* window = OpenWindow();
        SDL_Renderer* renderer = nullptr;
        int code = 1;
        // The window and renderer are plain pointers, so a throw has to release them here before
        // it goes on to the outer handler. By then the run and its painter are gone, and their
        // textures with them. The renderer is still null if opening it was what failed.
        try {
            renderer = OpenRenderer(window);
            DesktopRun desktop(cl, run.dataFolder(), window, renderer);
            code = desktop.Run();
        } catch (...) {
            if (renderer)
                SDL_DestroyRenderer(renderer);
            SDL_DestroyWindow(window);
            throw;
        }
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        // A failure of the run's own outranks the signal. A good run ended by Ctrl-C, signal 2,
        // gives 130.
        return code != 0 ? code : LeaveSignals::ExitStatus();
    } catch (const std::exception& e) {
        std::fprintf(Console::Err(), "error: %s\n", e.what());
        return 1;
    }
}

} // namespace app
