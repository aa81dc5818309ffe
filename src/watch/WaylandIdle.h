#pragma once

#include <chrono>
#include <memory>

#include "watch/IdleSource.h"

struct wl_display;
struct wl_registry;
struct wl_seat;
struct ext_idle_notifier_v1;
struct ext_idle_notification_v1;
struct org_kde_kwin_idle;
struct org_kde_kwin_idle_timeout;

namespace glimmer {

// Idleness from the compositor of WAYLAND_DISPLAY: ext_idle_notifier_v1 where it is offered, else
// org_kde_kwin_idle. The compositor counts its own idle inhibitors (a film in a Wayland window).
class WaylandIdle final : public IdleSource {
public:
    // Connects and learns what the compositor offers; nullptr when no compositor answers.
    static std::unique_ptr<WaylandIdle> Connect();
    ~WaylandIdle() override;
    WaylandIdle(const WaylandIdle&) = delete;
    WaylandIdle& operator=(const WaylandIdle&) = delete;

    bool OffersIdleNotifier() const { return seat_ && notifier_; }
    bool OffersKdeIdle() const { return seat_ && kdeIdle_; }

    // Starts telling `events` about `idleTime` of idleness, through the protocol preferred.
    void Watch(std::chrono::milliseconds idleTime, IdleEvents events);

    int Descriptor() const override;
    short PrepareWait() override;
    int Timeout() const override { return -1; }
    bool Dispatch(short revents) override;
    void SimulateActivity() override;

private:
    explicit WaylandIdle(wl_display* display);
    // Asks for a notification after idleTime_ (again), dropping any earlier one.
    void Subscribe();
    void Unsubscribe();

    static void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version);
    static void GlobalRemove(void* data, wl_registry* registry, uint32_t name);
    static void Idled(void* data, ext_idle_notification_v1* notification);
    static void Resumed(void* data, ext_idle_notification_v1* notification);
    static void KdeIdled(void* data, org_kde_kwin_idle_timeout* timeout);
    static void KdeResumed(void* data, org_kde_kwin_idle_timeout* timeout);

    wl_display* display_;
    wl_registry* registry_ = nullptr;
    wl_seat* seat_ = nullptr;
    ext_idle_notifier_v1* notifier_ = nullptr;
    org_kde_kwin_idle* kdeIdle_ = nullptr;
    ext_idle_notification_v1* notification_ = nullptr;
    org_kde_kwin_idle_timeout* kdeTimeout_ = nullptr;
    std::chrono::milliseconds idleTime_{};
    IdleEvents events_;
    bool reading_ = false;
};

}  // namespace glimmer
