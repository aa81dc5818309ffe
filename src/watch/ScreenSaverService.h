#pragma once

#include <functional>
#include <memory>

#include "watch/Inhibitors.h"
#include "watch/SessionBus.h"

namespace glimmer {

// What the service asks of the watcher.
struct ServiceEvents {
    // The first inhibitor came or the last went.
    std::function<void(bool inhibited)> inhibitedChanged;
    // Whether the aquarium runs.
    std::function<bool()> active;
    // A program asks that the user count as active (and the aquarium end).
    std::function<void()> simulateActivity;
};

// org.freedesktop.ScreenSaver on the session bus, for sessions where nobody else offers it (a bare
// X11 session, sway): film players and browsers hold idle inhibitors through it. It answers at
// /org/freedesktop/ScreenSaver and /ScreenSaver: Inhibit(app, reason) -> cookie, UnInhibit(cookie),
// GetActive() -> active, SimulateUserActivity(), and the signal ActiveChanged(active).
class ScreenSaverService {
public:
    static constexpr const char* kName = "org.freedesktop.ScreenSaver";

    // nullptr when another connection owns the name.
    static std::unique_ptr<ScreenSaverService> Own(SessionBus& bus, ServiceEvents events);
    ~ScreenSaverService();
    ScreenSaverService(const ScreenSaverService&) = delete;
    ScreenSaverService& operator=(const ScreenSaverService&) = delete;

    // Tells the bus that the aquarium started or ended.
    void ActiveChanged(bool active);

private:
    ScreenSaverService(SessionBus& bus, ServiceEvents events) : bus_(bus), events_(std::move(events)) {}
    // Tells the watcher when the inhibitors went from none to some or back.
    void Changed(bool before);

    static int Inhibit(sd_bus_message* call, void* data, sd_bus_error* error);
    static int UnInhibit(sd_bus_message* call, void* data, sd_bus_error* error);
    static int GetActive(sd_bus_message* call, void* data, sd_bus_error* error);
    static int SimulateUserActivity(sd_bus_message* call, void* data, sd_bus_error* error);
    static int OwnerChanged(sd_bus_message* message, void* data, sd_bus_error* error);

    SessionBus& bus_;
    ServiceEvents events_;
    Inhibitors inhibitors_;
    std::vector<sd_bus_slot*> slots_;
};

// The desktop's own idle inhibitors, where the desktop owns org.freedesktop.ScreenSaver: GNOME's
// session manager (IsInhibited with the idle flag), or KDE's power management (HasInhibit).
class DesktopInhibitors {
public:
    explicit DesktopInhibitors(const SessionBus& bus) : bus_(bus) {}
    // Asks the desktop now; false where it offers neither.
    bool Held() const;

private:
    const SessionBus& bus_;
};

}  // namespace glimmer
