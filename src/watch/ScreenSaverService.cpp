/*
 * Serves the screen saver interface on the session bus and, for desktops that have their own, asks
 * them whether idleness is inhibited. Calls arrive in static handlers that sd-bus runs with the
 * service as their data; these change the list of inhibitors and tell the watcher only when it
 * turns from empty to held or back. Connections that leave the bus are followed as well, so a
 * program that crashes does not hold its inhibitor for ever. The bus and the callbacks must stay
 * valid as long as the service.
 */
#include "watch/ScreenSaverService.h"

namespace glimmer {

namespace {

constexpr const char* kInterface = "org.freedesktop.ScreenSaver";
// Programs use either path.
constexpr const char* kPaths[] = {"/org/freedesktop/ScreenSaver", "/ScreenSaver"};

}  // namespace

std::unique_ptr<ScreenSaverService> ScreenSaverService::Own(SessionBus& bus, ServiceEvents events) {
    // Static, because sd-bus keeps a pointer to the table for as long as the slots live.
    static const sd_bus_vtable kVtable[] = {
        SD_BUS_VTABLE_START(0),
        SD_BUS_METHOD("Inhibit", "ss", "u", Inhibit, SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_METHOD("UnInhibit", "u", "", UnInhibit, SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_METHOD("GetActive", "", "b", GetActive, SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_METHOD("SimulateUserActivity", "", "", SimulateUserActivity, SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_SIGNAL("ActiveChanged", "b", 0),
        SD_BUS_VTABLE_END,
    };
    std::unique_ptr<ScreenSaverService> service(new ScreenSaverService(bus, std::move(events)));
    sd_bus* connection = bus.Bus();
    for (const char* path : kPaths) {
        sd_bus_slot* slot = nullptr;
        if (sd_bus_add_object_vtable(connection, &slot, path, kInterface, kVtable, service.get()) < 0) return nullptr;
        // Stored at once, so that a later failure releases the slot through the destructor.
        service->slots_.push_back(slot);
    }
    // Every connection that leaves the bus takes its inhibitors with it.
    sd_bus_slot* slot = nullptr;
    if (sd_bus_match_signal(connection, &slot, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                            "NameOwnerChanged", OwnerChanged, service.get()) < 0)
        return nullptr;
    service->slots_.push_back(slot);
    // The name is taken last: a program that sees it owned finds the objects already in place.
    // Failing here also drops the slots made above.
    if (!bus.OwnName(kName)) return nullptr;
    return service;
}

ScreenSaverService::~ScreenSaverService() {
    for (sd_bus_slot* slot : slots_) sd_bus_slot_unref(slot);
    sd_bus_release_name(bus_.Bus(), kName);
}

void ScreenSaverService::ActiveChanged(bool active) {
    for (const char* path : kPaths) sd_bus_emit_signal(bus_.Bus(), path, kInterface, "ActiveChanged", "b", active);
}

void ScreenSaverService::Changed(bool before) {
    // Callers read Any() before they change the list and pass it in. A second inhibitor beside a
    // first gives true and true, so nothing is reported.
    if (inhibitors_.Any() != before) events_.inhibitedChanged(inhibitors_.Any());
}

int ScreenSaverService::Inhibit(sd_bus_message* call, void* data, sd_bus_error*) {
    auto* self = static_cast<ScreenSaverService*>(data);
    const char* application = nullptr;
    const char* reason = nullptr;
    const int read = sd_bus_message_read(call, "ss", &application, &reason);
    if (read < 0) return read;
    const bool before = self->inhibitors_.Any();
    // The sender's unique bus name is kept as the caller, since that is the name OwnerChanged
    // receives when the connection ends. The application and reason are read but not stored.
    const std::uint32_t cookie = self->inhibitors_.Add(sd_bus_message_get_sender(call));
    self->Changed(before);
    return sd_bus_reply_method_return(call, "u", cookie);
}

int ScreenSaverService::UnInhibit(sd_bus_message* call, void* data, sd_bus_error*) {
    auto* self = static_cast<ScreenSaverService*>(data);
    std::uint32_t cookie = 0;
    const int read = sd_bus_message_read(call, "u", &cookie);
    if (read < 0) return read;
    const bool before = self->inhibitors_.Any();
    // An unknown cookie changes nothing and still gets the ordinary empty reply.
    self->inhibitors_.Remove(cookie);
    self->Changed(before);
    return sd_bus_reply_method_return(call, "");
}

int ScreenSaverService::GetActive(sd_bus_message* call, void* data, sd_bus_error*) {
    return sd_bus_reply_method_return(call, "b", static_cast<ScreenSaverService*>(data)->events_.active());
}

int ScreenSaverService::SimulateUserActivity(sd_bus_message* call, void* data, sd_bus_error*) {
    static_cast<ScreenSaverService*>(data)->events_.simulateActivity();
    return sd_bus_reply_method_return(call, "");
}

int ScreenSaverService::OwnerChanged(sd_bus_message* message, void* data, sd_bus_error*) {
    auto* self = static_cast<ScreenSaverService*>(data);
    const char* name = nullptr;
    const char* before = nullptr;
    const char* after = nullptr;
    // Only a unique name, which starts with a colon, with an empty new owner means that a
    // connection has left: ":1.42" going from ":1.42" to "" passes, while a well-known name that
    // changes hands is ignored.
    if (sd_bus_message_read(message, "sss", &name, &before, &after) <= 0 || !name || *name != ':' || (after && *after))
        return 0;
    const bool held = self->inhibitors_.Any();
    self->inhibitors_.CallerLeft(name);
    self->Changed(held);
    return 0;
}

bool DesktopInhibitors::Held() const {
    constexpr std::uint32_t kIdleFlag = 8;
    // The owner is looked up first, so that asking does not make the bus start a service that is
    // not running. Where the session manager is present its answer is final: a failed call counts
    // as not inhibited, and the power management service is not asked.
    if (bus_.NameHasOwner("org.gnome.SessionManager"))
        return bus_
            .AskYesNo("org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager",
                      "IsInhibited", "u", kIdleFlag)
            .value_or(false);
    if (bus_.NameHasOwner("org.freedesktop.PowerManagement.Inhibit"))
        return bus_
            .AskYesNo("org.freedesktop.PowerManagement.Inhibit", "/org/freedesktop/PowerManagement/Inhibit",
                      "org.freedesktop.PowerManagement.Inhibit", "HasInhibit", "")
            .value_or(false);
    return false;
}

}  // namespace glimmer
