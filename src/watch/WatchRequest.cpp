/*
 * Reads the watcher's command line into a WatchRequest and a text of minutes into a duration.
 * ReadWatchRequest looks at the first argument unchecked, so IsWatchCommandLine must have accepted
 * the arguments before it. One check, IdleTimeFromMinutes, judges both typed and stored minutes:
 * typed ones it rejects become a refusal, stored ones give way to the first-run value.
 */
#include "watch/WatchRequest.h"

#include <cmath>

#include "model/SettingsTable.h"
#include "settings/Conversions.h"
#include "settings/SettingReaders.h"

namespace glimmer {

namespace {

constexpr std::string_view kWatch = "--watch";
constexpr std::string_view kAutostart = "--autostart";

WatchRequest Refusal(std::string why) { return {WatchRequest::Kind::Refused, "", std::move(why)}; }

// The request of `kind` with the minutes that follow at `next`, if any.
WatchRequest WithMinutes(WatchRequest::Kind kind, const std::vector<std::string>& arguments, std::size_t next) {
    // `next` is the index just past the word that takes the minutes, so arguments[next - 1] is
    // that word. For "--watch 10 5" `next` is 1, and a size of 3 exceeds 2.
    if (arguments.size() > next + 1) return Refusal("too many arguments after " + arguments[next - 1]);
    if (arguments.size() == next) return {kind, "", ""};
    const std::string& minutes = arguments[next];
    if (!IdleTimeFromMinutes(minutes)) return Refusal(MinutesRefusal(minutes));
    return {kind, std::string(Trimmed(minutes)), ""};
}

}  // namespace

std::optional<std::chrono::milliseconds> IdleTimeFromMinutes(std::string_view minutes) {
    const std::string_view text = Trimmed(minutes);
    // Signs are turned away here, whatever ToNumber would make of them.
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    const std::optional<double> number = ToNumber(text);
    if (!number || *number <= 0 || *number > kLongestIdleMinutes) return std::nullopt;
    // Rounds to whole milliseconds: 0.5 gives 30000, while 0.000001 gives 0.06, which rounds to 0
    // and is refused below.
    const auto milliseconds = static_cast<std::chrono::milliseconds::rep>(std::llround(*number * 60'000));
    if (milliseconds < 1) return std::nullopt;
    return std::chrono::milliseconds(milliseconds);
}

std::string MinutesRefusal(std::string_view minutes) {
    return "MINUTES must be a number of minutes above 0 and at most 1440, not \"" + std::string(minutes) + "\"";
}

std::chrono::milliseconds IdleTimeSetting(const SettingsReader& settings) {
    const std::string stored = ReadTextSetting(settings, kIdleMinutesSetting, kIdleMinutesSetting.firstRunValue);
    // The fallback is parsed and dereferenced on each call, even when the stored text is good, so
    // the first-run value must itself pass IdleTimeFromMinutes.
    return IdleTimeFromMinutes(stored).value_or(*IdleTimeFromMinutes(kIdleMinutesSetting.firstRunValue));
}

bool IsWatchCommandLine(const std::vector<std::string>& arguments) {
    return !arguments.empty() && (arguments.front() == kWatch || arguments.front() == kAutostart);
}

WatchRequest ReadWatchRequest(const std::vector<std::string>& arguments) {
    if (arguments.front() == kWatch) return WithMinutes(WatchRequest::Kind::Watch, arguments, 1);
    if (arguments.size() >= 2 && arguments[1] == "on")
        return WithMinutes(WatchRequest::Kind::AutostartOn, arguments, 2);
    if (arguments.size() == 2 && arguments[1] == "off") return {WatchRequest::Kind::AutostartOff, "", ""};
    if (arguments.size() > 2 && arguments[1] == "off") return Refusal("too many arguments after --autostart off");
    // Reached by a bare --autostart and by a second word other than on or off.
    return Refusal("--autostart takes \"on [MINUTES]\" or \"off\"");
}

}  // namespace glimmer
