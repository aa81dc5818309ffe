#pragma once

#include "model/FishTable.h"
#include "platform/RandomSource.h"
#include "scene/DrawingControl.h"
#include "scene/Fish.h"

namespace glimmer {

// How a bottom fish crawls along the sand, one drawn frame at a time: it beats its tail when its
// frame is due, is drawn, crawls unless it rests, rises or sinks as its mode says and chooses a
// new mode every few seconds; once past the far side it waits behind the side it enters from,
// on or just above the sand.
class BottomFishMotion {
public:
    BottomFishMotion(DrawingControl& drawing, RandomSource& random);

    void Crawl(const FishRow& row, Fish& crawler) const;
    // Once a second, waiting or not: the fish counts towards its next choice of mode.
    static void CountSecond(FishState& fish);

private:
    DrawingControl& drawing_;
    RandomSource& random_;
};

}  // namespace glimmer
