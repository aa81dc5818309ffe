#pragma once

#include <functional>

namespace glimmer {

// Where the session tells of idleness, in the order the watcher prefers them.
enum class IdleSourceKind {
    WaylandIdleNotifier,  // ext_idle_notifier_v1
    KdeIdle,              // org_kde_kwin_idle (sway 1.7, KDE Plasma)
    MutterIdleMonitor,    // GNOME's org.gnome.Mutter.IdleMonitor on the session bus
    X11ScreenSaver,       // the X server's MIT-SCREEN-SAVER idle time
    Unoffered,            // the session tells of no idleness
};

// What the session offers.
struct SessionOffers {
    bool waylandIdleNotifier = false;
    bool kdeIdle = false;
    bool mutterIdleMonitor = false;
    bool x11ScreenSaver = false;
};

// The first source the session offers: the compositor's own protocols first (they also count
// its idle inhibitors), then GNOME's monitor (GNOME offers neither protocol), then X11.
IdleSourceKind ChooseIdleSource(const SessionOffers& offers);

// What a source tells: the user has been idle for the watched time, or is active again.
struct IdleEvents {
    std::function<void()> idle;
    std::function<void()> active;
};

// Something the watcher's poll loop waits on: a descriptor (or none) and a time.
class Waitable {
public:
    virtual ~Waitable() = default;
    // The descriptor to wait on, or -1.
    virtual int Descriptor() const = 0;
    // Readies the wait and returns the poll events to wait for on the descriptor.
    virtual short PrepareWait() = 0;
    // Milliseconds until it must be dispatched even without input; -1 for no limit.
    virtual int Timeout() const = 0;
    // Handles what arrived (`revents` of the descriptor, 0 when only the time passed); false
    // once the connection has ended.
    virtual bool Dispatch(short revents) = 0;
};

// A source of idleness. Its events come from Dispatch (or, for the monitor on the bus, from the
// bus's).
class IdleSource : public Waitable {
public:
    // The user acts as if by a key: the idle time starts anew.
    virtual void SimulateActivity() = 0;
};

}  // namespace glimmer
