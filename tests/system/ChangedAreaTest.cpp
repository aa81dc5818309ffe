// A sprite changes the stage only where its picture shows anything: the blocks of a picture
// that hold a pixel that is not wholly transparent, wherever on the stage it is placed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "display/sdl/ChangedArea.h"
#include "display/sdl/Picture.h"

namespace glimmer {
namespace {

constexpr int kBlock = Coverage::kBlock;

// A premultiplied ARGB8888 picture, transparent but for the given pixels, which are white.
SurfaceHandle PictureShowing(int width, int height, const std::vector<SDL_Point>& shown) {
    SurfaceHandle picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    for (const SDL_Point& pixel : shown)
        static_cast<Uint32*>(picture->pixels)[pixel.y * picture->pitch / 4 + pixel.x] = 0x80808080;
    return picture;
}

// Whether a stage pixel lies in one of the rectangles.
bool Inside(const std::vector<SDL_Rect>& rects, SDL_Point pixel) {
    for (const SDL_Rect& rect : rects)
        if (SDL_PointInRect(&pixel, &rect)) return true;
    return false;
}

int Area(const std::vector<SDL_Rect>& rects) {
    int area = 0;
    for (const SDL_Rect& rect : rects) area += rect.w * rect.h;
    return area;
}

TEST(ChangedArea, APictureChangesOnlyTheBlocksItShowsIn) {
    struct Case {
        const char* what;
        std::vector<SDL_Point> shown;
        SDL_Point at;
        int mostArea;  // of the changed rectangles, in stage pixels
    };
    const Case cases[] = {
        {"nothing shows", {}, {16, 16}, 0},
        {"one pixel, on the grid", {{3, 3}}, {16, 16}, kBlock * kBlock},
        {"one pixel, off the grid", {{3, 3}}, {13, 21}, 4 * kBlock * kBlock},
        {"two far corners", {{0, 0}, {63, 47}}, {8, 8}, 2 * kBlock * kBlock},
        {"a corner, partly off the stage", {{0, 0}, {63, 47}}, {-60, -40}, kBlock * kBlock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SurfaceHandle pixels = PictureShowing(64, 48, c.shown);
        const Coverage shape(*pixels);
        ChangedArea changed(200, 100, kBlock);
        changed.Add(c.at, shape);
        const std::vector<SDL_Rect> rects = changed.Rectangles();
        EXPECT_EQ(changed.Empty(), c.shown.empty() || c.mostArea == 0);
        for (const SDL_Point& pixel : c.shown) {
            const SDL_Point onStage{c.at.x + pixel.x, c.at.y + pixel.y};
            if (onStage.x >= 0 && onStage.y >= 0) {
                EXPECT_TRUE(Inside(rects, onStage)) << onStage.x << "," << onStage.y;
            }
        }
        EXPECT_LE(Area(rects), c.mostArea);
    }
}

TEST(ChangedArea, AnOpaquePictureChangesAllItCoversAndClearingForgetsIt) {
    ChangedArea changed(200, 100, kBlock);
    changed.Add({20, 10}, Coverage(30, 20));
    const std::vector<SDL_Rect> rects = changed.Rectangles();
    for (int y = 10; y < 30; ++y)
        for (int x = 20; x < 50; ++x) ASSERT_TRUE(Inside(rects, {x, y})) << x << "," << y;
    // Its blocks (32 x 24 from 20, 10) lie on 5 x 4 tiles of the stage's grid.
    EXPECT_LE(Area(rects), 5 * 4 * kBlock * kBlock);
    changed.Clear();
    EXPECT_TRUE(changed.Empty());
    EXPECT_TRUE(changed.Rectangles().empty());
}

}  // namespace
}  // namespace glimmer
