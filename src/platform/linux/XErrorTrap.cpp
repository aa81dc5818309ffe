/*
 * Links the live traps into a stack through outer_. The outermost one installs a single Xlib error
 * handler, which walks the stack from the innermost trap to the first one set on the failing
 * connection.
 */
#include "platform/linux/XErrorTrap.h"

#include <atomic>

namespace glimmer {

namespace {

std::recursive_mutex traps;
// The innermost trap; read by the handler on whichever thread reads an error.
std::atomic<XErrorTrap*> innermost{nullptr};
XErrorHandler beforeTraps = nullptr;

}  // namespace

XErrorTrap::XErrorTrap(Display* display) : turn_(traps), display_(display), outer_(innermost.load()) {
    XSync(display_, False);
    if (!outer_) beforeTraps = XSetErrorHandler(Keep);
    innermost = this;
}

XErrorTrap::~XErrorTrap() {
    // Errors arrive later than their requests: this sync brings in the last ones while the trap is
    // still linked.
    XSync(display_, False);
    innermost = outer_;
    if (!outer_) XSetErrorHandler(beforeTraps);
}

bool XErrorTrap::Caught() {
    XSync(display_, False);
    return caught_;
}

int XErrorTrap::Keep(Display* display, XErrorEvent* error) {
    for (XErrorTrap* trap = innermost; trap; trap = trap->outer_) {
        if (trap->display_ == display) {
            trap->caught_ = true;
            return 0;
        }
    }
    return beforeTraps ? beforeTraps(display, error) : 0;
}

}  // namespace glimmer
