// The generated pictures, read back the way the scene reads them: with SDL_LoadBMP.
#include "model/AssetNames.h"
#include "model/StageGeometry.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Checks generated BMP pictures through SDL, mostly as parameterised GoogleTest suites whose cases
// come from tables built by plain functions. A picture is loaded, turned into 32-bit RGBA by
// asRgba() and then read pixel by pixel through pixelAt(), which relies on that conversion. The
// suites go from single pictures (size, alpha, corners) to pairs (animation frames, 1x against 2x
// and 3x) and on to pictures that meet on screen (stage against margin). The tests share no
// mutable state, so they can run in any order. Null pictures are stopped by ASSERT_TRUE before
// their pixels are read.
const std::string home = GLIMMERDEEP_HOME_DIR;

struct SurfaceRelease {
    // unique_ptr calls this only for a non-null pointer, so a failed load frees nothing.
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceRelease>;

// Loads a file and converts it to one known layout, so pixels can be read as (r, g, b, a).
Picture load(std::string_view file) { return Picture(SDL_LoadBMP((home + std::string(file)).c_str())); }

// RGBA32 names the byte order in memory, not in a machine word, so the bytes are r, g, b, a on any
// endianness. A source without an alpha channel comes out with alpha 255. The result is a new
// surface; the source stays as it was.
Picture asRgba(const Picture& picture) {
    return Picture(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Works only on a surface of four bytes per pixel, and checks no bounds. Rows are stepped by pitch
// because SDL may pad them: with a pitch of 160, pixel (3, 2) starts at byte 2 * 160 + 4 * 3 =
// 332.
SDL_Color pixelAt(const Picture& rgba, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    return {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
}

// Keyed pictures must be 32-bit with an alpha mask, opaque ones 24-bit without one.
enum class Keying { Keyed, Opaque };
// How transparent the corners must be: all four at alpha 0, only the top two at alpha 0, all four
// below half the strongest alpha, or no demand.
enum class Corners { Clear, TopClear, Round, Unchecked };

// The bounds are inclusive, so an equal minimum and maximum demands an exact size. The tables fill
// this struct by position, so the order of the fields matters.
struct PictureCase {
    std::string file;
    int minWidth, maxWidth, minHeight, maxHeight;
    Keying keying;
    Corners corners;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PictureCase. Without it, failure messages would show the struct as raw bytes.
void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.file; }

std::vector<PictureCase> fishCases() {
    // Swimming fish (kinds 1..7) must hide where they are parked, bottom fish (8, 9) must fit below Y 465.
    const int maxHeights[] = {150, 150, 150, 150, 150, 150, 150, 100, 100};
    std::vector<PictureCase> cases;
    // The index counts from 0 while frames and the kinds named above count from 1: index 7 is kind
    // 8 and gets the height limit 100. A further prefix needs a further entry in maxHeights.
    for (std::size_t kind = 0; kind < glimmer::kFishPicturePrefixes.size(); ++kind)
        for (int frame = 1; frame <= glimmer::kFishPictureFrames; ++frame)
            cases.push_back({glimmer::FishPictureFile(glimmer::kFishPicturePrefixes[kind], frame), 30, 150, 15,
                             maxHeights[kind], Keying::Keyed, Corners::Clear});
    return cases;
}

// Lists scenery, bubbles, notices and margins by hand, then appends the thumbnails and the fish
// frames. A 2x2 bubble has nothing but corner pixels, so its corners go unchecked.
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
        {std::string(glimmer::kLeftMarginPicture), 667, 667, 600, 600, Keying::Opaque, Corners::Unchecked},
        {std::string(glimmer::kRightMarginPicture), 667, 667, 600, 600, Keying::Opaque, Corners::Unchecked},
        {std::string(glimmer::kLeftMarginPlantsPicture), 667, 667, 600, 600, Keying::Keyed, Corners::TopClear},
        {std::string(glimmer::kRightMarginPlantsPicture), 667, 667, 600, 600, Keying::Keyed, Corners::TopClear},
        {std::string(glimmer::kTopMarginPicture), 800, 800, 412, 412, Keying::Opaque, Corners::Unchecked},
        {std::string(glimmer::kBottomMarginPicture), 800, 800, 412, 412, Keying::Opaque, Corners::Unchecked},
    };
    // The settings dialog lays the thumbnails out at these heights, 40 pixels wide.
    const int thumbnailHeights[] = {41, 20, 36, 32, 30, 31, 31, 41, 53};
    // ThumbnailFile() takes the kind counted from 1, the table is indexed from 0: kind 9 reads
    // entry 8 and must be exactly 40x53.
    for (int kind = 1; kind <= 9; ++kind) {
        const int height = thumbnailHeights[kind - 1];
        cases.push_back({glimmer::ThumbnailFile(kind), 40, 40, height, height, Keying::Keyed, Corners::Clear});
    }
    for (const PictureCase& fish : fishCases()) cases.push_back(fish);
    return cases;
}

// Filters the full table, so a picture newly listed there as Keyed gets the transparency test as
// well.
std::vector<PictureCase> keyedCases() {
    std::vector<PictureCase> keyed;
    std::ranges::copy_if(allCases(), std::back_inserter(keyed),
                         [](const PictureCase& c) { return c.keying == Keying::Keyed; });
    return keyed;
}

// GoogleTest allows only letters, digits and underscores in these names, so the name is cut at the
// first dot. Names must also be unique within a suite: two files that differ only after the dot
// would clash.
std::string caseName(const testing::TestParamInfo<PictureCase>& info) {
    return info.param.file.substr(0, info.param.file.find('.'));
}

class PictureFile : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureFile, LoadsWithItsSizeAndKeying) {
    const PictureCase& c = GetParam();
    const Picture picture = load(c.file);
    // Has to be an ASSERT: the lines below dereference the surface.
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

// Guards against two opposite failures: a picture that is transparent throughout, and one whose
// background was left opaque.
TEST_P(KeyedSprite, IsClearAroundASolidBody) {
    const PictureCase& c = GetParam();
    const Picture picture = load(c.file);
    ASSERT_TRUE(picture);
    const Picture rgba = asRgba(picture);
    // The strongest alpha also serves as the yardstick for round corners below.
    int strongest = 0;
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) strongest = std::max<int>(strongest, pixelAt(rgba, x, y).a);
    EXPECT_GE(strongest, 240) << "nothing in the picture is solid";

