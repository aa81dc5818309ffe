/*
 * Keeps INI text as a list of lines and scans them anew for each read or change, with no index to
 * keep in step. Value decodes the line that KeyLine finds. SetValue rewrites that line, or else
 * inserts one where NewKeyLine says, or else appends a new section. Text ends each line with a
 * newline, so a last line that lacked one gains it.
 */
#include "settings/IniDocument.h"

#include "model/SettingsTable.h"
#include "settings/Conversions.h"

namespace glimmer {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// "[Name]" gives Name.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trimmed(line);
    // The size is tested first because front() and back() need a non-empty view.
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
    return Trimmed(line.substr(1, line.size() - 2));
}

struct Entry {
    std::string_view key;
    std::string_view rawValue;
};

// "Key = value" gives both, blanks around them dropped; comments and other lines give nothing.
std::optional<Entry> EntryOf(std::string_view line) {
    const std::string_view trimmed = Trimmed(line);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') return std::nullopt;
    const std::size_t equals = trimmed.find('=');
    // The first equals sign splits the line, so "a=b=c" gives key "a" and value "b=c"; a line
    // starting with one has no key and is no entry.
    if (equals == std::string_view::npos || equals == 0) return std::nullopt;
    return Entry{Trimmed(trimmed.substr(0, equals)), Trimmed(trimmed.substr(equals + 1))};
}

bool NeedsQuotes(std::string_view value) {
    if (value.empty()) return false;
    if (value.front() == ' ' || value.front() == '\t' || value.back() == ' ' || value.back() == '\t') return true;
    // A quote further in, as in a"b, can stay bare, since Decoded unquotes only a text that starts
    // with one.
    if (value.front() == '"') return true;
    // As a signed char, a UTF-8 byte above 0x7F would be negative and pass for a control
    // character.
    for (unsigned char c : value)
        if (c < 0x20) return true;
    return false;
}

std::string Encoded(std::string_view value) {
    // Backslashes are escaped only inside quotes: C:\new is stored bare, and Decoded returns bare
    // text untouched.
    if (!NeedsQuotes(value)) return std::string(value);
    std::string out = "\"";
    for (char c : value) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

std::string Decoded(std::string_view raw) {
    if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"') return std::string(raw);
    std::string out;
    for (std::size_t i = 1; i + 1 < raw.size(); ++i) {
        char c = raw[i];
        // An escape needs a character before the closing quote. In the four characters "a\" the
        // backslash is at index 2, 2 + 2 is not below 4, and it is kept as itself.
        if (c == '\\' && i + 2 < raw.size()) {
            switch (raw[++i]) {
                case 'n': c = '\n'; break;
                case 'r': c = '\r'; break;
                case 't': c = '\t'; break;
                default: c = raw[i];
            }
        }
        out += c;
    }
    return out;
}

}  // namespace

IniDocument IniDocument::Parse(std::string_view text) {
    IniDocument document;
    document.byteOrderMark_ = text.starts_with(kByteOrderMark);
    // Left in place, the mark would hide a section header on the first line, which must start with
    // a bracket.
    if (document.byteOrderMark_) text.remove_prefix(kByteOrderMark.size());
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        document.lines_.emplace_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return document;
}

std::optional<std::size_t> IniDocument::KeyLine(std::string_view section, std::string_view key) const {
    bool inSection = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // Every header sets the state again, so a section that appears twice is searched in both
        // places; the first matching key wins, and keys above the first header never match.
        if (const auto name = SectionName(lines_[i])) {
            inSection = SameName(*name, section);
        } else if (const auto entry = EntryOf(lines_[i]); inSection && entry && SameName(entry->key, key)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> IniDocument::NewKeyLine(std::string_view section) const {
    std::size_t i = 0;
    while (i < lines_.size() && !(SectionName(lines_[i]) && SameName(*SectionName(lines_[i]), section))) ++i;
    if (i == lines_.size()) return std::nullopt;
    // After the section's last non-blank line, so that blank lines between sections stay put.
    std::size_t insertAt = ++i;
    // For the lines "[A]", "x=1", "", "[B]" and section A, insertAt goes from 1 to 2 at "x=1" and
    // stays there over the blank line, so the new key lands right below "x=1".
    for (; i < lines_.size() && !SectionName(lines_[i]); ++i)
        if (!Trimmed(lines_[i]).empty()) insertAt = i + 1;
    return insertAt;
}

std::optional<std::string> IniDocument::Value(std::string_view section, std::string_view key) const {
    const auto line = KeyLine(section, key);
    if (!line) return std::nullopt;
    return Decoded(EntryOf(lines_[*line])->rawValue);
}

void IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    if (const auto line = KeyLine(section, key)) {
        const std::string spelling(EntryOf(lines_[*line])->key);
        // Setting "volume" to 5 over "Volume = 3" gives "Volume=5": the spelling stays, the blanks
        // around the sign go.
        lines_[*line] = spelling + "=" + Encoded(value);
    } else if (const auto insertAt = NewKeyLine(section)) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*insertAt), std::string(key) + "=" + Encoded(value));
    } else {
        // A blank line sets the new section apart, unless the document is empty or already ends
        // with one.
        if (!lines_.empty() && !Trimmed(lines_.back()).empty()) lines_.emplace_back();
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(std::string(key) + "=" + Encoded(value));
    }
}

std::string IniDocument::Text() const {
    std::string text(byteOrderMark_ ? kByteOrderMark : std::string_view());
    for (const std::string& line : lines_) text += line + "\n";
    return text;
}

}  // namespace glimmer
