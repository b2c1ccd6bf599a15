#pragma once

namespace engine {
class Engine;
}

namespace app {

// What the desktop window's life means to the game, told as a phone tells it:
// minimising pauses the app and restoring resumes it; focus changes pass on;
// closing the window pauses (so the saved game is written) and then quits.
class DesktopSession {
public:
    static constexpr int kDefaultFrameRate = 60;

    explicit DesktopSession(engine::Engine& engine) : _engine(engine) {}

    void Minimised();
    void Restored();
    void FocusChanged(bool focused);
    // Closing the window, or the game asking to quit. Only the first counts.
    void Close();

    bool running() const { return _running; }
    // No frames run while the app is paused.
    bool paused() const { return _paused; }

    // How long a frame should last: the game's target frame rate when it sets
    // one, else 60 frames a second.
    static double FrameSeconds();
    // The step a frame advances the game by: what the frame measured, but never
    // so much that one stall (a dragged window, a debugger) leaps the game ahead.
    static float StepSeconds(double measuredSeconds);

private:
    engine::Engine& _engine;
    bool _running = true;
    bool _paused = false;
};

} // namespace app
