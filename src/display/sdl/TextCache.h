#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "display/sdl/Picture.h"

namespace glimmer {

// A font as the scene asks for it: its file, the height of a line in logical pixels and the
// SDL_ttf style.
struct TextFont {
    std::string file;
    int cellHeight = 0;
    int style = 0;
    bool operator==(const TextFont&) const = default;
};

// Texts rendered through SDL_ttf in the fonts fontconfig finds, at the size of the screen that
// shows them, each distinct text (font, scale, text, colour, width) rendered once and kept
// while it is drawn.
class TextCache {
public:
    TextCache();
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The font for a family name; cellHeight is the height of a line in logical pixels;
    // weights from 600 up are bold. Nothing when no text can be drawn in it.
    std::optional<TextFont> FontFor(const std::string& familyName, int cellHeight, int weight, bool italic,
                                    bool underline, bool strikeout);

    // The text in the font at `scale` device pixels a logical pixel and in the colour
    // 0xBBGGRR, cut after the first character that reaches past visibleWidth device pixels.
    // nullptr when nothing of it can be drawn. Stays valid until the next Trim.
    const Picture* Rendered(const TextFont& font, double scale, const std::string& text, std::uint32_t colour,
                            int visibleWidth);
    // Lets go of the rendered texts once many have gathered (the clock's text changes every
    // second).
    void Trim();

private:
    struct FontDeleter {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    using FontKey = std::tuple<std::string, int, int>;  // file, cell height in device pixels, style
    using TextKey = std::tuple<TTF_Font*, std::string, std::uint32_t, int>;

    TTF_Font* OpenFont(const std::string& file, int cellHeight, int style);
    PictureHandle Render(TTF_Font* font, const std::string& text, std::uint32_t colour, int visibleWidth) const;

    bool ttfStarted_ = false;
    std::future<void> fontConfiguration_;           // read while the display opens
    std::map<std::string, std::string> fontFiles_;  // family name -> file
    std::map<FontKey, std::unique_ptr<TTF_Font, FontDeleter>> fonts_;
    std::map<TextKey, PictureHandle> texts_;
};

}  // namespace glimmer
