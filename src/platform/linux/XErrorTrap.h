#pragma once

#include <X11/Xlib.h>

#include <mutex>

namespace glimmer {

// Keeps the errors of the requests made on one display connection while it lives, where Xlib's
// default handler would end the program: a window of another program can go away between any
// two requests about it. Errors of other connections go on to the handler that was there
// before. Traps nest (the innermost one of a connection keeps its errors); a trap on another
// thread waits until the traps of this one are gone.
class XErrorTrap {
public:
    // Waits for the server's answers to the requests made before, which are not this trap's.
    explicit XErrorTrap(Display* display);
    ~XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    // Whether a request made since the trap was set failed; waits for the server's answers.
    bool Caught();

private:
    static int Keep(Display* display, XErrorEvent* error);

    std::unique_lock<std::recursive_mutex> turn_;
    Display* display_;
    XErrorTrap* outer_;
    bool caught_ = false;
};

}  // namespace glimmer
