#include "watch/Watcher.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/StandardError.h"
#include "platform/linux/InstanceLock.h"
#include "platform/linux/NoDisplay.h"
#include "watch/AquariumChild.h"
#include "watch/IdlePeriod.h"
#include "watch/MutterIdle.h"
#include "watch/OtherSavers.h"
#include "watch/ScreenSaverService.h"
#include "watch/SessionBus.h"
#include "watch/WaylandIdle.h"
#include "watch/X11Idle.h"

namespace glimmer {

namespace {

using namespace std::chrono_literals;

// How often the desktop is asked again while only its inhibitors keep the aquarium down.
constexpr std::chrono::milliseconds kDesktopRecheck = 5s;

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using XConnection = std::unique_ptr<Display, DisplayCloser>;

// The X display, outside a Wayland session only: there X serves neither to learn of idleness
// (XWayland sees only its own clients' input) nor to find XScreenSaver, and GNOME would start
// XWayland for the asking.
XConnection OpenX() {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name || InWaylandSession()) return nullptr;
    XConnection display(XOpenDisplay(nullptr));
    // The aquarium must not inherit the watcher's connection.
    if (display) ::fcntl(ConnectionNumber(display.get()), F_SETFD, FD_CLOEXEC);
    return display;
}

// The termination signals and the child's end, read from a descriptor.
class Signals {
public:
    Signals() {
        sigemptyset(&set_);
        for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGCHLD}) sigaddset(&set_, signal);
        ::sigprocmask(SIG_BLOCK, &set_, &previous_);
        fd_ = ::signalfd(-1, &set_, SFD_NONBLOCK | SFD_CLOEXEC);
    }
    ~Signals() {
        ::close(fd_);
        ::sigprocmask(SIG_SETMASK, &previous_, nullptr);
    }
    Signals(const Signals&) = delete;
    Signals& operator=(const Signals&) = delete;

    int Descriptor() const { return fd_; }
    // Reads what arrived: whether a termination signal, and whether SIGCHLD.
    std::pair<bool, bool> Read() {
        bool terminate = false;
        bool child = false;
        signalfd_siginfo info{};
        while (::read(fd_, &info, sizeof info) == sizeof info) {
            if (info.ssi_signo == SIGCHLD)
                child = true;
            else
                terminate = true;
        }
        return {terminate, child};
    }

private:
    sigset_t set_{};
    sigset_t previous_{};
    int fd_ = -1;
};

// The watcher's state while it runs.
class Watch {
public:
    Watch(std::unique_ptr<SessionBus> bus, XConnection x, const std::string& program)
        : bus_(std::move(bus)), x_(std::move(x)), aquarium_(program) {}

    // Finds the session's idle source; false (said) when it offers none.
    bool ChooseSource(std::chrono::milliseconds idleTime);
    // Offers org.freedesktop.ScreenSaver, or asks the desktop that offers it.
    void ListenForInhibitors();
    int Run();

private:
    IdleEvents Events() {
        return {[this] { period_.SessionIdle(); }, [this] { period_.SessionActive(); }};
    }
    void SimulateActivity();
    // Starts the aquarium when its time has come.
    void StartWhenDue();
    void AquariumChanged(bool running);

    std::unique_ptr<SessionBus> bus_;
    XConnection x_;
    std::unique_ptr<IdleSource> source_;
    std::unique_ptr<ScreenSaverService> service_;
    std::unique_ptr<DesktopInhibitors> desktop_;
    std::chrono::steady_clock::time_point desktopAsked_{};
    IdlePeriod period_;
    AquariumChild aquarium_;
};

bool Watch::ChooseSource(std::chrono::milliseconds idleTime) {
    std::unique_ptr<WaylandIdle> wayland = InWaylandSession() ? WaylandIdle::Connect() : nullptr;
    const SessionOffers offers{
        .waylandIdleNotifier = wayland && wayland->OffersIdleNotifier(),
        .kdeIdle = wayland && wayland->OffersKdeIdle(),
        .mutterIdleMonitor = bus_ && bus_->NameHasOwner(MutterIdle::kService),
        .x11ScreenSaver = x_ && X11Idle::Offered(x_.get()),
    };
    switch (ChooseIdleSource(offers)) {
        case IdleSourceKind::WaylandIdleNotifier:
        case IdleSourceKind::KdeIdle:
            wayland->Watch(idleTime, Events());
            source_ = std::move(wayland);
            break;
        case IdleSourceKind::MutterIdleMonitor: source_ = MutterIdle::Watch(*bus_, idleTime, Events()); break;
        case IdleSourceKind::X11ScreenSaver: source_ = std::make_unique<X11Idle>(x_.get(), idleTime, Events()); break;
        case IdleSourceKind::Unoffered: break;
    }
    if (!source_) {
        SayOnStandardError(
            "cannot watch for idleness: the session offers neither a Wayland idle protocol, GNOME's idle monitor "
            "nor X11's MIT-SCREEN-SAVER");
        return false;
    }
    // The X connection served to look for other savers; a Wayland or GNOME source needs it no more.
    if (!dynamic_cast<X11Idle*>(source_.get())) x_.reset();
    return true;
}

