/*
 * Joins the installation folder and the program name into a path and hands it to execv, which does
 * not come back on success, so whatever follows that call is the failure path.
 */
#include "platform/linux/InstalledProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/StandardError.h"
#include "platform/linux/InstallFolder.h"

namespace glimmer {

int ExecInstalledProgram(const std::string& name, const std::vector<std::string>& arguments) {
    const std::string folder = FindInstallFolder();
    if (folder.empty()) {
        SayOnStandardError("cannot start ", name, ": no installation folder (set GLIMMERDEEP_HOME)");
        return 1;
    }
    const std::string path = folder + name;
    std::vector<char*> argv{const_cast<char*>(name.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    // execv finds the end of the list by this null pointer.
    argv.push_back(nullptr);
    ::execv(path.c_str(), argv.data());
    SayOnStandardError("cannot start ", path, ": ", std::strerror(errno));
    return 1;
}

}  // namespace glimmer
