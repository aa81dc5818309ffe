#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glimmer {

// The most idle minutes the watcher waits for: a day.
inline constexpr double kLongestIdleMinutes = 1440;

// A time of idleness given in minutes ("10", "0.5"): a plain decimal above 0 and at most a day;
// nullopt for anything else.
std::optional<std::chrono::milliseconds> IdleTimeFromMinutes(std::string_view minutes);
// Why `minutes` are refused, in one line.
std::string MinutesRefusal(std::string_view minutes);

class SettingsReader;

// The idle time the settings choose (kIdleMinutesSetting), or its first-run value where they
// hold none that IdleTimeFromMinutes takes.
std::chrono::milliseconds IdleTimeSetting(const SettingsReader& settings);

// What "--watch [MINUTES]" and "--autostart on [MINUTES]" / "--autostart off" ask.
struct WatchRequest {
    enum class Kind {
        Watch,         // watch the session; `minutes` or the settings' idle minutes
        AutostartOn,   // write the autostart entry for a watcher with `minutes` (or the settings')
        AutostartOff,  // remove the autostart entry
        Refused,       // `refusal` says why, in one line
    };
    Kind kind = Kind::Refused;
    // The minutes as given, already checked; empty: the settings decide when the watcher runs.
    std::string minutes;
    std::string refusal;
};

// Whether the command line (without the program's name) is the watcher's.
bool IsWatchCommandLine(const std::vector<std::string>& arguments);

// Reads a command line for which IsWatchCommandLine holds.
WatchRequest ReadWatchRequest(const std::vector<std::string>& arguments);

}  // namespace glimmer
