// A pointer for end-to-end runs on a wlroots compositor, which has none of its own: plugs in a
// virtual pointer, performs the steps given in turn and unplugs it.
//   virtual_pointer STEP...
// where a step is `move DX DY` (relative, in the compositor's pixels), `button` (the left button
// pressed and released), `wheel` (one notch down) or `pause MS`.
#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {

struct Globals {
    wl_seat* seat = nullptr;
    zwlr_virtual_pointer_manager_v1* manager = nullptr;
};

void Announced(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        globals->manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}

void Withdrawn(void*, wl_registry*, std::uint32_t) {}

std::uint32_t Milliseconds() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void Pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

// Performs the step at argv[at], whose arguments follow it; returns the index of the next step,
// or 0 when the step is unknown or lacks an argument.
int Perform(zwlr_virtual_pointer_v1* pointer, int argc, char** argv, int at) {
    const std::string step = argv[at];
    if (step == "move" && at + 2 < argc) {
        zwlr_virtual_pointer_v1_motion(pointer, Milliseconds(), wl_fixed_from_int(std::stoi(argv[at + 1])),
                                       wl_fixed_from_int(std::stoi(argv[at + 2])));
        zwlr_virtual_pointer_v1_frame(pointer);
        return at + 3;
    }
    if (step == "button") {
        for (const auto state : {WL_POINTER_BUTTON_STATE_PRESSED, WL_POINTER_BUTTON_STATE_RELEASED}) {
            zwlr_virtual_pointer_v1_button(pointer, Milliseconds(), BTN_LEFT, state);
            zwlr_virtual_pointer_v1_frame(pointer);
        }
        return at + 1;
    }
    if (step == "wheel") {
        zwlr_virtual_pointer_v1_axis_source(pointer, WL_POINTER_AXIS_SOURCE_WHEEL);
        zwlr_virtual_pointer_v1_axis_discrete(pointer, Milliseconds(), WL_POINTER_AXIS_VERTICAL_SCROLL,
                                              wl_fixed_from_int(15), 1);
        zwlr_virtual_pointer_v1_frame(pointer);
        return at + 1;
    }
    if (step == "pause" && at + 1 < argc) {
        Pause(std::stoi(argv[at + 1]));
        return at + 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: virtual_pointer STEP... (move DX DY | button | wheel | pause MS)\n";
        return 2;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::cerr << "virtual_pointer: no Wayland display\n";
        return 1;
    }
    Globals globals;
    static constexpr wl_registry_listener kRegistryListener{.global = Announced, .global_remove = Withdrawn};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.seat || !globals.manager) {
        std::cerr << "virtual_pointer: the compositor offers no seat or no virtual pointers\n";
        return 1;
    }
    zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);
    wl_display_roundtrip(display);
    // The seat has gained a pointer; its clients take a moment to pick it up before it moves.
    Pause(500);
    int status = 0;
    for (int at = 1; at < argc;) {
        at = Perform(pointer, argc, argv, at);
        if (at == 0) {
            std::cerr << "virtual_pointer: a step is unknown or lacks its argument\n";
            status = 2;
            break;
        }
        wl_display_flush(display);
    }
    // Everything is delivered before the pointer is unplugged.
    wl_display_roundtrip(display);
    zwlr_virtual_pointer_v1_destroy(pointer);
    zwlr_virtual_pointer_manager_v1_destroy(globals.manager);
    wl_seat_destroy(globals.seat);
    wl_registry_destroy(registry);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return status;
}
