#include "platform/linux/InstallFolder.h"

#include <cstdlib>
#include <filesystem>

namespace glimmer {

std::string FindInstallFolder() {
    namespace fs = std::filesystem;
    const auto withSlash = [](const fs::path& folder) {
        std::string text = folder.string();
        return text.empty() || text.back() == '/' ? text : text + '/';
    };
    if (const char* home = std::getenv("GLIMMERDEEP_HOME"); home && *home) return withSlash(home);
    std::error_code error;
    const fs::path executableFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    if (error) return {};
    for (const fs::path& candidate : {executableFolder / "glimmerdeep", executableFolder / "../lib/glimmerdeep"})
        if (fs::is_directory(candidate, error)) return withSlash(fs::weakly_canonical(candidate, error));
    return {};
}

}  // namespace glimmer
