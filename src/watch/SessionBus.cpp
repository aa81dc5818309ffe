/*
 * Wraps the sd-bus connection for a poll loop: PrepareWait empties the queue and names the events
 * to wait for, Timeout limits the wait, and Dispatch handles what came. Handlers registered on the
 * connection run inside PrepareWait and Dispatch.
 */
#include "watch/SessionBus.h"

#include <time.h>

#include <algorithm>
#include <cstdint>

namespace glimmer {

std::unique_ptr<SessionBus> SessionBus::Open() {
    sd_bus* bus = nullptr;
    if (sd_bus_open_user(&bus) < 0) return nullptr;
    return std::unique_ptr<SessionBus>(new SessionBus(bus));
}

SessionBus::~SessionBus() { sd_bus_flush_close_unref(bus_); }

bool SessionBus::NameHasOwner(const std::string& name) const {
    return AskYesNo("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner", "s",
                    name.c_str())
        .value_or(false);
}

// Without flags the request neither queues nor replaces an owner, so it fails at once when the
// name is taken.
bool SessionBus::OwnName(const std::string& name) { return sd_bus_request_name(bus_, name.c_str(), 0) >= 0; }

std::optional<bool> SessionBus::ReadYesNo(int called, sd_bus_message* reply) {
    // sd-bus writes a boolean as an int, so a bool here would be overrun.
    int answer = 0;
    const bool read = called >= 0 && sd_bus_message_read(reply, "b", &answer) > 0;
    sd_bus_message_unref(reply);
    if (!read) return std::nullopt;
    return answer != 0;
}

int SessionBus::Descriptor() const { return sd_bus_get_fd(bus_); }

short SessionBus::PrepareWait() {
    // Messages may already sit in sd-bus's own queue, read in while a blocking call waited for its
    // reply; poll would not wake for those.
    ProcessAll();
    const int events = sd_bus_get_events(bus_);
    return static_cast<short>(std::max(events, 0));
}

int SessionBus::Timeout() const {
    std::uint64_t until = 0;
    if (sd_bus_get_timeout(bus_, &until) < 0 || until == UINT64_MAX) return -1;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::uint64_t nowUs = static_cast<std::uint64_t>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
    if (until <= nowUs) return 0;
    // The deadline is absolute, in microseconds of the monotonic clock. Rounding up keeps the loop
    // from waking too early: 1500 microseconds left give 2 ms, and 1 gives 1 ms rather than a busy
    // 0.
    return static_cast<int>(std::min<std::uint64_t>((until - nowUs + 999) / 1000, INT32_MAX));
}

bool SessionBus::Dispatch(short) { return ProcessAll(); }

bool SessionBus::ProcessAll() {
    int processed = 0;
    while ((processed = sd_bus_process(bus_, nullptr)) > 0) {
    }
    return processed >= 0;
}

}  // namespace glimmer
