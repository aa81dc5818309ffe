#include "watch/IdlePeriod.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace glimmer {
namespace {

// Plays the steps (idle, active, inhibit, release, start, end) and returns after each whether
// the aquarium is due: "1" or "0".
std::string Play(const std::string& steps) {
    IdlePeriod period;
    std::istringstream words(steps);
    std::string due;
    for (std::string step; words >> step;) {
        if (step == "idle") period.SessionIdle();
        if (step == "active") period.SessionActive();
        if (step == "inhibit") period.SetInhibited(true);
        if (step == "release") period.SetInhibited(false);
        if (step == "start") period.AquariumStarted();
        if (step == "end") period.AquariumEnded();
        due += period.ShouldStart() ? '1' : '0';
    }
    return due;
}

TEST(IdlePeriod, StartsOncePerIdlePeriodAndNeverWhileInhibited) {
    const std::pair<const char*, const char*> cases[] = {
        // Idle, started, ended by a key: the key's activity comes before or after the end.
        {"idle start active end idle", "10001"},
        {"idle start end active idle", "10001"},
        // An aquarium that ends without input (killed, or giving way) waits for a new period.
        {"idle start end", "100"},
        // An inhibitor held over the idle time keeps it down; it starts once the last one goes.
        {"inhibit idle release", "001"},
        {"idle inhibit release", "101"},
        // The user came back before the inhibitor went: nothing until the next idle period.
        {"inhibit idle active release idle", "00001"},
        // An inhibitor taken while it runs does not end it, and holds the next period.
        {"idle start inhibit active end idle release", "1000001"},
        {"active active", "00"},
    };
    for (const auto& [steps, due] : cases) EXPECT_EQ(Play(steps), due) << steps;
}

TEST(IdlePeriod, TellsWhenOnlyAnInhibitorHoldsTheAquarium) {
    IdlePeriod period;
    period.SetInhibited(true);
    EXPECT_FALSE(period.HeldByInhibitor());
    period.SessionIdle();
    EXPECT_TRUE(period.HeldByInhibitor());
    period.SessionActive();
    EXPECT_FALSE(period.HeldByInhibitor());
}

}  // namespace
}  // namespace glimmer
