/*
 * Encodes code points as UTF-8, one to four bytes each, with ToUtf8 appending character by
 * character through AppendUtf8.
 */
#include "help/Utf8.h"

namespace glimmer {

void AppendUtf8(std::string& out, char32_t c) {
    // Replaced first, so the branches below see only encodable values.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = U'\uFFFD';
    const auto byte = [](char32_t value) { return static_cast<char>(value); };
    if (c < 0x80) {
        out += byte(c);
    } else if (c < 0x800) {
        // U+00E9 gives C3 A9: the top bits 3, then the low six bits 29 hex.
        out += byte(0xC0 | c >> 6);
        out += byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += byte(0xE0 | c >> 12);
        out += byte(0x80 | (c >> 6 & 0x3F));
        out += byte(0x80 | (c & 0x3F));
    } else {
        out += byte(0xF0 | c >> 18);
        out += byte(0x80 | (c >> 12 & 0x3F));
        out += byte(0x80 | (c >> 6 & 0x3F));
        out += byte(0x80 | (c & 0x3F));
    }
}

std::string ToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) AppendUtf8(out, c);
    return out;
}

}  // namespace glimmer
