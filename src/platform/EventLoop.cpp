/*
 * Schedules timers and the frame event against one Clock. RunDue reads the time once, then keeps
 * picking the earliest due among the enabled timers and FrameDue, until nothing is due at that
 * moment or a handler has called Quit. NextDue gives a point on the same clock, not a waiting
 * time.
 */
#include "platform/EventLoop.h"

namespace glimmer {

namespace {
constexpr EventLoop::Duration kNever = EventLoop::Duration::max();
// Frame events further behind than this are dropped, whatever their rate.
constexpr EventLoop::Duration kLargestFrameBacklog = std::chrono::milliseconds(100);
}  // namespace

EventLoop::EventLoop(const Clock& clock) : clock_(clock) {}

int EventLoop::AddTimer(Duration interval, bool enabled, Handler onTick) {
    timers_.push_back({interval, enabled, clock_.Now() + interval, std::move(onTick)});
    return static_cast<int>(timers_.size()) - 1;
}

void EventLoop::EnableTimer(int timer, bool enabled) {
    Timer& t = timers_.at(static_cast<std::size_t>(timer));
    // Enabling a timer that already runs leaves its due time alone.
    if (enabled && !t.enabled) t.due = clock_.Now() + t.interval;
    t.enabled = enabled;
}

void EventLoop::SetFrameEvent(int perSecond, Handler onFrame) {
    onFrame_ = std::move(onFrame);
    framesPerSecond_ = perSecond;
    frameOrigin_ = clock_.Now();
    framesRun_ = 0;
}

EventLoop::Duration EventLoop::FrameDue() const {
    // At 360 a second the first frame is due 2777 microseconds after the origin and the 360th at
    // exactly 1,000,000.
    if (!onFrame_ || framesPerSecond_ <= 0) return kNever;
    // Counted from one origin so that the rate does not drift by rounding.
    return frameOrigin_ + Duration((framesRun_ + 1) * 1'000'000LL / framesPerSecond_);
}

EventLoop::Duration EventLoop::NextDue() const {
    Duration next = FrameDue();
    for (const Timer& t : timers_)
        if (t.enabled && t.due < next) next = t.due;
    return next;
}

void EventLoop::RunDue() {
    const Duration now = clock_.Now();
    const Duration framePeriod(framesPerSecond_ > 0 ? 1'000'000LL / framesPerSecond_ : 0);
    if (framesPerSecond_ > 0 && now - FrameDue() > kLargestFrameBacklog) {
        // One period back makes the next frame due exactly now, so one still runs after the
        // backlog is dropped.
        frameOrigin_ = now - framePeriod;
        framesRun_ = 0;
    }
    while (!quitting_) {
        Timer* nextTimer = nullptr;
        for (Timer& t : timers_)
            if (t.enabled && t.due <= now && (!nextTimer || t.due < nextTimer->due)) nextTimer = &t;
        const Duration frameDue = FrameDue();
        // On a tie the frame event goes before the timer.
        if (frameDue <= now && (!nextTimer || frameDue <= nextTimer->due)) {
            ++framesRun_;
            onFrame_();
        } else if (nextTimer) {
            // The due time moves on before the handler runs, so a handler that switches its own
            // timer off and on keeps the new due time.
            nextTimer->due += nextTimer->interval;
            // After a stall a timer fires once, not once for every interval it missed.
            if (nextTimer->due <= now) nextTimer->due = now + nextTimer->interval;
            nextTimer->onTick();
        } else {
            break;
        }
    }
}

}  // namespace glimmer
