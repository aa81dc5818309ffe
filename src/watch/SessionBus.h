#pragma once

#include <systemd/sd-bus.h>

#include <memory>
#include <optional>
#include <string>

#include "watch/IdleSource.h"

namespace glimmer {

// The connection to the user's session bus (sd-bus), waited on by the watcher's poll loop.
class SessionBus final : public Waitable {
public:
    // nullptr when the session has no bus.
    static std::unique_ptr<SessionBus> Open();
    ~SessionBus() override;
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    sd_bus* Bus() const { return bus_; }
    bool NameHasOwner(const std::string& name) const;
    // Asks for the well-known `name`; false when another connection owns it.
    bool OwnName(const std::string& name);
    // Calls a method that answers one boolean, with arguments of the sd-bus `types`; nullopt when
    // the call fails.
    template <typename... Arguments>
    std::optional<bool> AskYesNo(const char* service, const char* path, const char* interface, const char* method,
                                 const char* types, Arguments... arguments) const {
        sd_bus_error error = SD_BUS_ERROR_NULL;
        sd_bus_message* reply = nullptr;
        const int called =
            sd_bus_call_method(bus_, service, path, interface, method, &error, &reply, types, arguments...);
        sd_bus_error_free(&error);
        return ReadYesNo(called, reply);
    }

    int Descriptor() const override;
    short PrepareWait() override;
    int Timeout() const override;
    bool Dispatch(short revents) override;

private:
    explicit SessionBus(sd_bus* bus) : bus_(bus) {}
    // The answer of a call that returned `called`; takes `reply`.
    static std::optional<bool> ReadYesNo(int called, sd_bus_message* reply);
    // Handles every message that has arrived; false once the bus is gone.
    bool ProcessAll();

    sd_bus* bus_;
};

}  // namespace glimmer
