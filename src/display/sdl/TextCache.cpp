#include "display/sdl/TextCache.h"

#include <algorithm>
#include <cmath>

#include "display/sdl/FontLookup.h"
#include "platform/StandardError.h"

namespace glimmer {

namespace {

// A line taller than the stage cannot show more of itself.
constexpr int kLargestCellHeight = 600;
constexpr int kBoldWeight = 600;
// The texts of one frame are few; the clock's text changes every second, so the cache is
// emptied between presentations once this many have gathered.
constexpr std::size_t kMostCachedTexts = 64;

// Bytes of the first `characters` UTF-8 characters of text.
std::size_t PrefixBytes(const std::string& text, int characters) {
    std::size_t at = 0;
    for (int i = 0; i < characters && at < text.size(); ++i) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}

}  // namespace

TextCache::TextCache() : fontConfiguration_(ReadFontConfigurationAhead()) {
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_) SayOnStandardError("no text can be drawn: ", TTF_GetError());
}

TextCache::~TextCache() {
    texts_.clear();
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
}

std::optional<TextFont> TextCache::FontFor(const std::string& familyName, int cellHeight, int weight, bool italic,
                                           bool underline, bool strikeout) {
    if (!ttfStarted_ || cellHeight < 1) return std::nullopt;
    auto file = fontFiles_.find(familyName);
    if (file == fontFiles_.end()) {
        if (fontConfiguration_.valid()) fontConfiguration_.get();
        file = fontFiles_.emplace(familyName, FontFileFor(familyName)).first;
        if (file->second.empty()) SayOnStandardError("no font found for \"", familyName, "\"");
    }
    if (file->second.empty()) return std::nullopt;
    const int style = (weight >= kBoldWeight ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0) |
                      (underline ? TTF_STYLE_UNDERLINE : 0) | (strikeout ? TTF_STYLE_STRIKETHROUGH : 0);
    return TextFont{file->second, std::min(cellHeight, kLargestCellHeight), style};
}

TTF_Font* TextCache::OpenFont(const std::string& file, int cellHeight, int style) {
    const FontKey key{file, cellHeight, style};
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second.get();

    std::unique_ptr<TTF_Font, FontDeleter> font(TTF_OpenFont(file.c_str(), cellHeight));
    if (font) {
        // SDL_ttf sizes the em; the scene sizes the whole line, ascent plus descent.
        const int lineHeight = TTF_FontHeight(font.get());
        if (lineHeight > 0 && lineHeight != cellHeight)
            TTF_SetFontSize(font.get(), std::max(1, (cellHeight * cellHeight + lineHeight / 2) / lineHeight));
        TTF_SetFontStyle(font.get(), style);
    } else {
        SayOnStandardError("cannot open the font ", file, ": ", TTF_GetError());
    }
    return fonts_.emplace(key, std::move(font)).first->second.get();
}

const Picture* TextCache::Rendered(const TextFont& font, double scale, const std::string& text, std::uint32_t colour,
                                   int visibleWidth) {
    if (visibleWidth <= 0) return nullptr;
    // The line is as many device pixels high as the screen gives its logical height.
    const int cellHeight = std::max(1, static_cast<int>(std::lround(font.cellHeight * scale)));
    TTF_Font* ttf = OpenFont(font.file, cellHeight, font.style);
    if (!ttf) return nullptr;
    const TextKey key{ttf, text, colour, visibleWidth};
    auto found = texts_.find(key);
    if (found == texts_.end()) found = texts_.emplace(key, Render(ttf, text, colour, visibleWidth)).first;
    return found->second.get();
}

void TextCache::Trim() {
    if (texts_.size() >= kMostCachedTexts) texts_.clear();
}

PictureHandle TextCache::Render(TTF_Font* font, const std::string& text, std::uint32_t colour, int visibleWidth) const {
    // Only what can be seen is rendered, so that a huge font or a long message stays small.
    int extent = 0, fitting = 0;
    std::string visible = text;
    if (TTF_MeasureUTF8(font, text.c_str(), visibleWidth, &extent, &fitting) == 0)
        visible.resize(PrefixBytes(text, fitting + 1));
    if (visible.empty()) return nullptr;
    const SDL_Color ink{static_cast<Uint8>(colour & 0xFF), static_cast<Uint8>((colour >> 8) & 0xFF),
                        static_cast<Uint8>((colour >> 16) & 0xFF), 255};
    SurfaceHandle rendered(TTF_RenderUTF8_Blended(font, visible.c_str(), ink));
    if (!rendered || !Premultiply(*rendered)) return nullptr;
    return Picture::Of(std::move(rendered));
}

}  // namespace glimmer
