#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glimmer {

// The idle inhibitors that programs hold through org.freedesktop.ScreenSaver: each has a
// cookie, and ends when it is given back or when the bus connection that asked for it leaves.
class Inhibitors {
public:
    // A new inhibitor for `caller` (its unique bus name); returns its cookie, never 0.
    std::uint32_t Add(std::string caller);
    // Ends the inhibitor `cookie`, whoever asks (a player may give it back from another
    // connection); false when there is none.
    bool Remove(std::uint32_t cookie);
    // Ends every inhibitor of `caller`; returns how many.
    std::size_t CallerLeft(std::string_view caller);

    bool Any() const { return !held_.empty(); }

private:
    struct Held {
        std::uint32_t cookie;
        std::string caller;
    };
    std::vector<Held> held_;
    std::uint32_t lastCookie_ = 0;
};

}  // namespace glimmer
