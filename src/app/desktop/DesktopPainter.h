#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "app/DesktopDrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace app {

// Draws a draw list with SDL's renderer: triangles and rectangles blended by
// their alpha, texts in one font at the sizes asked for. Text pictures are kept
// while they are drawn every frame and dropped once they are not.
class DesktopPainter {
public:
    // Throws when the font cannot be opened.
    DesktopPainter(SDL_Renderer* renderer, std::string fontPath);
    ~DesktopPainter();
    DesktopPainter(const DesktopPainter&) = delete;
    DesktopPainter& operator=(const DesktopPainter&) = delete;

    // Clears and draws the frame; Present shows it.
    void Paint(const DrawList& list);
    void Present();
    // Writes what Paint drew (before Present) to a BMP file, a regular one; false with a
    // message saying what could not be written and why.
    bool SaveBmp(const std::string& path, std::string& error);

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int lastFrame = 0;
    };
    using TextKey = std::tuple<std::string, int, int>; // text, pixels, wrap width

    void DrawTriangles(const DrawItem& item);
    void DrawRect(const DrawItem& item);
    void DrawText(const DrawItem& item, bool clip);
    TTF_Font* Font(int pixels);
    const CachedText* Text(const std::string& text, int pixels, int wrapWidth);
    void DropUnusedTexts();

    SDL_Renderer* _renderer;
    std::string _fontPath;
    std::map<int, TTF_Font*> _fonts;
    std::map<TextKey, CachedText> _texts;
    int _frame = 0;
};

} // namespace app
