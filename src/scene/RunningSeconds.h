#pragma once

#include <cstdint>

namespace glimmer {

// The seconds the scene has been running, as the once-a-second timer counts them from the
// first frame event on.
class RunningSeconds {
public:
    explicit RunningSeconds(std::int32_t seconds = 0) : seconds_(seconds) {}

    // The first frame event starts the count again from 0; later ones leave it alone.
    void FrameEvent() {
        if (framed_) return;
        seconds_ = 0;
        framed_ = true;
    }
    // One more second. The count starts again from 0 well before it could overflow.
    void Count() {
        if (++seconds_ > kLargest) seconds_ = 0;
    }
    std::int32_t Seconds() const { return seconds_; }

private:
    static constexpr std::int32_t kLargest = 2147400000;

    std::int32_t seconds_;
    bool framed_ = false;
};

}  // namespace glimmer
