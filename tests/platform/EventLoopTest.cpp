#include "platform/EventLoop.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ManualClock.h"

namespace glimmer {
namespace {

using namespace std::chrono_literals;
using testing::ManualClock;

// Moves the clock to each moment something is due, as the real loop does between polls.
void RunUntil(ManualClock& clock, EventLoop& loop, Clock::Duration end) {
    while (loop.NextDue() <= end && !loop.Quitting()) {
        clock.Set(std::max(loop.NextDue(), clock.Now()));
        loop.RunDue();
    }
    clock.Set(end);
}

TEST(EventLoop, RaisesTheFrameEventAtItsRateAndTimersOnWallTime) {
    ManualClock clock;
    EventLoop loop(clock);
    int frames = 0, seconds = 0, minutes = 0;
    loop.SetFrameEvent(360, [&] { ++frames; });
    loop.AddTimer(1000ms, true, [&] { ++seconds; });
    loop.AddTimer(60000ms, true, [&] { ++minutes; });
    RunUntil(clock, loop, 120s);
    EXPECT_EQ(frames, 360 * 120);
    EXPECT_EQ(seconds, 120);
    EXPECT_EQ(minutes, 2);
}

TEST(EventLoop, FiresEverythingDueInTimeOrderOneHandlerAtATime) {
    ManualClock clock;
    EventLoop loop(clock);
    std::string order;
    bool inFrame = false;
    loop.SetFrameEvent(40, [&] {
        inFrame = true;
        order += 'F';
        inFrame = false;
    });
    loop.AddTimer(60ms, true, [&] {
        EXPECT_FALSE(inFrame);
        order += 'T';
    });
    clock.Set(100ms);  // polled late, within the backlog kept: all of the last 100 ms is due at once
    loop.RunDue();
    EXPECT_EQ(order, "FFTFF");  // frames at 25, 50, 75, 100 ms; the timer at 60 ms
}

TEST(EventLoop, AMachineThatFallsBehindRunsSlowerInsteadOfPilingUpFrames) {
    // The backlog dropped is a tenth of a second at whatever rate the frame event runs.
    for (const int rate : {360, 40}) {
        SCOPED_TRACE(rate);
        ManualClock clock;
        EventLoop loop(clock);
        int frames = 0, seconds = 0;
        loop.SetFrameEvent(rate, [&] { ++frames; });
        loop.AddTimer(1000ms, true, [&] { ++seconds; });
        clock.Set(5s);  // a five-second stall
        loop.RunDue();
        EXPECT_LE(frames, 2);
        EXPECT_EQ(seconds, 1);  // a stalled timer fires once, not five times
        frames = 0;
        RunUntil(clock, loop, 6s);
        EXPECT_NEAR(frames, rate, 1);
    }
}

TEST(EventLoop, DisabledTimersWaitAndQuitStopsEverything) {
    ManualClock clock;
    EventLoop loop(clock);
    int ticks = 0, frames = 0;
    const int timer = loop.AddTimer(1000ms, false, [&] { ++ticks; });
    loop.SetFrameEvent(10, [&] {
        if (++frames == 25) loop.Quit();
    });
    RunUntil(clock, loop, 2s);
    EXPECT_EQ(ticks, 0);
    loop.EnableTimer(timer, true);  // enabled at 2 s: first tick at 3 s
    RunUntil(clock, loop, 2900ms);
    EXPECT_EQ(frames, 25);  // stopped at 2.5 s
    EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace glimmer
