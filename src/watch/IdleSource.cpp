/*
 * Picks one source of idleness by testing the session's offers in a fixed order; the first match
 * wins, so reordering the tests changes the preference.
 */
#include "watch/IdleSource.h"

namespace glimmer {

IdleSourceKind ChooseIdleSource(const SessionOffers& offers) {
    if (offers.waylandIdleNotifier) return IdleSourceKind::WaylandIdleNotifier;
    if (offers.kdeIdle) return IdleSourceKind::KdeIdle;
    if (offers.mutterIdleMonitor) return IdleSourceKind::MutterIdleMonitor;
    if (offers.x11ScreenSaver) return IdleSourceKind::X11ScreenSaver;
    return IdleSourceKind::Unoffered;
}

}  // namespace glimmer