void Watch::ListenForInhibitors() {
    if (!bus_) return;
    service_ = ScreenSaverService::Own(*bus_, {
                                                  .inhibitedChanged = [this](bool held) { period_.SetInhibited(held); },
                                                  .active = [this] { return period_.AquariumRunning(); },
                                                  .simulateActivity = [this] { SimulateActivity(); },
                                              });
    if (!service_) desktop_ = std::make_unique<DesktopInhibitors>(*bus_);
}

void Watch::SimulateActivity() {
    period_.SessionActive();
    source_->SimulateActivity();
    if (aquarium_.Running()) {
        aquarium_.Stop();
        AquariumChanged(false);
    }
}

void Watch::AquariumChanged(bool running) {
    if (running)
        period_.AquariumStarted();
    else
        period_.AquariumEnded();
    if (service_) service_->ActiveChanged(running);
}

void Watch::StartWhenDue() {
    // The desktop is asked as the aquarium is due, and again now and then while it holds it.
    const auto now = std::chrono::steady_clock::now();
    if (desktop_ && (period_.ShouldStart() || (period_.HeldByInhibitor() && now - desktopAsked_ >= kDesktopRecheck))) {
        period_.SetInhibited(desktop_->Held());
        desktopAsked_ = now;
    }
    if (period_.ShouldStart() && aquarium_.Start()) AquariumChanged(true);
}

// Adds the wait of `waitable` to `fds` and `timeout`.
void AddWait(Waitable& waitable, std::vector<pollfd>& fds, int& timeout) {
    fds.push_back({waitable.Descriptor(), waitable.PrepareWait(), 0});
    const int due = waitable.Timeout();
    if (due >= 0 && (timeout < 0 || due < timeout)) timeout = due;
}

int Watch::Run() {
    Signals signals;
    for (;;) {
        std::vector<pollfd> fds{{signals.Descriptor(), POLLIN, 0}};
        int timeout = -1;
        // The bus first: the messages it has already read may change what is due, and may ask
        // the source for something that its own preparation then sends.
        if (bus_) AddWait(*bus_, fds, timeout);
        StartWhenDue();
        AddWait(*source_, fds, timeout);
        if (desktop_ && period_.HeldByInhibitor()) {
            const auto recheck = static_cast<int>(kDesktopRecheck.count());
            if (timeout < 0 || recheck < timeout) timeout = recheck;
        }
        if (::poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) return 1;

        const auto [terminate, childEnded] = signals.Read();
        if (childEnded && aquarium_.Ended()) AquariumChanged(false);
        const auto revents = [&fds](std::size_t i) { return fds[i].fd >= 0 ? fds[i].revents : short{0}; };
        bool sessionGoes = !source_->Dispatch(revents(fds.size() - 1));
        if (bus_ && !bus_->Dispatch(revents(1))) sessionGoes = true;
        if (terminate || sessionGoes) {
            aquarium_.Stop();
            return 0;
        }
    }
}

}  // namespace

int RunWatcher(std::chrono::milliseconds idleTime, const std::string& program) {
    InstanceLock lock(InstanceLock::DefaultFolder(),
                      WatchLockName(std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY")));
    if (lock.OthersRunning()) {
        SayOnStandardError("a watcher already runs for this display");
        return 1;
    }
    std::unique_ptr<SessionBus> bus = SessionBus::Open();
    XConnection x = OpenX();
    if (const std::string saver = OtherScreenSaver(x.get(), bus.get()); !saver.empty()) {
        SayOnStandardError(saver, " already runs here: one screen saver at a time, so the watcher ends");
        return 1;
    }
    Watch watch(std::move(bus), std::move(x), program);
    if (!watch.ChooseSource(idleTime)) return 1;
    watch.ListenForInhibitors();
    return watch.Run();
}

}  // namespace glimmer
