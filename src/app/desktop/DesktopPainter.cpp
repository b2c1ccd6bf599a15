/*
 * Turns a list of triangles, rectangles and texts into one SDL frame and can save that frame as a
 * picture. Paint starts a new frame number, clears, draws the items in list order so that later
 * ones cover earlier ones, and then prunes the text cache. Text goes through two caches, opened
 * fonts by size and finished textures by text, size and wrap width. The frame number ties drawing
 * to pruning. Saving reads the renderer's pixels back, so it has to come after Paint and before
 * Present.
 */
#include "app/desktop/DesktopPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/AtomicFile.h"

namespace app {
namespace {
constexpr int kSmallestFont = 4;
constexpr int kLargestFont = 256;
// Checked before a font is opened, so no more than this many are held. Sizes from 4 to 256 allow
// 253 different ones, so the limit can be reached.
constexpr std::size_t kMostFontSizes = 48;

// Values outside 0 to 1 are clamped first, since the cast to a byte would wrap them: 1.7 gives 255
// and not 178. Halves round up, so 0.5 is 127.5 and becomes 128.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(engine::Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

} // namespace

DesktopPainter::DesktopPainter(SDL_Renderer* renderer, std::string fontPath)
    : _renderer(renderer), _fontPath(std::move(fontPath)) {
    // Opening one size now makes a bad font path fail at construction instead of as silently
    // absent text later. The font stays in the cache for the first text of 16 pixels.
    if (!Font(16))
        throw std::runtime_error("cannot open the font " + _fontPath + ": " + TTF_GetError() +
                                 " (install fonts-dejavu-core)");
    // SDL's default for plain shapes is no blending, which would draw a half transparent rectangle
    // solid.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// The textures belong to the renderer and the fonts to the font library, so the painter must go
// before the renderer is destroyed and before TTF_Quit.
DesktopPainter::~DesktopPainter() {
    for (auto& [key, text] : _texts)
        SDL_DestroyTexture(text.texture);
    for (auto& [size, font] : _fonts)
        TTF_CloseFont(font);
}

void DesktopPainter::Paint(const DrawList& list) {
    // Counted before any drawing, because Text stamps what it uses with this number and
    // DropUnusedTexts compares against it at the end.
    ++_frame;
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    for (const DrawItem& item : list) {
        switch (item.kind) {
        case DrawItem::Kind::Triangles:
            DrawTriangles(item);
            break;
        case DrawItem::Kind::Rect:
            DrawRect(item);
            break;
        case DrawItem::Kind::Text:
            DrawText(item, false);
            break;
        case DrawItem::Kind::SpriteLabel:
            DrawText(item, true);
            break;
        }
    }
    DropUnusedTexts();
}

void DesktopPainter::Present() {
    SDL_RenderPresent(_renderer);
}

void DesktopPainter::DrawTriangles(const DrawItem& item) {
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(item.vertices.size());
    for (const DrawVertex& v : item.vertices)
        vertices.push_back(SDL_Vertex{{v.x, v.y}, ToSdl(v.color), {0, 0}});
    // With no index list, each three vertices in a row make one triangle. The null texture leaves
    // the vertex colours alone to fill it.
    if (!vertices.empty())
        SDL_RenderGeometry(_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr,
                           0);
}

void DesktopPainter::DrawRect(const DrawItem& item) {
    SDL_Color c = ToSdl(item.color);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_FRect r{item.rect.x, item.rect.y, item.rect.width, item.rect.height};
    SDL_RenderFillRectF(_renderer, &r);
}

void DesktopPainter::DrawText(const DrawItem& item, bool clip) {
    // Rounding to whole pixels lets a smoothly growing label reuse fonts and textures: 23.6 and
    // 24.4 both ask for 24.
    int pixels = std::clamp(static_cast<int>(std::lround(item.fontPixels)), kSmallestFont, kLargestFont);
    // Lines of several words wrap at the label's width; a single word runs past it
    // rather than break (0 wraps at line breaks only).
    bool words = item.text.find(' ') != std::string::npos;
    // The floor of two font heights keeps a very narrow label from wrapping at almost each letter:
    // a label 30 wide at 24 pixels wraps at 48.
    int wrap = words ? std::max(static_cast<int>(std::lround(item.rect.width)), pixels * 2) : 0;
    const CachedText* text = Text(item.text, pixels, wrap);
    if (!text)
        return;
    SDL_Color c = ToSdl(item.color);
    // The cached picture is white, so multiplying it by the item's colour gives that colour. Both
    // modulations are set on each draw because the texture still carries those of its last use.
    SDL_SetTextureColorMod(text->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(text->texture, c.a);
    // Centred on the label both ways, even when the text is larger. A text 140 wide in a label at
    // x 20 and 100 wide starts at 0 and runs 20 past each side.
    SDL_FRect dst{item.rect.x + (item.rect.width - static_cast<float>(text->width)) / 2,
                  item.rect.y + (item.rect.height - static_cast<float>(text->height)) / 2,
                  static_cast<float>(text->width), static_cast<float>(text->height)};
    if (clip) {
        SDL_Rect area{static_cast<int>(item.rect.x), static_cast<int>(item.rect.y),
                      static_cast<int>(item.rect.width), static_cast<int>(item.rect.height)};
        SDL_RenderSetClipRect(_renderer, &area);
    }
    SDL_RenderCopyF(_renderer, text->texture, nullptr, &dst);
    // The clip stays on the renderer until it is lifted, and would cut off the items drawn next.
    if (clip)
        SDL_RenderSetClipRect(_renderer, nullptr);
}

TTF_Font* DesktopPainter::Font(int pixels) {
    auto it = _fonts.find(pixels);
    if (it != _fonts.end())
        return it->second;
    // Clearing the texts makes pointers from earlier Text calls dangle. DrawText is finished with
    // its own pointer before it asks for another, and that order must hold.
    if (_fonts.size() >= kMostFontSizes) {
        // Tweened sizes can ask for many; start over rather than hold them all.
        for (auto& [key, text] : _texts)
            SDL_DestroyTexture(text.texture);
        _texts.clear();
        for (auto& [size, font] : _fonts)
            TTF_CloseFont(font);
        _fonts.clear();
    }
    TTF_Font* font = TTF_OpenFont(_fontPath.c_str(), pixels);
    if (!font)
        return nullptr;
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    _fonts.emplace(pixels, font);
    return font;
}

// Gives a picture owned by the cache, or null when the font, the rendering or the texture fails. A
// failure is not stored, so the next frame that draws the text tries again. The pointer outlives
// later insertions, as a map's elements do not move.
const DesktopPainter::CachedText* DesktopPainter::Text(const std::string& text, int pixels, int wrapWidth) {
    TextKey key{text, pixels, wrapWidth};
    auto it = _texts.find(key);
    if (it != _texts.end()) {
        it->second.lastFrame = _frame;
        return &it->second;
    }
    // This may empty the text cache, so nothing found in it before this call may be used after it.
    TTF_Font* font = Font(pixels);
    if (!font)
        return nullptr;
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, wrapWidth);
    if (!surface)
        return nullptr;
    CachedText cached;
    cached.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    cached.width = surface->w;
    cached.height = surface->h;
    cached.lastFrame = _frame;
    SDL_FreeSurface(surface);
    if (!cached.texture)
        return nullptr;
    return &_texts.emplace(std::move(key), cached).first->second;
}

void DesktopPainter::DropUnusedTexts() {
    for (auto it = _texts.begin(); it != _texts.end();) {
        // A text drawn in this frame or the one before stays. In frame 10, one last drawn in 9 is
        // kept and one last drawn in 8 goes.
        if (it->second.lastFrame < _frame - 1) {
            SDL_DestroyTexture(it->second.texture);
            it = _texts.erase(it);
        } else {
            ++it;
        }
    }
}

bool DesktopPainter::SaveBmp(const std::string& path, std::string& error) {
    auto fail = [&](const std::string& why) {
        error = "cannot write " + path + ": " + why;
        return false;
    };
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0)
        return fail(SDL_GetError());
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), &SDL_FreeSurface);
    if (!surface ||
        SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0)
        return fail(SDL_GetError());
    // Only a regular file takes the picture, and opening never waits: a FIFO in its place
    // would hold the window at its end until something read it.
    std::FILE* file = nullptr;
    try {
        const int fd = engine::OpenRegularFileToWrite(path, false, engine::WritePath::NamedByUser);
        file = ::fdopen(fd, "wb");
        if (!file)
            ::close(fd);
    } catch (const std::runtime_error& e) {
        // The exception's text is passed on as it stands, without the prefix that fail adds.
        error = e.what();
        return false;
    }
    if (!file)
        return fail(std::strerror(errno));
    // Ownership moves up in steps: the stream has taken the descriptor, SDL_TRUE gives the stream
    // to this object, and the 1 passed to SDL_SaveBMP_RW closes them all, also when writing fails.
    SDL_RWops* out = SDL_RWFromFP(file, SDL_TRUE);
    if (!out) {
        std::fclose(file);
        return fail(SDL_GetError());
    }
    if (SDL_SaveBMP_RW(surface.get(), out, 1) != 0)
        return fail(SDL_GetError());
    return true;
}

} // namespace app
