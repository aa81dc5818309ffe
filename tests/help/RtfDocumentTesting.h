#pragma once

// Reading a document's paragraphs and formats back in tests.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "help/RtfDocument.h"

namespace glimmer {

inline std::vector<ParagraphSpan> Paragraphs(const RtfDocument& document) {
    std::vector<ParagraphSpan> paragraphs;
    ForEachParagraph(document, [&](const ParagraphSpan& paragraph) {
        paragraphs.push_back(paragraph);
        return true;
    });
    return paragraphs;
}

inline const ParagraphFormat& FormatOf(const RtfDocument& document, const ParagraphSpan& paragraph) {
    return document.paragraphFormats.at(paragraph.format);
}

// The format of the first characters `text` (UTF-8), which must be in one format.
inline CharacterFormat FormatOf(const RtfDocument& document, std::string_view text) {
    const std::size_t at = document.text.find(text);
    std::vector<std::size_t> formats;
    if (at != std::string::npos)
        ForEachRun(document, at, at + text.size(),
                   [&](std::string_view, std::size_t format) { formats.push_back(format); });
    if (formats.size() != 1) {
        ADD_FAILURE() << "no text \"" << text << "\" in one format";
        return {};
    }
    return document.characterFormats.at(formats.front());
}

}  // namespace glimmer
