/*
 * Resolves a file name, reads the file and writes its RTF content as plain text to a stream.
 */
#include "help/TextCommand.h"

#include <ostream>

#include "help/PlainText.h"
#include "help/RtfReader.h"
#include "help/TopicFile.h"

namespace glimmer {

int PrintDocumentText(const std::string& file, const std::filesystem::path& programFolder, std::ostream& out,
                      std::ostream& errors) {
    std::filesystem::path path(file);
    std::error_code status;
    // With the error code, a failing lookup counts as not found instead of throwing.
    if (!std::filesystem::exists(path, status) && !path.has_parent_path() && !programFolder.empty())
        path = programFolder / path;
    std::string error;
    const std::optional<std::string> bytes = ReadTopicFile(path, error);
    if (!bytes) {
        errors << "Help: cannot read " << path.string() << ": " << error << '\n';
        return 1;
    }
    out << PlainText(ReadRtf(*bytes));
    // A failed write, such as to a full disk, also gives 1.
    return out ? 0 : 1;
}

}  // namespace glimmer
