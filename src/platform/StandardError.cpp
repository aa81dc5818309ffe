/*
 * Keeps the program's name in a function-local static, built on first use, and puts it before each
 * line written.
 */
#include "platform/StandardError.h"

#include <iostream>

namespace glimmer {

namespace {
std::string& ProgramName() {
    static std::string name = "Pelmora1";
    return name;
}
}  // namespace

void NameProgramInMessages(std::string_view name) { ProgramName() = name; }

void SayLine(std::string_view text) { std::cerr << ProgramName() << ": " << text << '\n'; }

}  // namespace glimmer
