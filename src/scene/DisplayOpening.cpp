#include "scene/DisplayOpening.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/StageGeometry.h"

namespace glimmer {

namespace {

constexpr int kFallbackDepth = 16;
constexpr std::string_view kFailureTitle = "Error opening Direct Draw!";
constexpr std::string_view kColorProblemLabel =
    "If you are able to see this a problem has been encountered. Most likely something to do with your color "
    "setting.  The screensaver is best viewed using a color setting of 24-bit or 32-bit";
constexpr std::string_view kTryModesLabel =
    "Try changing your color setting to one of these. Our HELP file will explain.";

// The depths the scene trusts enough to check the display it gets, by the text a mode
// entry ends with; in the order they are compared.
struct TrustedDepth {
    std::string_view suffix;
    int bitsPerPixel;
};
constexpr std::array<TrustedDepth, 3> kTrustedDepths{{{"32", 32}, {"24", 24}, {"16", 16}}};

std::string ModeEntry(const DisplayMode& mode) {
    return std::to_string(mode.width) + "x" + std::to_string(mode.height) + "x" + std::to_string(mode.bitsPerPixel);
}

// The depth a mode entry names, as its last two characters ("32", or "x8" for 8 bits).
std::string_view DepthSuffix(std::string_view entry) { return entry.substr(entry.size() < 2 ? 0 : entry.size() - 2); }

// Tells the user that the desktop depth the scene matched would not open, and where to change it.
std::string DepthMessage(std::string_view bits) {
    const std::string depth(bits);
    std::string text = "The screensaver stated you were using " + depth + "-bit color\r\n\r\n" +
                       "However when it attempted to activate, you do not seem to be using " + depth +
                       "-bit color\r\n\r\n" +
                       "We have added a button SET COLOR HERE on the WATER tab in the screensavers control box\r\n" +
                       "Please go to that now and change your color setting";
    if (bits == "16")
        text +=
            "\r\n\r\nThis screensaver was designed to run at higher color than 16-bit.  "
            "We strongly suggest using your highest color setting";
    return text;
}

// Tells the user what kept the display shut when the depth was not to blame.
std::string CauseMessage(const std::string& cause) {
    return "The screensaver could not open its display: " + (cause.empty() ? "no reason was given" : cause);
}

}  // namespace

bool DisplayOpening::Open(DrawingControl& drawing, Platform& platform, bool force16Bits) {
    // Unless 16 bits are forced, the desktop's depth is the one of the last listed mode that
    // matches the desktop's size and depth.
    const TrustedDepth* trusted = nullptr;
    if (!force16Bits) {
        const int desktopDepth = platform.DesktopDepth();
        const ScreenSize desktop = platform.DesktopSize();
        std::string chosen;
        for (const DisplayMode& mode : platform.DisplayModes()) {
            listedModes_.push_back(ModeEntry(mode));
            if (mode.bitsPerPixel == desktopDepth && mode.width == desktop.width && mode.height == desktop.height)
                chosen = DepthSuffix(listedModes_.back());
        }
        const auto match = std::ranges::find(kTrustedDepths, std::string_view(chosen), &TrustedDepth::suffix);
        if (match != kTrustedDepths.end()) trusted = &*match;
    }

    // Whether 16 bits opened is not asked: when they did not, the form itself is what shows.
    if (trusted == nullptr) {
        if (!drawing.InitDisplay(kStageWidth, kStageHeight, kFallbackDepth, ""))
            fallbackFailure_ = drawing.InitFailure();
        return true;
    }
    if (drawing.InitDisplay(kStageWidth, kStageHeight, trusted->bitsPerPixel, "")) return true;
    // A display that went away at once (a host's window destroyed) leaves nothing to say.
    if (drawing.DisplayGone()) return false;
    const OpeningFailure failure = drawing.InitFailure();
    platform.ShowMessage(std::string(kFailureTitle),
                         failure.colourDepth ? DepthMessage(trusted->suffix) : CauseMessage(failure.cause),
                         /*critical=*/true);
    return false;
}

std::string DisplayOpening::TroubleNotice() const {
    if (fallbackFailure_ && !fallbackFailure_->colourDepth) return CauseMessage(fallbackFailure_->cause);
    std::string text = std::string(kColorProblemLabel) + "\n\n" + std::string(kTryModesLabel);
    for (std::size_t i = 0; i < listedModes_.size(); ++i) text += (i == 0 ? "\n\n" : ",  ") + listedModes_[i];
    return text;
}

}  // namespace glimmer
