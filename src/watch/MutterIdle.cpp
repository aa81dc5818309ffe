/*
 * Turns the signals of GNOME's idle monitor into the idle and active events of the watcher. An
 * idle watch is made once at the start; each time it fires, a new watch for the user's return is
 * requested, and that one's firing reports activity. Both arrive as the same signal and are told
 * apart by watch id. The callbacks run while the session bus is being processed, so the bus must
 * outlive this object.
 */
#include "watch/MutterIdle.h"

namespace glimmer {

namespace {

constexpr const char* kPath = "/org/gnome/Mutter/IdleMonitor/Core";
constexpr const char* kInterface = "org.gnome.Mutter.IdleMonitor";

}  // namespace

std::unique_ptr<MutterIdle> MutterIdle::Watch(SessionBus& bus, std::chrono::milliseconds idleTime, IdleEvents events) {
    std::unique_ptr<MutterIdle> source(new MutterIdle(bus, std::move(events)));
    sd_bus* connection = bus.Bus();
    // Both matches stand before the watch is asked for, so no signal can slip by between the two;
    // one that comes early waits in the bus's queue until idleWatch_ is set. On a failure the
    // unique_ptr destroys the source, whose destructor releases any slot already made.
    if (sd_bus_match_signal(connection, &source->fired_, nullptr, kPath, kInterface, "WatchFired", WatchFired,
                            source.get()) < 0 ||
        sd_bus_add_match(connection, &source->owner_,
                         "type='signal',sender='org.freedesktop.DBus',interface='org.freedesktop.DBus',"
                         "member='NameOwnerChanged',arg0='org.gnome.Mutter.IdleMonitor'",
                         OwnerChanged, source.get()) < 0)
        return nullptr;
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    const int called = sd_bus_call_method(connection, kService, kPath, kInterface, "AddIdleWatch", &error, &reply, "t",
                                          static_cast<std::uint64_t>(idleTime.count()));
    sd_bus_error_free(&error);
    // The reply is read before it is released, and a failed call has none to read.
    const bool added = called >= 0 && sd_bus_message_read(reply, "u", &source->idleWatch_) > 0;
    sd_bus_message_unref(reply);
    if (!added) return nullptr;
    return source;
}

MutterIdle::~MutterIdle() {
    sd_bus_slot_unref(fired_);
    sd_bus_slot_unref(owner_);
}

int MutterIdle::WatchFired(sd_bus_message* message, void* data, sd_bus_error*) {
    auto* self = static_cast<MutterIdle*>(data);
    std::uint32_t watch = 0;
    if (sd_bus_message_read(message, "u", &watch) <= 0) return 0;
    // The signal carries only the id of the watch that fired, so ids that belong to neither of our
    // watches fall through.
    if (watch == self->idleWatch_) {
        // The watch for the user's return fires once, at the next input after it is made.
        sd_bus_call_method_async(self->bus_.Bus(), nullptr, kService, kPath, kInterface, "AddUserActiveWatch",
                                 ActiveWatchAdded, self, "");
        self->events_.idle();
    } else if (watch != 0 && watch == self->activeWatch_) {
        // Zero means that no return is awaited, which is also the state until ActiveWatchAdded
        // stores the id.
        self->activeWatch_ = 0;
        self->events_.active();
    }
    return 0;
}

int MutterIdle::ActiveWatchAdded(sd_bus_message* reply, void* data, sd_bus_error*) {
    if (!sd_bus_message_is_method_error(reply, nullptr))
        sd_bus_message_read(reply, "u", &static_cast<MutterIdle*>(data)->activeWatch_);
    return 0;
}

int MutterIdle::OwnerChanged(sd_bus_message* message, void* data, sd_bus_error*) {
    const char* name = nullptr;
    const char* before = nullptr;
    const char* after = nullptr;
    // The signal gives the name, its old owner and its new one; an empty new owner means the
    // monitor has left, and Dispatch returns false from then on.
    if (sd_bus_message_read(message, "sss", &name, &before, &after) > 0 && after && !*after)
        static_cast<MutterIdle*>(data)->gone_ = true;
    return 0;
}

void MutterIdle::SimulateActivity() {
    sd_bus_call_method_async(bus_.Bus(), nullptr, kService, kPath, kInterface, "ResetIdletime", nullptr, nullptr, "");
}

}  // namespace glimmer
