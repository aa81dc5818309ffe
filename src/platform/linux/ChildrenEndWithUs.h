#pragma once

namespace glimmer {

// While an object of this class lives, a process that this one forks (SDL shows its message
// boxes from a forked child) is ended by the system as soon as this process ends, however it
// ends, SIGKILL included: a box must not stay on the screen without its program.
class ChildrenEndWithUs {
public:
    ChildrenEndWithUs();
    ~ChildrenEndWithUs();
    ChildrenEndWithUs(const ChildrenEndWithUs&) = delete;
    ChildrenEndWithUs& operator=(const ChildrenEndWithUs&) = delete;
};

}  // namespace glimmer
