/*
 * Makes a uniquely named folder with mkdtemp, which fills in the X's in place, and deletes it
 * without throwing.
 */
#include "support/TemporaryFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace glimmer::testing {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "glimmerdeep-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // Restores the owner's rights first, as remove_all cannot empty a folder left read-only.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace glimmer::testing