    const int right = rgba->w - 1, bottom = rgba->h - 1;
    const int topLeft = pixelAt(rgba, 0, 0).a, topRight = pixelAt(rgba, right, 0).a;
    const int bottomLeft = pixelAt(rgba, 0, bottom).a, bottomRight = pixelAt(rgba, right, bottom).a;
    switch (c.corners) {
        // Checks the bottom corners, then falls through to the top ones, so Clear covers all four.
        case Corners::Clear:
            EXPECT_EQ(bottomLeft, 0);
            EXPECT_EQ(bottomRight, 0);
            [[fallthrough]];
        case Corners::TopClear:
            EXPECT_EQ(topLeft, 0);
            EXPECT_EQ(topRight, 0);
            break;
        // At 4 or 6 pixels across, a smoothed circle may touch its corners faintly, so they need
        // only stay below half: with a strongest alpha of 255 the limit is 127, and 126 still
        // passes.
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

// Serves failure messages, like the overload for PictureCase.
void PrintTo(const FishKindCase& c, std::ostream* out) { *out << c.prefix; }

// Sums the absolute alpha differences over columns fromX up to, but not including, toX. Both
// pictures are read at the same coordinates, so b must be at least as high as a and reach toX.
int alphaDifference(const Picture& a, const Picture& b, int fromX, int toX) {
    int total = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = fromX; x < toX; ++x) total += std::abs(pixelAt(a, x, y).a - pixelAt(b, x, y).a);
    return total;
}

class FishKindFrames : public testing::TestWithParam<FishKindCase> {
protected:
    // Passes a failed load on as null instead of converting it, so that the calling test can stop
    // with ASSERT_TRUE. Frame numbers start at 1.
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

// Compares only silhouettes, through alpha. If frame 1 and the last frame are the ends of the
// stroke, they must differ more than twice as much as frames 1 and 2 do.
TEST_P(FishKindFrames, FramesOneAndTenAreTheExtremesOfAStrokeThatMovesTheTail) {
    const Picture first = frame(1), second = frame(2), last = frame(glimmer::kFishPictureFrames);
    ASSERT_TRUE(first && second && last);
    // Both halves get the same number of columns, so their sums compare fairly. At an odd width
    // the middle column is left out: for 31, the halves are columns 0 to 14 and 16 to 30.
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

// The directions follow the order of kFishPicturePrefixes; reordering one without the other makes
// the tail test look on the wrong side.
std::vector<FishKindCase> fishKindCases() {
    const bool facesRight[] = {true, true, false, true, true, false, false, false, true};  // kinds 1..9
    std::vector<FishKindCase> cases;
    for (std::size_t kind = 0; kind < glimmer::kFishPicturePrefixes.size(); ++kind)
        cases.push_back({std::string(glimmer::kFishPicturePrefixes[kind]), facesRight[kind]});
    return cases;
}

// The prefix is the test name as it stands, so it must be unique and hold only letters, digits and
// underscores.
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
    // The braces zero the sums; without them the additions would start from indeterminate values.
    std::array<double, 4> total{};
    for (int y = 0; y < small->h; ++y)
        for (int x = 0; x < small->w; ++x) {
            std::array<double, 4> block{};
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx) {
                    // Small pixel x covers large columns x * scale to x * scale + scale - 1: at
                    // scale 3, pixel 5 covers columns 15 to 17.
                    const SDL_Color c = pixelAt(large, x * scale + dx, y * scale + dy);
                    block[0] += c.r * c.a / 255.0;
                    block[1] += c.g * c.a / 255.0;
                    block[2] += c.b * c.a / 255.0;
                    block[3] += c.a;
                }
            const SDL_Color c = pixelAt(small, x, y);
            const double expected[] = {c.r * c.a / 255.0, c.g * c.a / 255.0, c.b * c.a / 255.0, double(c.a)};
            // The block sum becomes a mean before it is compared. At scale 2, alphas 255, 255, 0
            // and 0 sum to 510, mean 127.5; against a small pixel of alpha 128 that adds 0.5.
            for (std::size_t i = 0; i < 4; ++i) total[i] += std::abs(block[i] / (scale * scale) - expected[i]);
        }
    for (double& channel : total) channel /= small->w * small->h;
    return total;
}

class ScaledPicture : public testing::TestWithParam<ScaledCase> {};

TEST_P(ScaledPicture, IsTheSamePictureWithMorePixels) {
    const ScaledCase& c = GetParam();
    const Picture small = load(c.file);
    // The larger picture has the same name in a folder 2x or 3x. load() puts no separator after
    // home, so home has to end in one.
    const Picture large = load(std::to_string(c.scale) + "x/" + c.file);
    ASSERT_TRUE(small && large) << SDL_GetError();
    EXPECT_EQ(large->w, c.scale * small->w);
    EXPECT_EQ(large->h, c.scale * small->h);
    EXPECT_EQ(large->format->BitsPerPixel, small->format->BitsPerPixel);
    EXPECT_EQ(large->format->Amask, small->format->Amask);
    // The size checks above are EXPECTs and let the test run on, but the comparison would read
    // outside the large picture if the sizes did not match.
    if (large->w != c.scale * small->w || large->h != c.scale * small->h) return;

    // Texts and the smallest bubbles differ most (a few levels): their 1x pixels are hinted.
    const std::array<double, 4> difference = meanDifferenceDownscaled(asRgba(small), asRgba(large), c.scale);
    for (std::size_t channel = 0; channel < 4; ++channel)
        EXPECT_LT(difference[channel], 10.0) << "channel " << channel << " (r, g, b, a) differs from the 1x picture";
}

INSTANTIATE_TEST_SUITE_P(Assets, ScaledPicture, testing::ValuesIn(scaledCases()), [](const auto& info) {
    return std::to_string(info.param.scale) + "x_" + info.param.file.substr(0, info.param.file.find('.'));
});

// The scenery beyond the stage continues the stage's pictures: across each edge where they
// meet, neighbouring pixels differ no more than they do on either side of it.
enum class Layer { Background, Plants };  // behind every fish (opaque), or in front of some (keyed)
// seamCaseName() uses these values as indices into its table of names, so both must keep the same
// order.
enum class Edge { Left, Right, Top, Bottom };

struct SeamCase {
    Layer layer;
    Edge edge;
    int scale;
};

void PrintTo(const SeamCase& c, std::ostream* out) {
    *out << (c.layer == Layer::Background ? "background" : "plants") << " edge " << int(c.edge) << " at " << c.scale
         << "x";
}

// The stage's pictures of one layer put together the way the scene draws them, at full size.
Picture stageLayer(Layer layer, const std::string& folder, int scale) {
    // SDL clears a new surface to zero, so whatever no picture covers stays transparent.
    Picture canvas(SDL_CreateRGBSurfaceWithFormat(0, glimmer::kStageWidth * scale, glimmer::kStageHeight * scale, 32,
                                                  SDL_PIXELFORMAT_RGBA32));
    // Draws one picture at the left edge, top stage pixels down, and reports failure to load or
    // blit as false, which ends the && chain below.
    const auto put = [&](std::string_view file, double top, SDL_BlendMode blending) {
        const Picture picture = load(folder + std::string(file));
        if (!picture) return false;
        // The offset is cut to whole stage pixels before it is scaled, so a layer sits at the same
        // stage row at each scale.
        SDL_Rect at{0, static_cast<int>(top) * scale, picture->w, picture->h};
        SDL_SetSurfaceBlendMode(picture.get(), blending);
        return SDL_BlitSurface(picture.get(), nullptr, canvas.get(), &at) == 0;
    };
    // Order matters for the background: the water is copied first, then the artifacts are blended
    // over it. The plants are copied without blending, so the canvas keeps their own colours and
    // alpha for the comparison with the margin.
    const bool drawn = layer == Layer::Background
                           ? put(glimmer::kWaterPicture, 0, SDL_BLENDMODE_NONE) &&
                                 put(glimmer::kArtifactsPicture, glimmer::kArtifactsTop, SDL_BLENDMODE_BLEND)
                           : put(glimmer::kPlantsPicture, glimmer::kPlantsTop, SDL_BLENDMODE_NONE);
    return drawn ? std::move(canvas) : nullptr;
}

// Only the left and right edges have a plants picture; for top and bottom the layer is ignored,
// and seamCases() asks for no plants there.
std::string_view marginFile(const SeamCase& c) {
    using namespace glimmer;
    switch (c.edge) {
        case Edge::Left: return c.layer == Layer::Background ? kLeftMarginPicture : kLeftMarginPlantsPicture;
        case Edge::Right: return c.layer == Layer::Background ? kRightMarginPicture : kRightMarginPlantsPicture;
        case Edge::Top: return kTopMarginPicture;
        case Edge::Bottom: return kBottomMarginPicture;
    }
    return {};
}

// A row or column of pixels: where it starts and which way it runs.
struct Line {
    // Not owned: the picture must outlive the line.
    const Picture* picture;
    SDL_Point from, step;
    int length;
};

// The mean difference between two lines, per pixel and channel, colours weighted by alpha.
double difference(const Line& a, const Line& b) {
    double total = 0;
    for (int i = 0; i < a.length; ++i) {
        const SDL_Color p = pixelAt(*a.picture, a.from.x + i * a.step.x, a.from.y + i * a.step.y);
        const SDL_Color q = pixelAt(*b.picture, b.from.x + i * b.step.x, b.from.y + i * b.step.y);
        total += std::abs(p.r * p.a - q.r * q.a) / 255.0 + std::abs(p.g * p.a - q.g * q.a) / 255.0 +
                 std::abs(p.b * p.a - q.b * q.a) / 255.0 + std::abs(p.a - q.a);
    }
    return total / (4.0 * a.length);
}

// Three scales with four background and two plants seams each give 18 cases.
std::vector<SeamCase> seamCases() {
    std::vector<SeamCase> cases;
    for (const int scale : {1, 2, 3}) {
        for (const Edge edge : {Edge::Left, Edge::Right, Edge::Top, Edge::Bottom})
            cases.push_back({Layer::Background, edge, scale});
        for (const Edge edge : {Edge::Left, Edge::Right}) cases.push_back({Layer::Plants, edge, scale});
    }
    return cases;
}

class MarginSeam : public testing::TestWithParam<SeamCase> {};

// Takes four neighbouring lines across the seam, two from each picture, and compares the step over
// the seam with the steps just before and after it.
TEST_P(MarginSeam, IsNoSharperThanThePicturesBesideIt) {
    const SeamCase& c = GetParam();
    const std::string folder = c.scale == 1 ? "" : std::to_string(c.scale) + "x/";
    const Picture stage = stageLayer(c.layer, folder, c.scale);
    const Picture loaded = load(folder + std::string(marginFile(c)));
    ASSERT_TRUE(stage && loaded) << SDL_GetError();
    // The margin must be converted, since opaque pictures have three bytes per pixel; the stage
    // canvas is RGBA already.
    const Picture margin = asRgba(loaded);

    // The two lines on each side nearest the seam, in order across it.
    const bool vertical = c.edge == Edge::Left || c.edge == Edge::Right;
    // At the left and top edges the margin comes before the stage when counting rightwards or
    // downwards. Putting the two in that order lets one set of formulas serve all four edges.
    const bool marginFirst = c.edge == Edge::Left || c.edge == Edge::Top;
    const Picture& first = marginFirst ? margin : stage;
    const Picture& second = marginFirst ? stage : margin;
    const int length = vertical ? stage->h : stage->w;
    // For a left or right seam a line is a column at x = index running down; for a top or bottom
    // seam it is a row at y = index running right.
    const auto line = [&](const Picture& picture, int index) {
        return vertical ? Line{&picture, {index, 0}, {0, 1}, length} : Line{&picture, {0, index}, {1, 0}, length};
    };
    const int firstEnd = (vertical ? first->w : first->h) - 1;
    const double before = difference(line(first, firstEnd - 1), line(first, firstEnd));
    const double across = difference(line(first, firstEnd), line(second, 0));
    const double after = difference(line(second, 0), line(second, 1));
    // Puts the measured values into GoogleTest's XML report even when the test passes.
    RecordProperty("before", std::to_string(before));
    RecordProperty("across", std::to_string(across));
    RecordProperty("after", std::to_string(after));
    // The larger neighbouring step sets the scale, and the constant leaves room where the pictures
    // are flat. Steps of 2 and 4 allow up to 6.5 across; two steps of 0 still allow 0.5.
    EXPECT_LE(across, 1.5 * std::max(before, after) + 0.5)
        << "differences beside the seam " << before << " and " << after << ", across it " << across;
}

// Builds names such as PlantsRight_2x, which are unique because they hold all three fields.
std::string seamCaseName(const testing::TestParamInfo<SeamCase>& info) {
    const std::string edges[] = {"Left", "Right", "Top", "Bottom"};
    return (info.param.layer == Layer::Background ? "Background" : "Plants") + edges[int(info.param.edge)] + "_" +
           std::to_string(info.param.scale) + "x";
}

INSTANTIATE_TEST_SUITE_P(Assets, MarginSeam, testing::ValuesIn(seamCases()), seamCaseName);

// What the scene relies on where layers meet.
TEST(SceneLayers, SandLiesUnderTheBottomFishAcrossTheWholeFloor) {
    const Picture picture = load(glimmer::kArtifactsPicture);
    ASSERT_TRUE(picture);
    const Picture artifacts = asRgba(picture);
    // Turns screen rows into picture rows. The picture must be 490 high, so 110 + 490 = 600 and
    // screen row 599 is its last row, 489.
    constexpr int artifactsTop = 110;
    for (const int screenY : {490, 540, 599})
        for (int x = 0; x < artifacts->w; ++x)
            ASSERT_EQ(pixelAt(artifacts, x, screenY - artifactsTop).a, 255) << "no sand at " << x << ", " << screenY;
}

TEST(SceneLayers, PlantsLeaveTheWaterAboveTheBubbleSourceOpen) {
    const Picture picture = load(glimmer::kPlantsPicture);
    ASSERT_TRUE(picture);
    const Picture plants = asRgba(picture);
    // Screen rows 122 to 380 are picture rows 0 to 258; columns 40 to 80 are checked inclusively.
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
        // Taking the darkest channel demands a pale colour, not just a bright one: pure red (255,
        // 0, 0) gives 0 and fails.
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
            // Fully clear pixels show no colour and solid ones have no coverage to be darkened by,
            // so only those between are tested.
            if (c.a == 0 || c.a == 255) continue;
            ++translucent;
            // White stored already multiplied by an alpha of 64 would read about 64 here and fail;
            // stored straight it reads 255.
            EXPECT_GT(std::max({c.r, c.g, c.b}), 150) << x << ", " << y << " alpha " << int(c.a);
        }
    // Without this, a bubble with no translucent pixels would pass with nothing checked.
    EXPECT_GT(translucent, 0);
}

}  // namespace
