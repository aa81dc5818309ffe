#pragma once

#include "model/FishTable.h"
#include "platform/Clock.h"
#include "platform/RandomSource.h"
#include "scene/DrawingControl.h"
#include "scene/Fish.h"

namespace glimmer {

// How a swimmer crosses the screen, one drawn frame at a time: it beats its tail when its frame
// is due, is drawn, moves by its speed and sinks a pixel at each step of its row; once past the
// far edge it waits behind the edge it enters from, at a new random height.
class SwimmerMotion {
public:
    SwimmerMotion(DrawingControl& drawing, RandomSource& random, const Clock& clock);

    void Swim(const FishRow& row, Fish& swimmer) const;

private:
    DrawingControl& drawing_;
    RandomSource& random_;
    const Clock& clock_;
};

}  // namespace glimmer
