#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glimmer {

// An INI file as the lines a person may have written: comments, blank lines, odd spacing
// and unknown keys are kept as they are, and a change touches one line only. Section and
// key names are compared without regard to case; a key keeps the spelling it was first
// written with. Values with outer blanks, quotes or line breaks are stored quoted. A UTF-8
// byte-order mark that an editor put at the start is skipped and written back.
class IniDocument {
public:
    static IniDocument Parse(std::string_view text);

    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    void SetValue(std::string_view section, std::string_view key, std::string_view value);
    std::string Text() const;

private:
    std::optional<std::size_t> KeyLine(std::string_view section, std::string_view key) const;
    // Where a new key of the section goes; nothing when there is no such section.
    std::optional<std::size_t> NewKeyLine(std::string_view section) const;

    bool byteOrderMark_ = false;
    std::vector<std::string> lines_;
};

}  // namespace glimmer
