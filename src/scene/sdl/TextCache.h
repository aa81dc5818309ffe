#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace glimmer {

// Texts rendered through SDL_ttf in the fonts fontconfig finds, each distinct text (font,
// size, style, text, colour) rendered once and kept while it is drawn.
class TextCache {
public:
    TextCache();
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The font of the following texts. cellHeight is the height of a line in pixels; weights
    // from 600 up are bold.
    void SetFont(const std::string& familyName, int cellHeight, int weight, bool italic, bool underline,
                 bool strikeout);

    // The text in the current font and colour (0xBBGGRR), cut after the first character
    // that reaches past visibleWidth pixels. nullptr when nothing of it can be drawn.
    SDL_Surface* Rendered(const std::string& text, std::uint32_t colour, int visibleWidth);

private:
    struct FontDeleter {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };
    using FontKey = std::tuple<std::string, int, int>;  // file, cell height, style
    using TextKey = std::tuple<TTF_Font*, std::string, std::uint32_t, int>;

    TTF_Font* OpenFont(const std::string& file, int cellHeight, int style);
    std::unique_ptr<SDL_Surface, SurfaceDeleter> Render(const std::string& text, std::uint32_t colour,
                                                        int visibleWidth) const;

    bool ttfStarted_ = false;
    std::map<std::string, std::string> fontFiles_;  // family name -> file
    std::map<FontKey, std::unique_ptr<TTF_Font, FontDeleter>> fonts_;
    std::map<TextKey, std::unique_ptr<SDL_Surface, SurfaceDeleter>> texts_;
    TTF_Font* font_ = nullptr;
};

}  // namespace glimmer
