#include "platform/MessageText.h"

#include <algorithm>

namespace glimmer {

namespace {

// Characters, not bytes: the continuation bytes of UTF-8 take no room of their own.
std::size_t Width(std::string_view text) {
    std::size_t width = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++width;
    return width;
}

// The byte length of the first `columns` characters of a word.
std::size_t BytesOfColumns(std::string_view word, std::size_t columns) {
    std::size_t bytes = 0;
    for (std::size_t seen = 0; bytes < word.size(); ++bytes) {
        if ((static_cast<unsigned char>(word[bytes]) & 0xC0) != 0x80 && seen++ == columns) break;
    }
    return bytes;
}

// Breaks only at blanks, keeping the blanks between the words of a line as they are; the
// blanks where a line is broken go.
void AppendWrapped(std::string_view line, std::size_t columns, std::string& out) {
    std::size_t used = 0;
    while (!line.empty()) {
        const std::size_t wordStart = std::min(line.find_first_not_of(' '), line.size());
        const std::string_view blanks = line.substr(0, wordStart);
        line.remove_prefix(wordStart);
        std::string_view word = line.substr(0, std::min(line.find(' '), line.size()));
        line.remove_prefix(word.size());
        if (word.empty()) break;
        if (used > 0 && used + blanks.size() + Width(word) > columns) {
            out += '\n';
            used = 0;
        } else {
            out.append(blanks);
            used += blanks.size();
        }
        while (used + Width(word) > columns) {  // a word wider than the box is cut where the line ends
            const std::size_t cut = BytesOfColumns(word, columns - std::min(used, columns));
            out.append(word.substr(0, cut));
            word.remove_prefix(cut);
            out += '\n';
            used = 0;
        }
        out.append(word);
        used += Width(word);
    }
}

}  // namespace

std::string WrapMessageText(std::string_view text, std::size_t columns) {
    columns = std::max<std::size_t>(columns, 1);
    std::string out;
    for (bool first = true;; first = false) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!first) out += '\n';
        AppendWrapped(line, columns, out);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return out;
}

}  // namespace glimmer
