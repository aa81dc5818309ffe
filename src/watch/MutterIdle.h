#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "watch/IdleSource.h"
#include "watch/SessionBus.h"

namespace glimmer {

// Idleness from GNOME's compositor over the session bus (org.gnome.Mutter.IdleMonitor), which
// GNOME offers in place of the Wayland idle protocols: an idle watch for the idle time, then a
// one-shot watch for the user's return. The source ends when the monitor leaves the bus (the
// session has ended, though the bus may live on).
class MutterIdle final : public IdleSource {
public:
    static constexpr const char* kService = "org.gnome.Mutter.IdleMonitor";

    // nullptr when the monitor refuses the watch.
    static std::unique_ptr<MutterIdle> Watch(SessionBus& bus, std::chrono::milliseconds idleTime, IdleEvents events);
    ~MutterIdle() override;
    MutterIdle(const MutterIdle&) = delete;
    MutterIdle& operator=(const MutterIdle&) = delete;

    // Its events come through the bus.
    int Descriptor() const override { return -1; }
    short PrepareWait() override { return 0; }
    int Timeout() const override { return -1; }
    bool Dispatch(short) override { return !gone_; }
    void SimulateActivity() override;

private:
    MutterIdle(SessionBus& bus, IdleEvents events) : bus_(bus), events_(std::move(events)) {}
    static int WatchFired(sd_bus_message* message, void* data, sd_bus_error* error);
    static int OwnerChanged(sd_bus_message* message, void* data, sd_bus_error* error);
    static int ActiveWatchAdded(sd_bus_message* reply, void* data, sd_bus_error* error);

    SessionBus& bus_;
    IdleEvents events_;
    sd_bus_slot* fired_ = nullptr;
    sd_bus_slot* owner_ = nullptr;
    std::uint32_t idleWatch_ = 0;
    std::uint32_t activeWatch_ = 0;
    bool gone_ = false;
};

}  // namespace glimmer
