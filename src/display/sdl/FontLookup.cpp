#include "display/sdl/FontLookup.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <system_error>

namespace glimmer {

std::string FontFileFor(const std::string& familyName) {
    if (!FcInit()) return {};
    const std::unique_ptr<FcPattern, void (*)(FcPattern*)> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(familyName.c_str()));
    // Only outline fonts: SDL_ttf cannot scale bitmap fonts to the sizes the scene asks for.
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcPattern, void (*)(FcPattern*)> match(FcFontMatch(nullptr, pattern.get(), &result),
                                                                 FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return {};
    return reinterpret_cast<const char*>(file);
}

std::future<void> ReadFontConfigurationAhead() {
    try {
        return std::async(std::launch::async, [] { FcInit(); });
    } catch (const std::system_error&) {
        return {};  // no thread to spare: read on the first look-up
    }
}

}  // namespace glimmer
