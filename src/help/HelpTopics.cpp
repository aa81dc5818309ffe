/*
 * Holds the fixed table of help topics and looks a topic up by its shown text.
 */
#include "help/HelpTopics.h"

#include <algorithm>
#include <array>

namespace glimmer {

namespace {

// A parent's row must come before its children's, because the tree looks the parent up while
// adding the child. Texts must differ, as the lookup returns the first match.
constexpr std::array<HelpTopic, 11> kTopics{{
    {"ar", "", "Add/Remove", ""},
    {"cb", "", "Control Box", ""},
    {"m", "", "Trouble Shooting", "trouble.rtf"},
    {"n", "", "Loftdisc", "Loftdisc.rtf"},
    {"child1", "ar", "Install", "Install.rtf"},
    {"child2", "ar", "Uninstall", "uninstall.rtf"},
    {"child9", "cb", "Accessing the Control Panel", "Control.rtf"},
    {"child11", "cb", "Fish Tab", "Fish.rtf"},
    {"child13", "cb", "Settings Tab", "Settings.rtf"},
    {"child16", "cb", "TunePC Tab", "TunePC.rtf"},
    {"child17", "cb", "Power Manage Tab", "powerm.rtf"},
}};

}  // namespace

std::span<const HelpTopic> HelpTopics() { return kTopics; }

const HelpTopic* TopicWithText(std::string_view text) {
    // The comparison is exact, including case. The pointer leads into the constant table, so it
    // stays valid.
    const auto found = std::ranges::find(kTopics, text, &HelpTopic::text);
    return found != kTopics.end() ? &*found : nullptr;
}

}  // namespace glimmer
