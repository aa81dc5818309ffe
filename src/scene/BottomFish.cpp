#include <array>

#include "scene/Form1.h"

namespace glimmer {

namespace {

// What a bottom fish does in each Mode 1..6: whether it rests from the next drawn frame on,
// and how far it rises in this one (positive up).
struct Behaviour {
    bool resting;
    int rise;
};
constexpr std::array<Behaviour, 6> kBehaviours{{
    {false, 0},   // 1: crawls
    {true, 0},    // 2: rests
    {false, 1},   // 3: crawls and rises
    {true, 0},    // 4: rests
    {true, 0},    // 5: rests
    {false, -1},  // 6: crawls and sinks
}};
constexpr std::int16_t kSinkingMode = 6;

// The largest top edge a bottom fish keeps: the sand.
constexpr std::int32_t kFloor = 465;
// A new mode is chosen once ModeTicks reaches this.
constexpr std::int16_t kModeChoiceTick = 3;
// A fish that has left re-enters at Int(r x -64 + 465): on or just above the sand.
constexpr double kEntryYRange = -64;
constexpr double kEntryYLowest = 465;

struct Crawler {
    int crawl;                   // sideways per drawn frame: -1 left, +1 right
    std::int32_t exitX;          // leaves once past this
    std::int32_t entryX;         // parked here to re-enter
    bool floorBeforeRise;        // puts itself back on the sand before this frame's rise or sink
    double modesAfterSinking;    // the next mode after mode 6 is Int(r x this + 1)
};
constexpr std::array<Crawler, 2> kCrawlers{{
    // 8: crawls left; never sinks twice running, and stays on the sand while sinking.
    {-1, -150, 805, true, 5},
    // 9: crawls right; may sink again, bobbing between the sand and a pixel below it.
    {1, 805, -150, false, 6},
}};

}  // namespace

void Form1::CrawlBottomFish(int fishNumber) {
    FishState& fish = SceneFish[static_cast<std::size_t>(fishNumber)];
    if (fish.Waiting) return;
    BottomFishState& bottom = BottomFish(fishNumber);
    const Crawler& crawler = kCrawlers[static_cast<std::size_t>(fishNumber - 8)];
    DrawingControl& drawing = services_.drawing;
    const Sprite sprite = fish.SpriteId;

    if (drawing.FrameDue(sprite)) drawing.NextFrame(sprite);
    drawing.DrawSprite(sprite);
    if (!bottom.Resting) drawing.MoveSpriteX(sprite, crawler.crawl);

    // The floor test uses the height read before this frame's rise or sink.
    bottom.CurY = static_cast<std::int16_t>(drawing.GetSpriteY(sprite));
    const auto keepOnFloor = [&] {
        if (bottom.CurY > kFloor) drawing.SetSpriteY(sprite, kFloor);
    };
    const Behaviour& behaviour = kBehaviours.at(static_cast<std::size_t>(fish.Mode - 1));
    bottom.Resting = behaviour.resting;
    if (crawler.floorBeforeRise) keepOnFloor();
    if (behaviour.rise != 0) drawing.MoveSpriteY(sprite, behaviour.rise);
    if (!crawler.floorBeforeRise) keepOnFloor();

    if (bottom.ModeTicks == kModeChoiceTick) {
        const double choices = fish.Mode == kSinkingMode ? crawler.modesAfterSinking : 6;
        fish.Mode = static_cast<std::int16_t>(RandomInt(services_.random, choices, 1));
        bottom.ModeTicks = 0;
    }

    fish.EdgeX = static_cast<std::int16_t>(drawing.GetSpriteX(sprite));
    const bool left = crawler.crawl < 0 ? fish.EdgeX < crawler.exitX : fish.EdgeX > crawler.exitX;
    if (!left) return;
    drawing.SetSpriteX(sprite, crawler.entryX);
    fish.EntryY = static_cast<std::int16_t>(RandomInt(services_.random, kEntryYRange, kEntryYLowest));
    drawing.SetSpriteY(sprite, fish.EntryY);
    fish.WaitSeconds = 0;
    fish.Waiting = true;
}

}  // namespace glimmer
