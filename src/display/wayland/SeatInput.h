#pragma once

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <optional>

#include "display/wayland/XkbKeyCodes.h"

namespace glimmer {

// What the seat's devices report, as the scene needs it.
class InputEvents {
public:
    virtual ~InputEvents() = default;
    virtual void KeyDown(SceneKey key) = 0;
    virtual void KeyUp(SceneKey key) = 0;
    // Only a change of position after the pointer came over a surface counts as movement.
    virtual void PointerMoved() = 0;
    // A button pressed or the wheel turned.
    virtual void PointerButton() = 0;
};

// The seat's keyboard (its keymap read with xkbcommon) and pointer (hidden over the scene).
class SeatInput {
public:
    explicit SeatInput(wl_seat* seat);
    ~SeatInput();
    SeatInput(const SeatInput&) = delete;
    SeatInput& operator=(const SeatInput&) = delete;

    void SetEvents(InputEvents* events) { events_ = events; }

private:
    struct Position {
        wl_fixed_t x, y;
        bool operator==(const Position&) const = default;
    };
    void Capabilities(std::uint32_t capabilities);
    void Keymap(int fd, std::uint32_t size);
    void Key(std::uint32_t keycode, bool pressed);
    void PointerAt(Position position);

    wl_seat* seat_;
    wl_keyboard* keyboard_ = nullptr;
    wl_pointer* pointer_ = nullptr;
    xkb_context* context_;
    xkb_keymap* keymap_ = nullptr;
    std::optional<Position> position_;  // of the pointer over a surface
    InputEvents* events_ = nullptr;
};

}  // namespace glimmer
