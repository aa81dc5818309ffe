// Holds an idle inhibitor through org.freedesktop.ScreenSaver on the session bus for as long as it
// runs, as a film player does: prints the cookie in one line, then waits until it is killed,
// which takes its bus connection, and so the inhibitor, away.
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

int main() {
    sd_bus* bus = nullptr;
    sd_bus_message* reply = nullptr;
    sd_bus_error error = SD_BUS_ERROR_NULL;
    std::uint32_t cookie = 0;
    if (sd_bus_open_user(&bus) < 0 ||
        sd_bus_call_method(bus, "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                           "org.freedesktop.ScreenSaver", "Inhibit", &error, &reply, "ss", "glimmer-test",
                           "a film plays") < 0 ||
        sd_bus_message_read(reply, "u", &cookie) <= 0) {
        std::fprintf(stderr, "inhibitor: %s\n", error.message ? error.message : "no session bus");
        return 1;
    }
    std::printf("%u\n", cookie);
    std::fflush(stdout);
    for (;;) pause();
}
