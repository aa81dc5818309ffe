#include "watch/X11Idle.h"

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>

namespace glimmer {

namespace {

// How often the end of an idle period is looked for.
constexpr std::chrono::milliseconds kWhileIdle{1000};

}  // namespace

X11Idle::X11Idle(Display* display, std::chrono::milliseconds idleTime, IdleEvents events)
    : display_(display), idleTime_(idleTime), events_(std::move(events)) {}

bool X11Idle::Offered(Display* display) {
    int event = 0;
    int error = 0;
    return XScreenSaverQueryExtension(display, &event, &error);
}

int X11Idle::Descriptor() const { return ConnectionNumber(display_); }

short X11Idle::PrepareWait() {
    XFlush(display_);
    return POLLIN;
}

int X11Idle::Timeout() const {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(nextQuestion_ - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

bool X11Idle::Dispatch(short revents) {
    if (revents & (POLLHUP | POLLERR)) return false;
    if (revents & POLLIN) {
        // A server that went away leaves the connection readable with nothing to read; Xlib
        // would end the process on it.
        char byte = 0;
        if (::recv(ConnectionNumber(display_), &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0) return false;
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
        }
    }
    if (Clock::now() >= nextQuestion_) Ask();
    return true;
}

void X11Idle::Ask() {
    XScreenSaverInfo info{};
    XScreenSaverQueryInfo(display_, DefaultRootWindow(display_), &info);
    const std::chrono::milliseconds idleFor(info.idle);
    if (idle_ && idleFor < lastIdle_) {
        idle_ = false;
        events_.active();
    }
    lastIdle_ = idleFor;
    if (!idle_ && idleFor >= idleTime_) {
        idle_ = true;
        events_.idle();
    }
    nextQuestion_ = Clock::now() + (idle_ ? kWhileIdle : idleTime_ - idleFor);
}

void X11Idle::SimulateActivity() {
    XResetScreenSaver(display_);
    // The idle time counts from now, whatever the server makes of the reset.
    idle_ = false;
    nextQuestion_ = Clock::now() + idleTime_;
}

}  // namespace glimmer
