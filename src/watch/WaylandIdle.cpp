/*
 * Learns of the session's idleness from a Wayland compositor and passes it on to the IdleEvents
 * given to Watch. Connect gathers the seat and the idle managers from the registry, Watch
 * subscribes through one of them, and the static callbacks find their object again through the
 * data pointer. The owner's poll loop drives the rest by calling PrepareWait, polling Descriptor
 * and calling Dispatch, in that order; `reading_` carries the announced read from the first to the
 * last.
 */
#include "watch/WaylandIdle.h"

#include <poll.h>
#include <wayland-client.h>

#include <cstring>

#include "ext-idle-notify-v1-client-protocol.h"
#include "idle-client-protocol.h"

namespace glimmer {

std::unique_ptr<WaylandIdle> WaylandIdle::Connect() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return nullptr;
    std::unique_ptr<WaylandIdle> idle(new WaylandIdle(display));
    // The globals arrive as events, so the Offers methods tell nothing useful until this round
    // trip has let Global run. If it fails, the unique_ptr's destructor closes the connection.
    if (wl_display_roundtrip(display) < 0) return nullptr;
    return idle;
}

WaylandIdle::WaylandIdle(wl_display* display) : display_(display) {
    // libwayland keeps the pointer to a listener rather than a copy, so the table has to outlive
    // the constructor.
    static const wl_registry_listener kListener = {Global, GlobalRemove};
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &kListener, this);
}

WaylandIdle::~WaylandIdle() {
    // The proxies go before the connection they belong to; wl_display_disconnect has to be last.
    Unsubscribe();
    if (notifier_) ext_idle_notifier_v1_destroy(notifier_);
    if (kdeIdle_) org_kde_kwin_idle_destroy(kdeIdle_);
    if (seat_) wl_seat_destroy(seat_);
    wl_registry_destroy(registry_);
    wl_display_disconnect(display_);
}

void WaylandIdle::Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* self = static_cast<WaylandIdle*>(data);
    // Binds version 1 whatever version is announced, so no events newer than the listeners here
    // can arrive.
    const auto bind = [&](const wl_interface& wanted) { return wl_registry_bind(registry, name, &wanted, 1); };
    // The first seat is the user's; a compositor with several counts idleness per seat.
    if (!self->seat_ && std::strcmp(interface, wl_seat_interface.name) == 0)
        self->seat_ = static_cast<wl_seat*>(bind(wl_seat_interface));
    else if (!self->notifier_ && std::strcmp(interface, ext_idle_notifier_v1_interface.name) == 0)
        self->notifier_ = static_cast<ext_idle_notifier_v1*>(bind(ext_idle_notifier_v1_interface));
    else if (!self->kdeIdle_ && std::strcmp(interface, org_kde_kwin_idle_interface.name) == 0)
        self->kdeIdle_ = static_cast<org_kde_kwin_idle*>(bind(org_kde_kwin_idle_interface));
}

// Does nothing, yet the entry must be there: libwayland aborts on an event whose listener function
// is null.
void WaylandIdle::GlobalRemove(void*, wl_registry*, uint32_t) {}

void WaylandIdle::Idled(void* data, ext_idle_notification_v1*) { static_cast<WaylandIdle*>(data)->events_.idle(); }

void WaylandIdle::Resumed(void* data, ext_idle_notification_v1*) { static_cast<WaylandIdle*>(data)->events_.active(); }

void WaylandIdle::KdeIdled(void* data, org_kde_kwin_idle_timeout*) { static_cast<WaylandIdle*>(data)->events_.idle(); }

void WaylandIdle::KdeResumed(void* data, org_kde_kwin_idle_timeout*) {
    static_cast<WaylandIdle*>(data)->events_.active();
}

void WaylandIdle::Watch(std::chrono::milliseconds idleTime, IdleEvents events) {
    idleTime_ = idleTime;
    events_ = std::move(events);
    Subscribe();
}

void WaylandIdle::Subscribe() {
    static const ext_idle_notification_v1_listener kListener = {Idled, Resumed};
    static const org_kde_kwin_idle_timeout_listener kKdeListener = {KdeIdled, KdeResumed};
    Unsubscribe();
    // The protocols take 32 bits of milliseconds; the longest time IdleTimeFromMinutes gives,
    // 86400000, fits.
    const auto timeout = static_cast<uint32_t>(idleTime_.count());
    if (OffersIdleNotifier()) {
        notification_ = ext_idle_notifier_v1_get_idle_notification(notifier_, timeout, seat_);
        ext_idle_notification_v1_add_listener(notification_, &kListener, this);
    } else if (OffersKdeIdle()) {
        kdeTimeout_ = org_kde_kwin_idle_get_idle_timeout(kdeIdle_, seat_, timeout);
        org_kde_kwin_idle_timeout_add_listener(kdeTimeout_, &kKdeListener, this);
    }
}

void WaylandIdle::Unsubscribe() {
    if (notification_) ext_idle_notification_v1_destroy(notification_);
    if (kdeTimeout_) org_kde_kwin_idle_timeout_release(kdeTimeout_);
    // Cleared because Subscribe and the destructor both come through here again and would
    // otherwise destroy the same object twice.
    notification_ = nullptr;
    kdeTimeout_ = nullptr;
}

void WaylandIdle::SimulateActivity() {
    // A replaced notification never sends its Resumed, so the caller has to record the activity
    // itself, as Watch::SimulateActivity does.
    if (kdeTimeout_)
        org_kde_kwin_idle_timeout_simulate_user_activity(kdeTimeout_);
    else
        Subscribe();  // a new notification counts its time from now
}

int WaylandIdle::Descriptor() const { return wl_display_get_fd(display_); }

// wl_display_prepare_read fails while events are still queued, so they are dispatched first, and
// the idle callbacks may run from here.
short WaylandIdle::PrepareWait() {
    while (wl_display_prepare_read(display_) != 0) wl_display_dispatch_pending(display_);
    reading_ = true;
    // Sends what those callbacks or an earlier SimulateActivity asked for; unsent, it would stay
    // in the buffer while poll sleeps.
    wl_display_flush(display_);
    return POLLIN;
}

bool WaylandIdle::Dispatch(short revents) {
    if (reading_) {
        reading_ = false;
        // A hang-up or error also goes to the read, whose failure returns false; Watch::Run takes
        // that as the end of the session.
        if (revents & (POLLIN | POLLHUP | POLLERR)) {
            if (wl_display_read_events(display_) < 0) return false;
        } else {
            // An announced read must end in a read or a cancel, or a later wl_display_read_events
            // would wait for this reader.
            wl_display_cancel_read(display_);
        }
    }
    // Reading only queues the events; the callbacks run here.
    return wl_display_dispatch_pending(display_) >= 0;
}

}  // namespace glimmer
