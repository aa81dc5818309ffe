#include <array>

#include "scene/Form1.h"

namespace glimmer {

namespace {

constexpr int kRight = 1;
constexpr int kLeft = -1;

// How each of fish 1..7 crosses the screen.
struct Swimmer {
    int direction;         // kRight or kLeft
    int sinkDistance;      // sinks a pixel after travelling more than this; 0: swims level
    bool halfSpeed;        // moves on every second drawn frame only
    bool reseedsOnLeaving; // starts a new random sequence from the time of day
    double entryYRange;    // the new height is Int(r x entryYRange + entryYTop)
    double entryYTop;
};

constexpr std::array<Swimmer, 7> kSwimmers{{
    {kRight, 0, false, false, -419, 400},  // 1: angelfish
    {kRight, 0, false, false, -509, 490},  // 2: clownfish, free to re-enter lower down
    {kLeft, 2, false, false, -419, 400},   // 3: butterflyfish
    {kRight, 25, false, true, -419, 400},  // 4
    {kRight, 5, false, false, -419, 400},  // 5
    {kLeft, 0, false, false, -419, 400},   // 6
    {kLeft, 10, true, false, -419, 400},   // 7
}};

// Far edges: a fish has left once it is past them; it is then parked behind its entry edge.
constexpr int kRightExit = 800;
constexpr int kLeftExit = -200;
constexpr int kLeftEntry = -200;
constexpr int kRightEntry = 805;
// Where the sinking count starts: the edge the fish enters from.
constexpr std::int16_t kLeftStepStart = 0;
constexpr std::int16_t kRightStepStart = 800;

}  // namespace

void Form1::SwimFish(int fishNumber) {
    FishState& fish = SceneFish[static_cast<std::size_t>(fishNumber)];
    if (fish.Waiting) return;
    const Swimmer& swimmer = kSwimmers[static_cast<std::size_t>(fishNumber - 1)];
    DrawingControl& drawing = services_.drawing;
    const Sprite sprite = fish.SpriteId;
    const bool swimsRight = swimmer.direction == kRight;

    if (drawing.FrameDue(sprite)) drawing.NextFrame(sprite);
    drawing.DrawSprite(sprite);

    const int move = swimmer.direction * FishSpeed[static_cast<std::size_t>(fishNumber)];
    if (!swimmer.halfSpeed) {
        drawing.MoveSpriteX(sprite, move);
    } else {
        // Mode counts the drawn frames 0, 1: the fish moves on every second one.
        ++fish.Mode;
        if (fish.Mode == 2) {
            drawing.MoveSpriteX(sprite, move);
            fish.Mode = 0;
        }
        if (fish.Mode > 2) fish.Mode = 0;
    }

    if (swimmer.sinkDistance != 0) {
        fish.StepCheckX = static_cast<std::int16_t>(drawing.GetSpriteX(sprite));
        fish.StepDelta = static_cast<std::int16_t>(fish.StepCheckX - fish.StepX);
        if (swimmer.direction * fish.StepDelta > swimmer.sinkDistance) {
            fish.StepDelta = 0;
            fish.StepX = static_cast<std::int16_t>(drawing.GetSpriteX(sprite));
            drawing.MoveSpriteY(sprite, -1);
        }
    }

    fish.EdgeX = static_cast<std::int16_t>(drawing.GetSpriteX(sprite));
    const bool left = swimsRight ? fish.EdgeX > kRightExit : fish.EdgeX < kLeftExit;
    if (!left) return;

    drawing.SetSpriteX(sprite, swimsRight ? kLeftEntry : kRightEntry);
    if (swimmer.reseedsOnLeaving) services_.random.Reseed(services_.clock.SecondsSinceMidnight());
    fish.EntryY = static_cast<std::int16_t>(RandomInt(services_.random, swimmer.entryYRange, swimmer.entryYTop));
    drawing.SetSpriteY(sprite, fish.EntryY);
    fish.WaitSeconds = 0;
    fish.Waiting = true;
    fish.StepDelta = 0;
    fish.StepX = swimsRight ? kLeftStepStart : kRightStepStart;
}

}  // namespace glimmer
