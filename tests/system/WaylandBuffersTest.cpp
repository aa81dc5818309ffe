// A surface's buffers on Wayland: a picture goes only into a buffer the compositor released, and
// that buffer is first brought up to date wherever the picture changed since it was last drawn,
// also across the frames in which the other buffer was shown, copying each pixel once and
// nothing the canvas draws anew. The damage told is spans of what changed across whole strips,
// within the compositor's count of rectangles.
#include <SDL.h>
#include <gtest/gtest.h>
#include <pixman.h>

#include <string>
#include <vector>

#include "display/wayland/BufferDamage.h"
#include "display/wayland/CatchUpArea.h"
#include "display/wayland/StripDamage.h"

namespace glimmer {
namespace {

bool Covers(const std::vector<SDL_Rect>& rects, const SDL_Rect& area) {
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x) {
            const SDL_Point pixel{x, y};
            bool inside = false;
            for (const SDL_Rect& rect : rects) inside = inside || SDL_PointInRect(&pixel, &rect);
            if (!inside) return false;
        }
    return true;
}

TEST(BufferDamage, ABufferHeldByTheCompositorIsNotDrawnInto) {
    BufferDamage damage(2);
    damage.Reset(100, 50);
    ASSERT_EQ(damage.Free(), 0);
    damage.Committed(0);
    damage.Add({1, 1, 5, 5});
    ASSERT_EQ(damage.Free(), 1);
    damage.Committed(1);
    damage.Add({2, 2, 5, 5});
    EXPECT_TRUE(damage.Pending());
    EXPECT_EQ(damage.Free(), std::nullopt) << "both buffers are held: the change waits";
    damage.Released(1);
    EXPECT_EQ(damage.Free(), 1);
}

TEST(BufferDamage, AReleasedBufferCatchesUpOnEveryChangeSinceItWasDrawn) {
    BufferDamage damage(2);
    damage.Reset(100, 50);
    damage.Committed(0);
    EXPECT_TRUE(Covers(damage.Behind(1), {0, 0, 100, 50})) << "a new buffer holds nothing yet";
    damage.Committed(1);
    damage.Released(0);

    // Buffer 0 holds the picture it was committed with; it misses only what changed since.
    damage.Add({10, 10, 4, 4});
    EXPECT_TRUE(Covers(damage.Behind(0), {10, 10, 4, 4}));
    EXPECT_FALSE(Covers(damage.Behind(0), {0, 0, 100, 50}));
    damage.Committed(0);
    damage.Released(1);
    damage.Add({30, 5, 2, 2});
    // Buffer 1 missed the change shown in buffer 0 and the new one; the damage of the commit is
    // only the new one.
    EXPECT_TRUE(Covers(damage.Behind(1), {10, 10, 4, 4}));
    EXPECT_TRUE(Covers(damage.Behind(1), {30, 5, 2, 2}));
    EXPECT_FALSE(Covers(damage.Changed(), {10, 10, 4, 4}));
    EXPECT_TRUE(Covers(damage.Changed(), {30, 5, 2, 2}));
    damage.Committed(1);
    EXPECT_FALSE(damage.Pending());
    EXPECT_TRUE(damage.Behind(1).empty());
}

TEST(BufferDamage, ChangesAreClippedAndManyMergeIntoTheWholePicture) {
    BufferDamage damage(2);
    damage.Reset(100, 50);
    damage.Committed(0);
    damage.Committed(1);
    damage.Released(0);
    damage.Released(1);
    damage.Add({90, 40, 20, 20});
    ASSERT_EQ(damage.Changed().size(), 1u);
    EXPECT_TRUE(SDL_RectEquals(&damage.Changed().front(), std::vector<SDL_Rect>{{90, 40, 10, 10}}.data()));
    damage.Add({200, 200, 5, 5});
    EXPECT_EQ(damage.Changed().size(), 1u) << "a change beyond the picture is no damage";
    for (int k = 0; k < 5000; ++k) damage.Add({k % 100, k % 50, 1, 1});
    EXPECT_LE(damage.Behind(0).size(), 2049u);
    EXPECT_TRUE(Covers(damage.Behind(0), {0, 0, 100, 50})) << "too many rectangles become the whole picture";
}

TEST(BufferDamage, TheNewestBufferIsTheOneLastCommittedSinceTheReset) {
    BufferDamage damage(3);
    damage.Reset(100, 50);
    EXPECT_EQ(damage.Newest(), std::nullopt) << "nothing to catch up from";
    damage.Committed(0);
    damage.Committed(1);
    EXPECT_EQ(damage.Newest(), 1);
    damage.Reset(80, 40);
    EXPECT_EQ(damage.Newest(), std::nullopt) << "the buffers of the old size are gone";
}

// How many times each pixel of a width x height buffer lies in one of the rectangles.
std::vector<int> Counts(const std::vector<SDL_Rect>& rects, int width, int height) {
    std::vector<int> counts(static_cast<std::size_t>(width * height), 0);
    for (const SDL_Rect& r : rects)
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) ++counts.at(static_cast<std::size_t>(y * width + x));
    return counts;
}

