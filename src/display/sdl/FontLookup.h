#pragma once

#include <string>

namespace glimmer {

// The font file fontconfig chooses for a family name ("Arial" gives a metric-compatible
// font such as Liberation Sans); the desktop's sans-serif font for names it does not know.
// Empty when fontconfig finds no font at all.
std::string FontFileFor(const std::string& familyName);

}  // namespace glimmer
