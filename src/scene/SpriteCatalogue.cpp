#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "model/AssetNames.h"
#include "model/FishTable.h"
#include "model/StageGeometry.h"
#include "scene/Form1.h"

namespace glimmer {

namespace {

struct Position {
    std::int32_t x;
    std::int32_t y;
};

// The calendar's place for each corner setting 0..3; other settings leave it unplaced.
constexpr std::array<Position, 4> kCalendarCorners{{{5, 5}, {5, 510}, {730, 5}, {730, 510}}};

// The pictures drawn whole: the background, and the plants and artifacts that frame it.
struct StillPicture {
    std::string_view file;
    int keyMode;
    Sprite Form1::*field;
    Position start;
};
constexpr std::array<StillPicture, 3> kStillPictures{{
    {kWaterPicture, KeyModeOpaque, &Form1::WaterSprite, {0, 0}},
    {kPlantsPicture, KeyModeTransparent, &Form1::PlantsSprite, {0, kPlantsTop}},
    {kArtifactsPicture, KeyModeTransparent, &Form1::ArtifactsSprite, {0, kArtifactsTop}},
}};

// The bubbles start as a column above the source: bubble i at Y 401 + i * spacing (halves to
// the even neighbour), at a random X from the source's left on.
constexpr int kBubbleColumnTop = 401;

// Each fish is one sprite of 18 frames from ten files: frames 1..10 are files 1..10 and
// frames 11..18 files 9 down to 2, so that looping through the frames swings the tail
// forward and back.
constexpr int kFishFrames = 18;
constexpr int FishFileOfFrame(int frame) {
    return frame <= kFishPictureFrames ? frame : 2 * kFishPictureFrames - frame;
}

constexpr Position kNoticePosition{150, 70};

}  // namespace

void Form1::LoadSpriteCatalogue() {
    DrawingControl& drawing = services_.drawing;
    const auto path = [this](std::string_view file) { return InstallFolder + std::string(file); };
    const auto createPicture = [&](std::string_view file, int keyMode) {
        const Sprite sprite = drawing.CreateSprite();
        drawing.LoadSpriteFrame(sprite, 1, path(file), keyMode);
        return sprite;
    };
    const auto place = [&](Sprite sprite, Position at) {
        drawing.SetSpriteY(sprite, at.y);
        drawing.SetSpriteX(sprite, at.x);
    };

    CalendarSprite = createPicture(kCalendarPicture, KeyModeTransparent);
    const std::int16_t corner = settings_.calendarCorner;
    if (corner >= 0 && corner < static_cast<int>(kCalendarCorners.size()))
        place(CalendarSprite, kCalendarCorners[static_cast<std::size_t>(corner)]);

    for (const StillPicture& picture : kStillPictures) {
        this->*picture.field = createPicture(picture.file, picture.keyMode);
        place(this->*picture.field, picture.start);
    }

    struct BubbleClass {
        std::string_view file;
        BubbleSize size;
        int count;
        double xRange;
        double spacing;
    };
    const std::array<BubbleClass, 3> bubbleClasses{{
        {kBubblePictures[0], BubbleSize::Small, 150, 11, 1.5},
        {kBubblePictures[1], BubbleSize::Medium, 150, 16, 4},
        {kBubblePictures[2], BubbleSize::Large, 100, 11, 10},
    }};
    for (const BubbleClass& bubbleClass : bubbleClasses) {
        for (int i = 1; i <= bubbleClass.count; ++i) {
            const Sprite sprite = createPicture(bubbleClass.file, KeyModeTransparent);
            const std::int32_t x = RandomInt(services_.random, bubbleClass.xRange, kBubbleSourceLeft);
            const double y = std::nearbyint(kBubbleColumnTop + static_cast<double>(i) * bubbleClass.spacing);
            place(sprite, {x, static_cast<std::int32_t>(y)});
            bubbles_.AddBubble(bubbleClass.size, sprite);
        }
    }

    // The two column pictures follow each other up the left edge.
    const Sprite firstColumn = createPicture(kBubbleColumnPicture, KeyModeTransparent);
    place(firstColumn, {15, 400});
    const Sprite secondColumn = createPicture(kBubbleColumnPicture, KeyModeTransparent);
    place(secondColumn, {15, 801});
    bubbles_.SetColumns(firstColumn, secondColumn);

    // Each fish starts off the edge it enters from.
    for (int k = 1; k <= kFishCount; ++k) {
        const FishRow& fish = FishRowOf(k);
        const Sprite sprite = drawing.CreateSprite();
        school_.SetSprite(k, sprite);
        for (int frame = 1; frame <= kFishFrames; ++frame)
            drawing.LoadSpriteFrame(sprite, frame, path(FishPictureFile(fish.picturePrefix, FishFileOfFrame(frame))),
                                    KeyModeTransparent);
        drawing.SetSpriteFrame(sprite, 1);
        drawing.SetFrameDelay(sprite, school_.FrameDelay(k));
        drawing.SetSpriteX(sprite, fish.startX);
        drawing.SetSpriteY(sprite, fish.startY);
    }

    // The first-run notices are loaded only while they are still due. A flag that is missing
    // or unreadable counts as not yet shown.
    if (notices_.MonitorNoticeDue()) {
        MonitorNoticeSprite = createPicture(kSettingsNoticePicture, KeyModeOpaque);
        place(MonitorNoticeSprite, kNoticePosition);
    }
    if (notices_.TuneNoticeDue()) {
        TuneNoticeSprite = createPicture(kTuneNoticePicture, KeyModeOpaque);
        place(TuneNoticeSprite, kNoticePosition);
    }
}

}  // namespace glimmer
