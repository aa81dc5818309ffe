#pragma once

#include <future>
#include <string>

namespace glimmer {

// The font file fontconfig chooses for a family name ("Arial" gives a metric-compatible
// font such as Liberation Sans); the desktop's sans-serif font for names it does not know.
// Empty when fontconfig finds no font at all.
std::string FontFileFor(const std::string& familyName);

// Reads fontconfig's configuration on a thread of its own (milliseconds of parsing that would
// otherwise hold up the first picture); wait for it before the first FontFileFor.
std::future<void> ReadFontConfigurationAhead();

}  // namespace glimmer
