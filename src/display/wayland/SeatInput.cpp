#include "display/wayland/SeatInput.h"

#include <sys/mman.h>
#include <unistd.h>

namespace glimmer {

namespace {

SeatInput* Of(void* data) { return static_cast<SeatInput*>(data); }

// evdev codes are xkb's keycodes less 8.
constexpr std::uint32_t kEvdevOffset = 8;

}  // namespace

SeatInput::SeatInput(wl_seat* seat) : seat_(seat), context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {
    static constexpr wl_seat_listener kSeatListener{
        .capabilities = [](void* data, wl_seat*, std::uint32_t capabilities) { Of(data)->Capabilities(capabilities); },
        .name = [](void*, wl_seat*, const char*) {},
    };
    wl_seat_add_listener(seat_, &kSeatListener, this);
}

SeatInput::~SeatInput() {
    if (keyboard_) wl_keyboard_destroy(keyboard_);
    if (pointer_) wl_pointer_destroy(pointer_);
    if (keymap_) xkb_keymap_unref(keymap_);
    xkb_context_unref(context_);
    wl_seat_destroy(seat_);
}

void SeatInput::Capabilities(std::uint32_t capabilities) {
    const bool hasKeyboard = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
    if (hasKeyboard && !keyboard_) {
        keyboard_ = wl_seat_get_keyboard(seat_);
        static constexpr wl_keyboard_listener kKeyboardListener{
            .keymap = [](void* data, wl_keyboard*, std::uint32_t, int fd,
                         std::uint32_t size) { Of(data)->Keymap(fd, size); },
            .enter = [](void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {},
            .leave = [](void*, wl_keyboard*, std::uint32_t, wl_surface*) {},
            .key = [](void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t key,
                      std::uint32_t state) { Of(data)->Key(key, state == WL_KEYBOARD_KEY_STATE_PRESSED); },
            .modifiers = [](void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                            std::uint32_t) {},
            .repeat_info = [](void*, wl_keyboard*, std::int32_t, std::int32_t) {},
        };
        wl_keyboard_add_listener(keyboard_, &kKeyboardListener, this);
    } else if (!hasKeyboard && keyboard_) {
        wl_keyboard_destroy(keyboard_);
        keyboard_ = nullptr;
    }
    const bool hasPointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
    if (hasPointer && !pointer_) {
        pointer_ = wl_seat_get_pointer(seat_);
        static constexpr wl_pointer_listener kPointerListener{
            .enter =
                [](void* data, wl_pointer* pointer, std::uint32_t serial, wl_surface*, wl_fixed_t x, wl_fixed_t y) {
                    // The scene shows no cursor; where the pointer came in is not movement.
                    wl_pointer_set_cursor(pointer, serial, nullptr, 0, 0);
                    Of(data)->position_ = Position{x, y};
                },
            .leave = [](void* data, wl_pointer*, std::uint32_t, wl_surface*) { Of(data)->position_.reset(); },
            .motion =
                [](void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
                    Of(data)->PointerAt({x, y});
                },
            .button =
                [](void* data, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t state) {
                    if (state == WL_POINTER_BUTTON_STATE_PRESSED && Of(data)->events_)
                        Of(data)->events_->PointerButton();
                },
            .axis =
                [](void* data, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {
                    if (Of(data)->events_) Of(data)->events_->PointerButton();
                },
            .frame = [](void*, wl_pointer*) {},
            .axis_source = [](void*, wl_pointer*, std::uint32_t) {},
            .axis_stop = [](void*, wl_pointer*, std::uint32_t, std::uint32_t) {},
            .axis_discrete = [](void*, wl_pointer*, std::uint32_t, std::int32_t) {},
            .axis_value120 = [](void*, wl_pointer*, std::uint32_t, std::int32_t) {},
        };
        wl_pointer_add_listener(pointer_, &kPointerListener, this);
    } else if (!hasPointer && pointer_) {
        wl_pointer_destroy(pointer_);
        pointer_ = nullptr;
    }
}

void SeatInput::Keymap(int fd, std::uint32_t size) {
    void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (text == MAP_FAILED) return;
    xkb_keymap* keymap = xkb_keymap_new_from_string(context_, static_cast<const char*>(text), XKB_KEYMAP_FORMAT_TEXT_V1,
                                                    XKB_KEYMAP_COMPILE_NO_FLAGS);
    munmap(text, size);
    if (!keymap) return;
    if (keymap_) xkb_keymap_unref(keymap_);
    keymap_ = keymap;
}

void SeatInput::Key(std::uint32_t keycode, bool pressed) {
    if (!events_) return;
    // The key's own symbol, whatever the modifiers: a letter is the same key in either case.
    const xkb_keysym_t* symbols = nullptr;
    const int count = keymap_ ? xkb_keymap_key_get_syms_by_level(keymap_, keycode + kEvdevOffset, 0, 0, &symbols) : 0;
    const SceneKey key = SceneKeyOf(count > 0 ? symbols[0] : XKB_KEY_NoSymbol, keycode);
    if (pressed)
        events_->KeyDown(key);
    else
        events_->KeyUp(key);
}

void SeatInput::PointerAt(Position position) {
    const bool moved = position_ && *position_ != position;
    position_ = position;
    if (moved && events_) events_->PointerMoved();
}

}  // namespace glimmer
