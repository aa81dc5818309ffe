/*
 * Unpacks the compact form of a document: chained tab stops, end marks and lists of format changes
 * become ordered stops, paragraph spans and runs. Both walks move through a change list in step
 * with the text, so they rely on its being sorted by `from`.
 */
#include "help/RtfDocument.h"

#include <algorithm>
#include <iterator>

namespace glimmer {

// The chain runs from the last stop back, so the stops are collected and then reversed.
std::vector<int> TabStopsOf(const RtfDocument& document, const ParagraphFormat& format) {
    std::vector<int> stops;
    for (int stop = format.lastTabStop; stop >= 0; stop = document.tabStops[static_cast<std::size_t>(stop)].previous)
        stops.push_back(document.tabStops[static_cast<std::size_t>(stop)].position);
    std::ranges::reverse(stops);
    return stops;
}

void ForEachParagraph(const RtfDocument& document, const std::function<bool(const ParagraphSpan&)>& visit) {
    const std::string& text = document.text;
    const auto& changes = document.paragraphFormatChanges;
    auto change = changes.begin();
    std::size_t number = 0;
    for (std::size_t begin = 0; begin < text.size(); ++number) {
        // Text without a final end mark still gives its last paragraph, which then ends at the
        // text's size.
        const std::size_t end = std::min(text.find(kParagraphEnd, begin), text.size());
        while (change != changes.end() && std::next(change) != changes.end() && std::next(change)->from <= number)
            ++change;
        const ParagraphSpan paragraph{begin, end, end > begin && text[end - 1] == kCellEnd,
                                      change != changes.end() ? change->format : 0};
        if (!visit(paragraph)) return;
        begin = end + 1;
    }
}

void ForEachRun(const RtfDocument& document, std::size_t begin, std::size_t end,
                const std::function<void(std::string_view text, std::size_t format)>& visit) {
    const auto& changes = document.characterFormatChanges;
    // The change in force at `begin`: the last one at or before it.
    auto change = std::upper_bound(changes.begin(), changes.end(), begin,
                                   [](std::size_t at, const FormatChange& c) { return at < c.from; });
    if (change == changes.begin()) return;  // no text has a format before the first change
    --change;
    const std::string_view text(document.text);
    for (std::size_t from = begin; from < end; ++change) {
        const std::size_t to = std::next(change) != changes.end() ? std::min(std::next(change)->from, end) : end;
        visit(text.substr(from, to - from), change->format);
        from = to;
    }
}

}  // namespace glimmer
