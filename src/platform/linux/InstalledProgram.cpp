#include "platform/linux/InstalledProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/StandardError.h"
#include "platform/linux/InstallFolder.h"

namespace glimmer {

int ExecInstalledProgram(const std::string& name) {
    const std::string folder = FindInstallFolder();
    if (folder.empty()) {
        SayOnStandardError("cannot start ", name, ": no installation folder (set GLIMMERDEEP_HOME)");
        return 1;
    }
    const std::string path = folder + name;
    char* const arguments[] = {const_cast<char*>(name.c_str()), nullptr};
    ::execv(path.c_str(), arguments);
    SayOnStandardError("cannot start ", path, ": ", std::strerror(errno));
    return 1;
}

}  // namespace glimmer
