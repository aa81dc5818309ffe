/*
 * Finds the program's folder: GLIMMERDEEP_HOME when it is set and not empty, taken as given,
 * otherwise the first candidate near the executable that is a directory. A found path ends in a
 * slash; an empty string means there is none.
 */
#include "platform/linux/InstallFolder.h"

#include <cstdlib>

namespace glimmer {

namespace fs = std::filesystem;

fs::path ExecutablePath() {
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : executable;
}

std::vector<fs::path> InstallFolderCandidates() {
    const fs::path executable = ExecutablePath();
    if (executable.empty()) return {};
    const fs::path executableFolder = executable.parent_path();
    // An executable /usr/bin/x gives /usr/bin/glimmerdeep first, then /usr/lib/glimmerdeep.
    return {executableFolder / "glimmerdeep", (executableFolder / "../lib/glimmerdeep").lexically_normal()};
}

std::string FindInstallFolder() {
    const auto withSlash = [](const fs::path& folder) {
        std::string text = folder.string();
        return text.empty() || text.back() == '/' ? text : text + '/';
    };
    if (const char* home = std::getenv("GLIMMERDEEP_HOME"); home && *home) return withSlash(home);
    std::error_code error;
    for (const fs::path& candidate : InstallFolderCandidates())
        if (fs::is_directory(candidate, error)) return withSlash(fs::weakly_canonical(candidate, error));
    return {};
}

}  // namespace glimmer
