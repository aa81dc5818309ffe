#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "scene/DrawingControl.h"

namespace glimmer {

// Opens the scene's display and keeps the display modes it listed on the way, for the notice
// shown when the display did not take over the screen.
class DisplayOpening {
public:
    // Opens the stage-sized display at the desktop's depth where the scene trusts it, else (and
    // always with force16Bits) at 16 bits. false when a trusted depth did not open: the user has
    // been told why (the colour depth, or the cause the drawing control names), unless the
    // display went away.
    bool Open(DrawingControl& drawing, Platform& platform, bool force16Bits);

    // What the form says when the display did not take over the screen: its two labels over
    // the display modes listed, such as "800x600x32"; or, when the depth was not to blame, what
    // kept the display shut.
    std::string TroubleNotice() const;

private:
    std::vector<std::string> listedModes_;
    // Why the display did not open at the depth the scene falls back to, when it did not.
    std::optional<OpeningFailure> fallbackFailure_;
};

}  // namespace glimmer
