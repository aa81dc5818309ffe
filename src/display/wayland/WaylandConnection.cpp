#include "display/wayland/WaylandConnection.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace glimmer {

namespace {

WaylandConnection* Of(void* data) { return static_cast<WaylandConnection*>(data); }

template <typename Proxy>
Proxy* Bind(wl_registry* registry, std::uint32_t name, const wl_interface& interface, std::uint32_t offered,
            std::uint32_t wanted) {
    return static_cast<Proxy*>(wl_registry_bind(registry, name, &interface, std::min(offered, wanted)));
}

}  // namespace

std::unique_ptr<WaylandConnection> WaylandConnection::Open(Shell shell, std::string& failure) {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        failure = "no Wayland compositor answers";
        return nullptr;
    }
    std::unique_ptr<WaylandConnection> connection(new WaylandConnection(display, shell));
    wl_display_roundtrip(display);
    const WaylandGlobals& globals = connection->globals_;
    if (!globals.compositor || !globals.shm || (!globals.layerShell && !globals.wmBase)) {
        failure = "the Wayland compositor offers no shared memory buffers or no shell to show them in";
        return nullptr;
    }
    connection->globalsKnown_ = true;
    for (const auto& [output, name] : std::exchange(connection->firstOutputs_, {})) connection->AddScreen(output, name);
    // The outputs' modes and scales, the seat's devices and the surfaces' first sizes.
    wl_display_roundtrip(display);
    return connection;
}

WaylandConnection::WaylandConnection(wl_display* display, Shell shell) : display_(display), shell_(shell) {
    registry_ = wl_display_get_registry(display_);
    static constexpr wl_registry_listener kRegistryListener{
        .global = [](void* data, wl_registry*, std::uint32_t name, const char* interface,
                     std::uint32_t version) { Of(data)->Announced(name, interface, version); },
        .global_remove = [](void* data, wl_registry*, std::uint32_t name) { Of(data)->Removed(name); },
    };
    wl_registry_add_listener(registry_, &kRegistryListener, this);
}

WaylandConnection::~WaylandConnection() {
    screens_.clear();
    seat_.reset();
    if (globals_.idleInhibit) zwp_idle_inhibit_manager_v1_destroy(globals_.idleInhibit);
    if (globals_.fractionalScale) wp_fractional_scale_manager_v1_destroy(globals_.fractionalScale);
    if (globals_.viewporter) wp_viewporter_destroy(globals_.viewporter);
    if (globals_.wmBase) xdg_wm_base_destroy(globals_.wmBase);
    if (globals_.layerShell) DestroyLayerShell(globals_.layerShell);
    if (globals_.shm) wl_shm_destroy(globals_.shm);
    if (globals_.compositor) wl_compositor_destroy(globals_.compositor);
    wl_registry_destroy(registry_);
    wl_display_disconnect(display_);
}

void WaylandConnection::Announced(std::uint32_t name, const char* interface, std::uint32_t version) {
    const auto is = [interface](const wl_interface& known) { return std::strcmp(interface, known.name) == 0; };
    if (is(wl_compositor_interface)) {
        // Damage in buffer pixels comes with version 4.
        globals_.compositor = Bind<wl_compositor>(registry_, name, wl_compositor_interface, version, 4);
    } else if (is(wl_shm_interface)) {
        globals_.shm = Bind<wl_shm>(registry_, name, wl_shm_interface, version, 1);
    } else if (is(zwlr_layer_shell_v1_interface) && shell_ == Shell::OverlayWherePossible) {
        globals_.layerShell = Bind<zwlr_layer_shell_v1>(registry_, name, zwlr_layer_shell_v1_interface, version, 3);
    } else if (is(xdg_wm_base_interface)) {
        globals_.wmBase = Bind<xdg_wm_base>(registry_, name, xdg_wm_base_interface, version, 2);
        static constexpr xdg_wm_base_listener kWmBaseListener{
            .ping = [](void*, xdg_wm_base* base, std::uint32_t serial) { xdg_wm_base_pong(base, serial); },
        };
        xdg_wm_base_add_listener(globals_.wmBase, &kWmBaseListener, this);
    } else if (is(wp_viewporter_interface)) {
        globals_.viewporter = Bind<wp_viewporter>(registry_, name, wp_viewporter_interface, version, 1);
    } else if (is(wp_fractional_scale_manager_v1_interface)) {
        globals_.fractionalScale =
            Bind<wp_fractional_scale_manager_v1>(registry_, name, wp_fractional_scale_manager_v1_interface, version, 1);
    } else if (is(zwp_idle_inhibit_manager_v1_interface)) {
        globals_.idleInhibit =
            Bind<zwp_idle_inhibit_manager_v1>(registry_, name, zwp_idle_inhibit_manager_v1_interface, version, 1);
    } else if (is(wl_seat_interface) && !seat_) {
        seat_ = std::make_unique<SeatInput>(Bind<wl_seat>(registry_, name, wl_seat_interface, version, 7));
        seat_->SetEvents(events_);
    } else if (is(wl_output_interface)) {
        wl_output* output = Bind<wl_output>(registry_, name, wl_output_interface, version, 2);
        // Outputs announced with the first globals get their screens once the shell is known.
        if (globalsKnown_)
            AddScreen(output, name);
        else
            firstOutputs_.push_back({output, name});
    }
}

void WaylandConnection::AddScreen(wl_output* output, std::uint32_t name) {
    screens_.push_back(std::make_shared<OutputScreen>(globals_, output, name));
    screens_.back()->InhibitIdle(keepAwake_ ? globals_.idleInhibit : nullptr);
    screensChanged_ = true;
}

void WaylandConnection::Removed(std::uint32_t name) {
    const auto gone =
        std::remove_if(screens_.begin(), screens_.end(), [name](const auto& screen) { return screen->Name() == name; });
    if (gone == screens_.end()) return;
    screens_.erase(gone, screens_.end());
    screensChanged_ = true;
}

bool WaylandConnection::TakeScreensChanged() { return std::exchange(screensChanged_, false); }

void WaylandConnection::SetInputEvents(InputEvents* events) {
    events_ = events;
    if (seat_) seat_->SetEvents(events);
}

void WaylandConnection::KeepAwake(bool awake) {
    keepAwake_ = awake;
    for (const auto& screen : screens_) screen->InhibitIdle(awake ? globals_.idleInhibit : nullptr);
    wl_display_flush(display_);
}

}  // namespace glimmer
