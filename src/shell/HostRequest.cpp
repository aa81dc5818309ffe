/*
 * Decides whether a screen-saver host wants the scene in its own window. ReadHostRequest scans the
 * arguments first and then picks one source: the --window-id value goes before the environment,
 * and --root alone is refused. WindowNamedBy turns the chosen text into a window or a refusal that
 * names the source.
 */
#include "shell/HostRequest.h"

#include <cctype>
#include <optional>
#include <string_view>

#include "shell/WindowIdText.h"

namespace glimmer {

namespace {

// The whole text is one window id, decimal or 0x hexadecimal; nothing before it.
std::optional<std::uint32_t> WholeWindowId(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    // WindowIdInText accepts a number at the end of other text, so without this check "window 12"
    // would name window 12. A leading sign is refused here too.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return std::nullopt;
    return WindowIdInText(text);
}

HostRequest Refuse(std::string why) { return {HostRequest::Kind::Refused, 0, std::move(why)}; }

HostRequest WindowNamedBy(std::string_view text, std::string_view source) {
    if (const auto id = WholeWindowId(text)) return {HostRequest::Kind::Window, *id, {}};
    return Refuse(std::string(source) + " is not a window id: \"" + std::string(text) + "\"");
}

}  // namespace

HostRequest ReadHostRequest(const std::vector<std::string>& arguments, const char* xscreensaverWindow) {
    // Hosts may put "--root" and "--window-id N" together, in either order.
    bool root = false;
    std::optional<std::string> windowId;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-root" || argument == "--root") {
            root = true;
        } else if (argument == "-window-id" || argument == "--window-id") {
            if (i + 1 == arguments.size()) return Refuse(argument + " needs a window id");
            // Steps over the value, which would otherwise be read as an unknown argument. A
            // repeated option replaces the earlier value.
            windowId = arguments[++i];
        } else {
            // One other argument, such as "/s", makes the request NotHosted, even when
            // XSCREENSAVER_WINDOW is set.
            return {};
        }
    }
    if (windowId) return WindowNamedBy(*windowId, "the --window-id value");
    // An empty variable counts as not set.
    const bool fromEnvironment = xscreensaverWindow && *xscreensaverWindow;
    if (fromEnvironment) return WindowNamedBy(xscreensaverWindow, "XSCREENSAVER_WINDOW");
    if (root) return Refuse("--root needs the host's window in XSCREENSAVER_WINDOW, which is not set");
    return {};
}

}  // namespace glimmer
