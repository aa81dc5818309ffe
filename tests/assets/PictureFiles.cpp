// The generated pictures, read back the way the scene reads them: with SDL_LoadBMP.
#include "model/AssetNames.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::string home = GLIMMERDEEP_HOME_DIR;

struct SurfaceRelease {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceRelease>;

// Loads a file and converts it to one known layout, so pixels can be read as (r, g, b, a).
Picture load(std::string_view file) { return Picture(SDL_LoadBMP((home + std::string(file)).c_str())); }

Picture asRgba(const Picture& picture) {
    return Picture(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

SDL_Color pixelAt(const Picture& rgba, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    return {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
}

enum class Keying { Keyed, Opaque };
enum class Corners { Clear, TopClear, Round, Unchecked };

struct PictureCase {
    std::string file;
    int minWidth, maxWidth, minHeight, maxHeight;
    Keying keying;
    Corners corners;
};

void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.file; }

std::vector<PictureCase> fishCases() {
    // Swimming fish (kinds 1..7) must hide where they are parked, bottom fish (8, 9) must fit below Y 465.
    const int maxHeights[] = {150, 150, 150, 150, 150, 150, 150, 100, 100};
    std::vector<PictureCase> cases;
    for (std::size_t kind = 0; kind < glimmer::kFishPicturePrefixes.size(); ++kind)
        for (int frame = 1; frame <= glimmer::kFishPictureFrames; ++frame)
            cases.push_back({glimmer::FishPictureFile(glimmer::kFishPicturePrefixes[kind], frame), 30, 150, 15,
                             maxHeights[kind], Keying::Keyed, Corners::Clear});
    return cases;
}

std::vector<PictureCase> allCases() {
    std::vector<PictureCase> cases = {
        {std::string(glimmer::kWaterPicture), 800, 800, 600, 600, Keying::Opaque, Corners::Unchecked},
        {std::string(glimmer::kArtifactsPicture), 800, 800, 490, 490, Keying::Keyed, Corners::TopClear},
        {std::string(glimmer::kPlantsPicture), 800, 800, 478, 478, Keying::Keyed, Corners::TopClear},
        {std::string(glimmer::kCalendarPicture), 55, 75, 75, 95, Keying::Keyed, Corners::Clear},
        {std::string(glimmer::kBubblePictures[0]), 2, 2, 2, 2, Keying::Keyed, Corners::Unchecked},
        {std::string(glimmer::kBubblePictures[1]), 4, 4, 4, 4, Keying::Keyed, Corners::Round},
        {std::string(glimmer::kBubblePictures[2]), 6, 6, 6, 6, Keying::Keyed, Corners::Round},
        {std::string(glimmer::kBubbleColumnPicture), 70, 110, 360, 440, Keying::Keyed, Corners::Clear},
        {std::string(glimmer::kSettingsNoticePicture), 300, 500, 200, 420, Keying::Opaque, Corners::Unchecked},
        {std::string(glimmer::kTuneNoticePicture), 300, 500, 200, 420, Keying::Opaque, Corners::Unchecked},
        {std::string(glimmer::kPreviewPicture), 153, 153, 115, 115, Keying::Opaque, Corners::Unchecked},
    };
    // The settings dialog lays the thumbnails out at these heights, 40 pixels wide.
    const int thumbnailHeights[] = {41, 20, 36, 32, 30, 31, 31, 41, 53};
    for (int kind = 1; kind <= 9; ++kind) {
        const int height = thumbnailHeights[kind - 1];
        cases.push_back({glimmer::ThumbnailFile(kind), 40, 40, height, height, Keying::Keyed, Corners::Clear});
    }
    for (const PictureCase& fish : fishCases()) cases.push_back(fish);
    return cases;
}

std::vector<PictureCase> keyedCases() {
    std::vector<PictureCase> keyed;
    std::ranges::copy_if(allCases(), std::back_inserter(keyed),
                         [](const PictureCase& c) { return c.keying == Keying::Keyed; });
    return keyed;
}

std::string caseName(const testing::TestParamInfo<PictureCase>& info) {
    return info.param.file.substr(0, info.param.file.find('.'));
}

class PictureFile : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureFile, LoadsWithItsSizeAndKeying) {
    const PictureCase& c = GetParam();
    const Picture picture = load(c.file);
    ASSERT_TRUE(picture) << SDL_GetError();
    EXPECT_GE(picture->w, c.minWidth);
    EXPECT_LE(picture->w, c.maxWidth);
    EXPECT_GE(picture->h, c.minHeight);
    EXPECT_LE(picture->h, c.maxHeight);
    if (c.keying == Keying::Keyed) {
        EXPECT_EQ(picture->format->BitsPerPixel, 32);
        EXPECT_NE(picture->format->Amask, 0u) << "SDL sees no alpha channel";
    } else {
        EXPECT_EQ(picture->format->BitsPerPixel, 24);
        EXPECT_EQ(picture->format->Amask, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Assets, PictureFile, testing::ValuesIn(allCases()), caseName);

class KeyedSprite : public testing::TestWithParam<PictureCase> {};

TEST_P(KeyedSprite, IsClearAroundASolidBody) {
    const PictureCase& c = GetParam();
    const Picture picture = load(c.file);
    ASSERT_TRUE(picture);
    const Picture rgba = asRgba(picture);
    int strongest = 0;
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) strongest = std::max<int>(strongest, pixelAt(rgba, x, y).a);
    EXPECT_GE(strongest, 240) << "nothing in the picture is solid";

    const int right = rgba->w - 1, bottom = rgba->h - 1;
    const int topLeft = pixelAt(rgba, 0, 0).a, topRight = pixelAt(rgba, right, 0).a;
    const int bottomLeft = pixelAt(rgba, 0, bottom).a, bottomRight = pixelAt(rgba, right, bottom).a;
    switch (c.corners) {
        case Corners::Clear:
            EXPECT_EQ(bottomLeft, 0);
            EXPECT_EQ(bottomRight, 0);
            [[fallthrough]];
        case Corners::TopClear:
            EXPECT_EQ(topLeft, 0);
            EXPECT_EQ(topRight, 0);
            break;
        case Corners::Round:
            for (const int corner : {topLeft, topRight, bottomLeft, bottomRight}) EXPECT_LT(corner, strongest / 2);
            break;
        case Corners::Unchecked: break;
    }
}

INSTANTIATE_TEST_SUITE_P(Assets, KeyedSprite, testing::ValuesIn(keyedCases()), caseName);

// Fish: one size per kind; the stroke swings the tail, which trails behind the head.
struct FishKindCase {
    std::string prefix;
    bool facesRight;
};

void PrintTo(const FishKindCase& c, std::ostream* out) { *out << c.prefix; }

int alphaDifference(const Picture& a, const Picture& b, int fromX, int toX) {
    int total = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = fromX; x < toX; ++x) total += std::abs(pixelAt(a, x, y).a - pixelAt(b, x, y).a);
    return total;
}

class FishKindFrames : public testing::TestWithParam<FishKindCase> {
protected:
    Picture frame(int number) const {
        const Picture picture = load(glimmer::FishPictureFile(GetParam().prefix, number));
        return picture ? asRgba(picture) : nullptr;
    }
};

TEST_P(FishKindFrames, ShareOneSize) {
    const Picture first = frame(1);
    ASSERT_TRUE(first);
    for (int number = 2; number <= glimmer::kFishPictureFrames; ++number) {
        const Picture other = frame(number);
        ASSERT_TRUE(other);
        EXPECT_EQ(other->w, first->w) << "frame " << number;
        EXPECT_EQ(other->h, first->h) << "frame " << number;
    }
}

TEST_P(FishKindFrames, FramesOneAndTenAreTheExtremesOfAStrokeThatMovesTheTail) {
    const Picture first = frame(1), second = frame(2), last = frame(glimmer::kFishPictureFrames);
    ASSERT_TRUE(first && second && last);
    const int width = first->w, half = width / 2;
    const int extremes = alphaDifference(first, last, 0, width);
    EXPECT_GT(extremes, 2 * alphaDifference(first, second, 0, width));

    const int leftHalf = alphaDifference(first, last, 0, half);
    const int rightHalf = alphaDifference(first, last, width - half, width);
    if (GetParam().facesRight)
        EXPECT_GT(leftHalf, rightHalf) << "the tail should swing on the left, behind a head facing right";
    else
        EXPECT_GT(rightHalf, leftHalf) << "the tail should swing on the right, behind a head facing left";
}

std::vector<FishKindCase> fishKindCases() {
    const bool facesRight[] = {true, true, false, true, true, false, false, false, true};  // kinds 1..9
    std::vector<FishKindCase> cases;
    for (std::size_t kind = 0; kind < glimmer::kFishPicturePrefixes.size(); ++kind)
        cases.push_back({std::string(glimmer::kFishPicturePrefixes[kind]), facesRight[kind]});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Assets, FishKindFrames, testing::ValuesIn(fishKindCases()),
                         [](const auto& info) { return info.param.prefix; });

// The scene's pictures at 2x and 3x: the same pictures drawn with more pixels, for sharper screens.
struct ScaledCase {
    std::string file;
    int scale;
};

void PrintTo(const ScaledCase& c, std::ostream* out) { *out << c.scale << "x/" << c.file; }

std::vector<ScaledCase> scaledCases() {
    std::vector<ScaledCase> cases;
    for (const int scale : {2, 3})
        for (const std::string& file : glimmer::ScenePictureFiles()) cases.push_back({file, scale});
    return cases;
}

// Per channel, the mean difference between the 1x picture and the larger one averaged down
// block by block; colours weighted by their alpha, so that clear pixels count for nothing.
std::array<double, 4> meanDifferenceDownscaled(const Picture& small, const Picture& large, int scale) {
    std::array<double, 4> total{};
    for (int y = 0; y < small->h; ++y)
        for (int x = 0; x < small->w; ++x) {
            std::array<double, 4> block{};
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx) {
                    const SDL_Color c = pixelAt(large, x * scale + dx, y * scale + dy);
                    block[0] += c.r * c.a / 255.0;
                    block[1] += c.g * c.a / 255.0;
                    block[2] += c.b * c.a / 255.0;
                    block[3] += c.a;
                }
            const SDL_Color c = pixelAt(small, x, y);
            const double expected[] = {c.r * c.a / 255.0, c.g * c.a / 255.0, c.b * c.a / 255.0, double(c.a)};
            for (std::size_t i = 0; i < 4; ++i) total[i] += std::abs(block[i] / (scale * scale) - expected[i]);
        }
    for (double& channel : total) channel /= small->w * small->h;
    return total;
}

class ScaledPicture : public testing::TestWithParam<ScaledCase> {};

TEST_P(ScaledPicture, IsTheSamePictureWithMorePixels) {
    const ScaledCase& c = GetParam();
    const Picture small = load(c.file);
    const Picture large = load(std::to_string(c.scale) + "x/" + c.file);
    ASSERT_TRUE(small && large) << SDL_GetError();
    EXPECT_EQ(large->w, c.scale * small->w);
    EXPECT_EQ(large->h, c.scale * small->h);
    EXPECT_EQ(large->format->BitsPerPixel, small->format->BitsPerPixel);
    EXPECT_EQ(large->format->Amask, small->format->Amask);
    if (large->w != c.scale * small->w || large->h != c.scale * small->h) return;

    // Texts and the smallest bubbles differ most (a few levels): their 1x pixels are hinted.
    const std::array<double, 4> difference = meanDifferenceDownscaled(asRgba(small), asRgba(large), c.scale);
    for (std::size_t channel = 0; channel < 4; ++channel)
        EXPECT_LT(difference[channel], 10.0) << "channel " << channel << " (r, g, b, a) differs from the 1x picture";
}

INSTANTIATE_TEST_SUITE_P(Assets, ScaledPicture, testing::ValuesIn(scaledCases()), [](const auto& info) {
    return std::to_string(info.param.scale) + "x_" + info.param.file.substr(0, info.param.file.find('.'));
});

// What the scene relies on where layers meet.
TEST(SceneLayers, SandLiesUnderTheBottomFishAcrossTheWholeFloor) {
    const Picture picture = load(glimmer::kArtifactsPicture);
    ASSERT_TRUE(picture);
    const Picture artifacts = asRgba(picture);
    constexpr int artifactsTop = 110;
    for (const int screenY : {490, 540, 599})
        for (int x = 0; x < artifacts->w; ++x)
            ASSERT_EQ(pixelAt(artifacts, x, screenY - artifactsTop).a, 255) << "no sand at " << x << ", " << screenY;
}

TEST(SceneLayers, PlantsLeaveTheWaterAboveTheBubbleSourceOpen) {
    const Picture picture = load(glimmer::kPlantsPicture);
    ASSERT_TRUE(picture);
    const Picture plants = asRgba(picture);
    constexpr int plantsTop = 122;
    for (int screenY = plantsTop; screenY <= 380; ++screenY)
        for (int x = 40; x <= 80; ++x)
            ASSERT_EQ(pixelAt(plants, x, screenY - plantsTop).a, 0) << "a plant covers " << x << ", " << screenY;
}

TEST(SceneLayers, CalendarIsPaleWhereTheRedAndBlueTextsGo) {
    const Picture picture = load(glimmer::kCalendarPicture);
    ASSERT_TRUE(picture);
    const Picture calendar = asRgba(picture);
    // Inside the month, time, weekday and day texts, which start at (22, 1), (4, 13), (5, 25), (9, 31).
    const SDL_Point underText[] = {{32, 9}, {14, 20}, {12, 32}, {20, 50}, {40, 65}};
    for (const SDL_Point& p : underText) {
        const SDL_Color c = pixelAt(calendar, p.x, p.y);
        EXPECT_EQ(c.a, 255) << p.x << ", " << p.y;
        EXPECT_GT(std::min({c.r, c.g, c.b}), 180) << "too dark under the text at " << p.x << ", " << p.y;
    }
}

TEST(SceneLayers, TranslucentBubbleEdgesKeepTheirLightColour) {
    // Straight alpha: a half-clear pixel is stored light, not darkened by its coverage.
    const Picture picture = load(glimmer::kBubblePictures[2]);
    ASSERT_TRUE(picture);
    const Picture bubble = asRgba(picture);
    int translucent = 0;
    for (int y = 0; y < bubble->h; ++y)
        for (int x = 0; x < bubble->w; ++x) {
            const SDL_Color c = pixelAt(bubble, x, y);
            if (c.a == 0 || c.a == 255) continue;
            ++translucent;
            EXPECT_GT(std::max({c.r, c.g, c.b}), 150) << x << ", " << y << " alpha " << int(c.a);
        }
    EXPECT_GT(translucent, 0);
}

}  // namespace