// Where two such counts first differ, or nothing when they are the same.
std::string FirstDifference(const std::vector<int>& got, const std::vector<int>& wanted, int width) {
    for (std::size_t k = 0; k < got.size(); ++k)
        if (got[k] != wanted[k])
            return "at (" + std::to_string(static_cast<int>(k) % width) + ", " +
                   std::to_string(static_cast<int>(k) / width) + "): copied " + std::to_string(got[k]) +
                   " times, not " + std::to_string(wanted[k]);
    return "";
}

TEST(CatchUpArea, CopiesWhatTheBufferMissedOnceLessWhatIsDrawnAnew) {
    // A canvas of 30 x 20 at (10, 5) in a buffer of 50 x 40, on tiles of 8: its last column of
    // tiles is 6 pixels wide, its last row 4 tall.
    constexpr int kWidth = 50, kHeight = 40;
    struct Case {
        const char* what;
        std::vector<SDL_Rect> behind, anew;  // in the buffer's pixels; in the canvas's
        std::vector<SDL_Rect> copied;        // in the buffer's pixels, each pixel once
    };
    const std::vector<Case> cases{
        {"what is drawn anew is not copied", {{10, 5, 16, 8}}, {{0, 0, 8, 8}}, {{18, 5, 8, 8}}},
        {"a tile drawn anew only in part is copied whole", {{10, 5, 16, 8}}, {{0, 0, 5, 8}}, {{10, 5, 16, 8}}},
        {"beyond the canvas nothing is copied", {{0, 0, kWidth, kHeight}}, {}, {{10, 5, 30, 20}}},
        {"the last tiles end at the canvas's edge",
         {{0, 0, kWidth, kHeight}},
         {{24, 16, 6, 4}},
         {{10, 5, 30, 16}, {10, 21, 24, 4}}},
        {"overlapping rectangles are copied once",
         {{10, 5, 16, 16}, {18, 5, 16, 16}, {10, 5, 30, 8}},
         {{8, 8, 8, 8}},
         {{10, 5, 30, 8}, {10, 13, 8, 8}, {26, 13, 8, 8}}},
    };
    CatchUpArea area;
    area.Reset({10, 5, 30, 20}, 8);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(FirstDifference(Counts(area.Spans(test.behind, test.anew), kWidth, kHeight),
                                  Counts(test.copied, kWidth, kHeight), kWidth),
                  "");
    }
}

TEST(CatchUpArea, FrameAfterFrameOfScatteredTilesMatchesTheRegionsDifference) {
    constexpr int kWidth = 200, kHeight = 120;
    const SDL_Rect canvas{4, 0, 190, 117};
    CatchUpArea area;
    area.Reset(canvas, 8);
    unsigned seed = 7;
    const auto next = [&seed](int below) {
        return static_cast<int>((seed = seed * 1103515245u + 12345u) >> 16) % below;
    };
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        // On the canvas's grid, as the stage gives them; behind shifted into the buffer.
        std::vector<SDL_Rect> behind, anew;
        for (int k = 0; k < 30; ++k) {
            const SDL_Rect tiles{next(24) * 8, next(15) * 8, (1 + next(4)) * 8, (1 + next(3)) * 8};
            if (k % 2)
                behind.push_back({tiles.x + canvas.x, tiles.y + canvas.y, tiles.w, tiles.h});
            else
                anew.push_back(tiles);
        }
        pixman_region32_t expected, drawn;
        pixman_region32_init_rect(&expected, canvas.x, canvas.y, canvas.w, canvas.h);
        pixman_region32_init(&drawn);
        pixman_region32_t missed;
        pixman_region32_init(&missed);
        for (const SDL_Rect& r : behind) pixman_region32_union_rect(&missed, &missed, r.x, r.y, r.w, r.h);
        for (const SDL_Rect& r : anew)
            pixman_region32_union_rect(&drawn, &drawn, r.x + canvas.x, r.y + canvas.y, r.w, r.h);
        pixman_region32_intersect(&expected, &expected, &missed);
        pixman_region32_subtract(&expected, &expected, &drawn);
        int count = 0;
        const pixman_box32_t* boxes = pixman_region32_rectangles(&expected, &count);
        std::vector<SDL_Rect> expectedRects;
        for (int k = 0; k < count; ++k)
            expectedRects.push_back({boxes[k].x1, boxes[k].y1, boxes[k].x2 - boxes[k].x1, boxes[k].y2 - boxes[k].y1});
        pixman_region32_fini(&expected);
        pixman_region32_fini(&drawn);
        pixman_region32_fini(&missed);
        ASSERT_EQ(FirstDifference(Counts(area.Spans(behind, anew), kWidth, kHeight),
                                  Counts(expectedRects, kWidth, kHeight), kWidth),
                  "");
    }
}

