/*
 * Checks two choices made from what a session offers: the source of idle times, and the name of
 * the lock that belongs to its display.
 */
#include <gtest/gtest.h>

#include "watch/IdleSource.h"
#include "watch/OtherSavers.h"

namespace glimmer {
namespace {

TEST(ChooseIdleSource, TakesTheCompositorsProtocolsFirstThenGnomesMonitorThenX11) {
    using K = IdleSourceKind;
    // Several offers can hold at once and the earliest in the order wins: in the second row the
    // fourth flag is set too, yet KdeIdle is taken.
    const std::pair<SessionOffers, K> cases[] = {
        {{true, true, true, true}, K::WaylandIdleNotifier},
        {{false, true, false, true}, K::KdeIdle},            // sway 1.7 with XWayland
        {{false, false, true, true}, K::MutterIdleMonitor},  // GNOME, on Wayland or X11
        {{false, false, false, true}, K::X11ScreenSaver},    // a bare X11 session
        {{false, false, false, false}, K::Unoffered},
    };
    for (const auto& [offers, kind] : cases) EXPECT_EQ(ChooseIdleSource(offers), kind);
}

TEST(WatchLockName, IsOnePerDisplayWhateverItsScreenAndAFileName) {
    // An empty Wayland name counts as unset. Slashes become underscores, and the X screen is
    // dropped only after the colon: host.example:10.0 keeps the dot in its host.
    const std::tuple<const char*, const char*, std::string> cases[] = {
        {"wayland-1", ":0", "watch-wayland-display-wayland-1"},
        {"/run/user/1000/wayland-0", nullptr, "watch-wayland-display-_run_user_1000_wayland-0"},
        {"", ":0", "watch-x-display-:0"},
        {nullptr, ":0.1", "watch-x-display-:0"},
        {nullptr, "host.example:10.0", "watch-x-display-host.example:10"},
        {nullptr, nullptr, "watch-"},
    };
    for (const auto& [wayland, x, name] : cases) EXPECT_EQ(WatchLockName(wayland, x), name);
}

}  // namespace
}  // namespace glimmer
