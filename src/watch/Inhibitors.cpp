/*
 * Keeps the held inhibitors in a plain list that is searched by cookie or by caller; one caller
 * may hold several.
 */
#include "watch/Inhibitors.h"

#include <algorithm>

namespace glimmer {

std::uint32_t Inhibitors::Add(std::string caller) {
    // Cookies are never reused while held, also when the count wraps.
    do {
        // After the largest 32-bit value the count wraps to 0, which is skipped, and goes on at 1
        // unless that is held.
        ++lastCookie_;
    } while (lastCookie_ == 0 ||
             std::any_of(held_.begin(), held_.end(), [this](const Held& h) { return h.cookie == lastCookie_; }));
    held_.push_back({lastCookie_, std::move(caller)});
    return lastCookie_;
}

bool Inhibitors::Remove(std::uint32_t cookie) {
    return std::erase_if(held_, [cookie](const Held& h) { return h.cookie == cookie; }) > 0;
}

std::size_t Inhibitors::CallerLeft(std::string_view caller) {
    return std::erase_if(held_, [caller](const Held& h) { return h.caller == caller; });
}

}  // namespace glimmer