// The rectangles a region of these makes as pixman counts them (in bands, as wlroots does).
int PixmanCount(const std::vector<SDL_Rect>& a, const std::vector<SDL_Rect>& b) {
    pixman_region32_t region;
    pixman_region32_init(&region);
    for (const auto* rects : {&a, &b})
        for (const SDL_Rect& r : *rects) pixman_region32_union_rect(&region, &region, r.x, r.y, r.w, r.h);
    const int count = pixman_region32_n_rects(&region);
    pixman_region32_fini(&region);
    return count;
}

TEST(StripDamage, WhatChangedIsWidenedToWholeStripsAndTheNarrowestGapsCloseFirst) {
    struct Case {
        const char* what;
        std::vector<SDL_Rect> changed, last;
        std::size_t most;
        std::vector<SDL_Rect> expected;
    };
    // A picture 90 pixels tall in 4 strips: 23 pixels each, the last 21.
    const std::vector<Case> cases{
        {"nothing changed", {}, {}, 20, {}},
        {"a change takes the whole height of each strip it lies in",
         {{10, 20, 5, 10}},
         {},
         20,
         {{10, 0, 5, 23}, {10, 23, 5, 23}}},
        {"changes in one strip within the limit stay apart",
         {{0, 0, 8, 8}, {40, 10, 8, 8}},
         {},
         20,
         {{0, 0, 8, 23}, {40, 0, 8, 23}}},
        {"spans that touch are one", {{0, 0, 8, 8}, {8, 10, 8, 8}}, {}, 20, {{0, 0, 16, 23}}},
        {"the narrowest gap closes first",
         {{0, 0, 10, 5}, {20, 0, 10, 5}, {60, 0, 10, 5}},
         {},
         2,
         {{0, 0, 30, 23}, {60, 0, 10, 23}}},
        {"the last frame's spans count too", {{0, 0, 10, 5}, {20, 0, 10, 5}}, {{50, 0, 10, 23}}, 2, {{0, 0, 30, 23}}},
        {"a gap within the last frame's damage stays open where closing it would not help",
         {{0, 0, 10, 5}, {20, 0, 10, 5}, {40, 30, 10, 5}, {70, 30, 10, 5}},
         {{0, 0, 30, 23}, {55, 23, 10, 23}, {90, 23, 10, 23}},
         4,
         {{0, 0, 10, 23}, {20, 0, 10, 23}, {40, 23, 40, 23}}},
        {"many spans within the last frame's damage are still too many",
         {{0, 0, 10, 5}, {20, 0, 10, 5}, {40, 0, 10, 5}},
         {{0, 0, 50, 23}},
         2,
         {{0, 0, 30, 23}, {40, 0, 10, 23}}},
        {"the last strip ends with the picture", {{0, 80, 10, 10}}, {}, 20, {{0, 69, 10, 21}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::vector<SDL_Rect> damage = StripDamage(test.changed, test.last, 90, 4, test.most);
        ASSERT_EQ(damage.size(), test.expected.size());
        for (std::size_t k = 0; k < damage.size(); ++k) EXPECT_TRUE(SDL_RectEquals(&damage[k], &test.expected[k])) << k;
    }
}

TEST(StripDamage, ScatteredChangesFrameAfterFrameStayCoveredWithinTheCompositorsCount) {
    std::vector<SDL_Rect> last;
    for (int frame = 0; frame < 30; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        std::vector<SDL_Rect> changed;
        for (int k = 0; k < 300; ++k)
            changed.push_back({(k * 37 + frame * 3) % 1400, (k * 53 + frame * 2) % 1000, 8 + k % 3 * 8, 8});
        const std::vector<SDL_Rect> damage = StripDamage(changed, last, 1080, 10, 20);
        EXPECT_LE(PixmanCount(damage, {}), 20);
        EXPECT_LE(PixmanCount(damage, last), 20);
        for (const SDL_Rect& rect : changed) ASSERT_TRUE(Covers(damage, rect));
        last = damage;
    }
}

}  // namespace
}  // namespace glimmer
