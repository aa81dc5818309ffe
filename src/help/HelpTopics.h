#pragma once

#include <span>
#include <string_view>

namespace glimmer {

// One node of the help topic tree. A node without a topic file shows a prompt instead.
struct HelpTopic {
    std::string_view key;
    std::string_view parent;  // empty for a root node
    std::string_view text;
    std::string_view file;  // in the program's folder; empty when the node has none
};

// The nodes in the order the tree shows them: the root nodes first, then the children.
std::span<const HelpTopic> HelpTopics();

// The node whose text is exactly `text`; nodes are told apart by their text, as clicked.
const HelpTopic* TopicWithText(std::string_view text);

inline constexpr std::string_view kSelectSubMenu = "Select a Sub-Menu";

}  // namespace glimmer
