/*
 * Resolves the /proc/self/exe link without throwing: an error gives an empty path.
 */
#include "help/ProgramFolder.h"

namespace glimmer {

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

}  // namespace glimmer
