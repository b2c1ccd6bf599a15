#pragma once

namespace engine {

// The display's size in pixels, set by the front end (a portrait phone by default).
struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 420;
    int version = 0; // grows with every change, so layouts know to follow
};

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void SetResolution(int width, int height);
    static int Version();
};

} // namespace engine
