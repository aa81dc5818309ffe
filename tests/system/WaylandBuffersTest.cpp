// A surface's buffers on Wayland: a picture goes only into a buffer the compositor released, and
// that buffer is first brought up to date wherever the picture changed since it was last drawn,
// also across the frames in which the other buffer was shown. The damage told is a few boxes
// around what changed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "display/wayland/BufferDamage.h"
#include "display/wayland/CoarseDamage.h"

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

TEST(CoarseDamage, AFewBoxesCoverWhatChanged) {
    struct Case {
        const char* what;
        std::vector<SDL_Rect> changed;
        std::size_t most;
        std::vector<SDL_Rect> expected;
    };
    const std::vector<Case> cases{
        {"nothing changed", {}, 4, {}},
        {"few enough stay as they are", {{0, 0, 8, 8}, {40, 40, 8, 8}}, 4, {{0, 0, 8, 8}, {40, 40, 8, 8}}},
        {"rows of one shape become its box", {{8, 0, 8, 8}, {0, 8, 24, 8}, {8, 16, 8, 8}}, 4, {{0, 0, 24, 24}}},
        {"a box that grew takes in those it now touches",
         {{0, 0, 8, 8}, {32, 0, 8, 8}, {4, 4, 30, 2}},
         4,
         {{0, 0, 40, 8}}},
        {"the two nearest merge first",
         {{0, 0, 10, 10}, {20, 0, 10, 10}, {500, 500, 10, 10}},
         2,
         {{0, 0, 30, 10}, {500, 500, 10, 10}}},
        {"at least one box", {{0, 0, 10, 10}, {90, 40, 10, 10}}, 0, {{0, 0, 100, 50}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::vector<SDL_Rect> damage = CoarseDamage(test.changed, test.most);
        ASSERT_EQ(damage.size(), test.expected.size());
        for (std::size_t k = 0; k < damage.size(); ++k) EXPECT_TRUE(SDL_RectEquals(&damage[k], &test.expected[k])) << k;
    }
}

TEST(CoarseDamage, ManyScatteredChangesStayCoveredInFourBoxes) {
    std::vector<SDL_Rect> changed;
    for (int k = 0; k < 300; ++k) changed.push_back({(k * 37) % 1400, (k * 53) % 1000, 8 + k % 3 * 8, 8});
    const std::vector<SDL_Rect> damage = CoarseDamage(changed, 4);
    EXPECT_LE(damage.size(), 4u);
    for (const SDL_Rect& rect : changed) EXPECT_TRUE(Covers(damage, rect));
}

}  // namespace
}  // namespace glimmer
