/*
 * Checks how the idle time and the watcher's command line are read from text. The same minutes can
 * come as an argument or from the settings, and bad ones are treated differently: on the command
 * line they refuse the request with a message, while in the settings they give way to ten minutes.
 * The settings are played by a small reader that holds one value, so no file is needed.
 */
#include "watch/WatchRequest.h"

#include <gtest/gtest.h>

#include <map>

#include "settings/SettingsStore.h"

namespace glimmer {
namespace {

using Kind = WatchRequest::Kind;
using std::chrono::milliseconds;

TEST(IdleTimeFromMinutes, TakesPlainPositiveDecimalsUpToADay) {
    // A minute is 60,000 ms, so 0.05 gives 3,000. The upper limit of 1440 is itself allowed, while
    // 0.0000001 would be 0.006 ms and is refused like zero. Spaces around the number are ignored,
    // but signs, exponents and units are not accepted.
    const std::pair<const char*, std::optional<milliseconds>> cases[] = {
        {"10", milliseconds(600'000)},
        {"0.05", milliseconds(3'000)},
        {" 1.5 ", milliseconds(90'000)},
        {".5", milliseconds(30'000)},
        {"1440", milliseconds(86'400'000)},
        {"0", std::nullopt},
        {"0.0000001", std::nullopt},  // below a millisecond
        {"1440.01", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"1e3", std::nullopt},
        {"ten", std::nullopt},
        {"5m", std::nullopt},
        {"", std::nullopt},
        {"nan", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(IdleTimeFromMinutes(text), expected) << '"' << text << '"';
}

TEST(WatchRequest, ReadsTheWatchAndAutostartCommandLines) {
    struct Case {
        // One command line with the kind and the minutes expected from it; the minutes stay the
        // text that was given and are empty when none were given or the request is refused.
        std::vector<std::string> arguments;
        Kind kind;
        std::string minutes;
    };
    const Case cases[] = {
        {{"--watch"}, Kind::Watch, ""},
        {{"--watch", "0.05"}, Kind::Watch, "0.05"},
        {{"--autostart", "on"}, Kind::AutostartOn, ""},
        {{"--autostart", "on", "15"}, Kind::AutostartOn, "15"},
        {{"--autostart", "off"}, Kind::AutostartOff, ""},
        {{"--watch", "0"}, Kind::Refused, ""},
        {{"--watch", "soon"}, Kind::Refused, ""},
        {{"--watch", "5", "6"}, Kind::Refused, ""},
        {{"--autostart"}, Kind::Refused, ""},
        {{"--autostart", "yes"}, Kind::Refused, ""},
        {{"--autostart", "on", "-3"}, Kind::Refused, ""},
        {{"--autostart", "off", "5"}, Kind::Refused, ""},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments) shown += argument + " ";
        // Malformed lines must be recognised as the watcher's too, so that ReadWatchRequest can
        // refuse them with a reason.
        ASSERT_TRUE(IsWatchCommandLine(c.arguments)) << shown;
        const WatchRequest request = ReadWatchRequest(c.arguments);
        EXPECT_EQ(request.kind, c.kind) << shown;
        EXPECT_EQ(request.minutes, c.minutes) << shown;
        // A refusal text is there exactly when the kind is Refused, and it fits on one line.
        EXPECT_EQ(request.refusal.empty(), c.kind != Kind::Refused) << shown;
        EXPECT_EQ(request.refusal.find('\n'), std::string::npos) << shown;
    }
    EXPECT_NE(ReadWatchRequest({"--watch", "soon"}).refusal.find("\"soon\""), std::string::npos);
    // The first argument decides: --watch after /s does not count, nor does a single dash.
    for (const std::vector<std::string>& other : {std::vector<std::string>{}, {"/s"}, {"/s", "--watch"}, {"-watch"}})
        EXPECT_FALSE(IsWatchCommandLine(other));
}

// Answers for one setting only and gives the caller's fallback for any other, so code that asked
// for a wrong section or key would miss the stored 0.5 and 25 minutes.
class StoredMinutes final : public SettingsReader {
public:
    explicit StoredMinutes(std::optional<std::string> value) : value_(std::move(value)) {}
    std::string ReadSetting(std::string_view application, std::string_view section, std::string_view key,
                            std::string_view fallback) const override {
        const bool ours = application == "Pelmora1" && section == "Watch" && key == "IdleMinutes";
        return ours && value_ ? *value_ : std::string(fallback);
    }

private:
    // Without a value the setting is missing and the fallback is returned; an empty string is
    // returned as stored, so the code under test has to handle it itself.
    std::optional<std::string> value_;
};

TEST(IdleTimeSetting, ReadsTheWatchSectionAndFallsBackToTenMinutes) {
    const std::pair<std::optional<std::string>, milliseconds> cases[] = {
        {"0.5", milliseconds(30'000)}, {"25", milliseconds(1'500'000)}, {std::nullopt, milliseconds(600'000)},
        {"", milliseconds(600'000)},   {"-4", milliseconds(600'000)},   {"a while", milliseconds(600'000)},
    };
    for (const auto& [stored, expected] : cases)
        EXPECT_EQ(IdleTimeSetting(StoredMinutes(stored)), expected) << stored.value_or("(missing)");
}

}  // namespace
}  // namespace glimmer
