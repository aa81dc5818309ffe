#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace glimmer {

// `Help --text FILE`: prints the text of an RTF document as the viewer shows it. A bare name
// that is no file in the working folder is looked up in `programFolder`, so that a topic can
// be read by its name. Returns the exit status: 0, or 1 with one line on `errors`.
int PrintDocumentText(const std::string& file, const std::filesystem::path& programFolder, std::ostream& out,
                      std::ostream& errors);

}  // namespace glimmer
