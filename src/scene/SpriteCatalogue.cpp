#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "scene/AssetNames.h"
#include "scene/Form1.h"
#include "settings/SettingReaders.h"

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
    {kPlantsPicture, KeyModeTransparent, &Form1::PlantsSprite, {0, 122}},
    {kArtifactsPicture, KeyModeTransparent, &Form1::ArtifactsSprite, {0, 110}},
}};

// The bubbles start as a column above the source: bubble i at Y 401 + i * spacing (halves to
// the even neighbour), at a random X from 50 on.
constexpr int kBubbleColumnTop = 401;
constexpr double kBubbleSourceLeft = 50;

// Each fish is one sprite of 18 frames from ten files: frames 1..10 are files 1..10 and
// frames 11..18 files 9 down to 2, so that looping through the frames swings the tail
// forward and back.
constexpr int kFishFrames = 18;
constexpr int kFishFiles = 10;
constexpr int FishFileOfFrame(int frame) { return frame <= kFishFiles ? frame : 2 * kFishFiles - frame; }

struct FishSprite {
    std::string_view prefix;
    Position start;
};
// Fish 1..9: off the left edge for those that swim right, off the right edge for the others.
constexpr std::array<FishSprite, Form1::kFishCount> kFishSprites{{
    {"1Angel", {-151, 30}},
    {"1ClownFish", {-151, 430}},
    {"2butterfly", {805, 80}},
    {"1MyFish", {-150, 300}},
    {"2MyFish", {-150, 50}},
    {"3MyFish", {805, 380}},
    {"4MyFish", {805, 15}},
    {"Fisheat", {805, 465}},
    {"2Fisheat", {-150, 460}},
}};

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
    if (CalendarCorner >= 0 && CalendarCorner < static_cast<int>(kCalendarCorners.size()))
        place(CalendarSprite, kCalendarCorners[static_cast<std::size_t>(CalendarCorner)]);

    for (const StillPicture& picture : kStillPictures) {
        this->*picture.field = createPicture(picture.file, picture.keyMode);
        place(this->*picture.field, picture.start);
    }

    struct BubbleClass {
        std::string_view file;
        std::span<Sprite> sprites;
        std::int16_t& x;
        double xRange;
        double spacing;
    };
    const std::array<BubbleClass, 3> bubbleClasses{{
        {kBubblePictures[0], std::span(SmallBubbles).subspan(1), SmallBubbleX, 11, 1.5},
        {kBubblePictures[1], std::span(MediumBubbles).subspan(1), MediumBubbleX, 16, 4},
        {kBubblePictures[2], std::span(LargeBubbles).subspan(1), LargeBubbleX, 11, 10},
    }};
    for (const BubbleClass& bubbles : bubbleClasses) {
        for (std::size_t i = 1; i <= bubbles.sprites.size(); ++i) {
            Sprite& sprite = bubbles.sprites[i - 1];
            sprite = createPicture(bubbles.file, KeyModeTransparent);
            bubbles.x = static_cast<std::int16_t>(RandomInt(services_.random, bubbles.xRange, kBubbleSourceLeft));
            const double y = std::nearbyint(kBubbleColumnTop + static_cast<double>(i) * bubbles.spacing);
            place(sprite, {bubbles.x, static_cast<std::int32_t>(y)});
        }
    }

    // The two column pictures follow each other up the left edge.
    BubbleColumn1 = createPicture(kBubbleColumnPicture, KeyModeTransparent);
    place(BubbleColumn1, {15, 400});
    BubbleColumn2 = createPicture(kBubbleColumnPicture, KeyModeTransparent);
    place(BubbleColumn2, {15, 801});

    for (int k = 1; k <= kFishCount; ++k) {
        const FishSprite& fish = kFishSprites[static_cast<std::size_t>(k - 1)];
        const Sprite sprite = drawing.CreateSprite();
        SceneFish[k].SpriteId = sprite;
        const std::string prefix = InstallFolder + std::string(fish.prefix);
        for (int frame = 1; frame <= kFishFrames; ++frame)
            drawing.LoadSpriteFrame(sprite, frame, prefix + std::to_string(FishFileOfFrame(frame)) + ".bmp",
                                    KeyModeTransparent);
        drawing.SetSpriteFrame(sprite, 1);
        drawing.SetFrameDelay(sprite, FishFrameDelay[k]);
        drawing.SetSpriteX(sprite, fish.start.x);
        drawing.SetSpriteY(sprite, fish.start.y);
    }

    // The first-run notices are loaded only while they are still due. A flag that is missing
    // or unreadable counts as not yet shown.
    MonitorNoticeSeen = ReadFlagSetting(services_.store, "Artifact", "RunMon", "");
    if (!MonitorNoticeSeen) {
        MonitorNoticeSprite = createPicture(kSettingsNoticePicture, KeyModeOpaque);
        place(MonitorNoticeSprite, kNoticePosition);
    }
    TuneNoticeSeen = ReadFlagSetting(services_.store, "Artifact", "TuneSS", "");
    if (!TuneNoticeSeen) {
        TuneNoticeSprite = createPicture(kTuneNoticePicture, KeyModeOpaque);
        place(TuneNoticeSprite, kNoticePosition);
    }
}

}  // namespace glimmer
