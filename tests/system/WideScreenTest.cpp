// Windows of other shapes than 4:3 show the world around the stage: what is drawn beside the
// stage shows, the scenery there fills the window, and the window is black only beyond it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BitmapFiles.h"
#include "FixedWindow.h"
#include "display/sdl/SdlDrawingControl.h"
#include "model/SettingsTable.h"
#include "platform/RandomSource.h"
#include "scene/Form1.h"
#include "settings/IniSettingsStore.h"
#include "shell/SceneAssembly.h"
#include "support/FakePlatform.h"
#include "support/ManualClock.h"
#include "support/RecordingSoundControl.h"
#include "support/TemporaryFolder.h"

namespace glimmer {
namespace {

namespace fs = std::filesystem;
using testing::FixedWindow;
using testing::ManualClock;
using testing::TemporaryFolder;

class WideScreens : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
};

// A bitmap file of one colour.
void WritePlain(const fs::path& file, int width, int height, SDL_Color colour) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, colour.r, colour.g, colour.b));
    ASSERT_EQ(SDL_SaveBMP(surface, file.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(surface);
}

// The colour of a window's pixel, as 0xRRGGBB.
Uint32 WindowPixel(SDL_Window* window, int x, int y) {
    const SDL_Surface* surface = SDL_GetWindowSurface(window);
    Uint32 value = 0;
    SDL_memcpy(&value,
               static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel,
               surface->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return (Uint32{r} << 16) | (Uint32{g} << 8) | b;
}

TEST_F(WideScreens, DrawsBesideTheStageShowAndOnlyWhatLiesBeyondTheSceneryIsBlack) {
    struct Case {
        int width, height;
        ViewMargins margins;
        SDL_Point sprite;  // a red square's place, beside the stage
        SDL_Point red;     // a window pixel inside it
        SDL_Point black;   // a window pixel beyond the view; {-1, -1} for none
    };
    const Case cases[] = {
        {800, 600, {0, 0}, {100, 100}, {110, 110}, {-1, -1}},
        {1600, 900, {134, 0}, {-60, 100}, {200 - 75, 165}, {-1, -1}},  // scale 1.5
        {900, 1600, {0, 412}, {400, -300}, {460, 135}, {-1, -1}},      // scale 1.125: the stage at y 462
        {300, 150, {200, 0}, {-200, 10}, {1, 4}, {-1, -1}},            // a host's small window, scale 0.25
        {2400, 600, {667, 0}, {-667, 300}, {800 - 667 + 2, 302}, {800 - 667 - 1, 300}},  // wider than 32:9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        TemporaryFolder folder;
        WritePlain(folder.path() / "water.bmp", 800, 600, {0, 0, 255, 255});
        WritePlain(folder.path() / "red.bmp", 20, 20, {255, 0, 0, 255});
        ManualClock clock;
        auto window = std::make_unique<FixedWindow>(c.width, c.height);
        FixedWindow& shown = *window;
        SdlDrawingControl drawing(clock, std::move(window));
        ASSERT_TRUE(drawing.InitDisplay(800, 600, 32, ""));
        EXPECT_EQ(drawing.Margins(), c.margins);
        const auto place = [&](const char* file, SDL_Point at) {
            const Sprite sprite = drawing.CreateSprite();
            drawing.LoadSpriteFrame(sprite, 1, (folder.path() / file).string(), KeyModeOpaque);
            drawing.SetSpriteX(sprite, at.x);
            drawing.SetSpriteY(sprite, at.y);
            return sprite;
        };
        const Sprite water = place("water.bmp", {0, 0}), red = place("red.bmp", c.sprite);
        // Twice: the second time over the still bottom.
        for (int frame = 0; frame < 2; ++frame) {
            drawing.DrawSprite(water);
            drawing.DrawSprite(red);
            drawing.FlipDisplay();
            ASSERT_TRUE(drawing.PresentFlipped());
            EXPECT_EQ(WindowPixel(shown.window, c.red.x, c.red.y), 0xFF0000u);
            if (c.black.x >= 0) {
                EXPECT_EQ(WindowPixel(shown.window, c.black.x, c.black.y), 0u);
            }
        }
    }
}

// Grey above four stripes side by side, each `fineness` x 5 pixels: red, green, blue, white.
void WriteStripes(const fs::path& file, int fineness, Uint32 format) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40 * fineness, 10 * fineness, 0, format);
    const SDL_Color colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 128, 128, 128, 255));
    for (int k = 0; k < 4; ++k) {
        const SDL_Rect stripe{k * 10 * fineness, 5 * fineness, 10 * fineness, 5 * fineness};
        SDL_FillRect(surface, &stripe, SDL_MapRGBA(surface->format, colours[k].r, colours[k].g, colours[k].b, 255));
    }
    ASSERT_EQ(SDL_SaveBMP(surface, file.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(surface);
}

// A part of a picture is read out of the file of the set read for the scale, with or without
// alpha, and drawn whole at the sprite's place; a part not inside the picture draws nothing.
TEST_F(WideScreens, APartOfAPictureIsReadOutOfTheSetReadForTheScale) {
    for (const auto& [fineness, format] : {std::pair{1, SDL_PIXELFORMAT_RGB24}, std::pair{2, SDL_PIXELFORMAT_RGB24},
                                           std::pair{1, SDL_PIXELFORMAT_ARGB8888}}) {
        SCOPED_TRACE(std::to_string(fineness) + "x, " + SDL_GetPixelFormatName(format));
        TemporaryFolder folder;
        fs::create_directory(folder.path() / "2x");
        WriteStripes(folder.path() / "stripes.bmp", 1, format);
        WriteStripes(folder.path() / "2x" / "stripes.bmp", 2, format);
        ManualClock clock;
        auto window = std::make_unique<FixedWindow>(800 * fineness, 600 * fineness);
        FixedWindow& shown = *window;
        SdlDrawingControl drawing(clock, std::move(window));
        ASSERT_TRUE(drawing.InitDisplay(800, 600, 32, ""));
        const std::string file = (folder.path() / "stripes.bmp").string();
        const Sprite part = drawing.CreateSprite(), outside = drawing.CreateSprite();
        const int keyMode = format == SDL_PIXELFORMAT_ARGB8888 ? KeyModeTransparent : KeyModeOpaque;
        drawing.LoadSpriteFramePart(part, 1, file, keyMode, {15, 5, 20, 5});
        drawing.LoadSpriteFramePart(outside, 1, file, keyMode, {30, 5, 20, 5});
        drawing.SetSpriteX(outside, 100);
        drawing.DrawSprite(part);
        drawing.DrawSprite(outside);
        drawing.FlipDisplay();
        ASSERT_TRUE(drawing.PresentFlipped());
        const auto at = [&](int x, int y = 2) { return WindowPixel(shown.window, x * fineness, y * fineness); };
        // Green from 0, blue from 5, white from 15, black from 20 and below 5: the part's picture
        // is 20 x 5.
        EXPECT_EQ((std::vector<Uint32>{at(0), at(4), at(5), at(14), at(15), at(19, 4), at(20), at(10, 5)}),
                  (std::vector<Uint32>{0x00FF00u, 0x00FF00u, 0x0000FFu, 0x0000FFu, 0xFFFFFFu, 0xFFFFFFu, 0u, 0u}));
    }
}

// Pictures of a colour table give their part alike, read in part (plain) or whole and cut
// (run-length packed): a 4 x 2 grey picture, 64 above, 128 128 255 255 below.
TEST_F(WideScreens, APartOfAPictureOfAColourTableIsTheSameReadInPartOrWhole) {
    const std::string above(4, '\x40');
    const struct {
        const char* name;
        testing::BitmapHeader header;
        std::string pixels;  // the bottom row first
    } files[] = {
        {"plain", {4, 2, 8, 0}, std::string("\x80\x80\xFF\xFF", 4) + above},
        {"packed", {4, 2, 8, 1}, std::string("\x02\x80\x02\xFF\0\0\x04\x40\0\0\0\1", 12)},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        TemporaryFolder folder;
        const fs::path path = folder.path() / "grey.bmp";
        testing::WriteBitmapFile(path, file.header, file.pixels);
        ManualClock clock;
        auto window = std::make_unique<FixedWindow>(800, 600);
        FixedWindow& shown = *window;
        SdlDrawingControl drawing(clock, std::move(window));
        ASSERT_TRUE(drawing.InitDisplay(800, 600, 32, ""));
        const Sprite below = drawing.CreateSprite(), top = drawing.CreateSprite();
        drawing.LoadSpriteFramePart(below, 1, path.string(), KeyModeOpaque, {1, 1, 2, 1});
        drawing.LoadSpriteFramePart(top, 1, path.string(), KeyModeOpaque, {2, 0, 1, 1});
        drawing.SetSpriteX(top, 10);
        drawing.DrawSprite(below);
        drawing.DrawSprite(top);
        drawing.FlipDisplay();
        ASSERT_TRUE(drawing.PresentFlipped());
        const auto at = [&](int x, int y) { return WindowPixel(shown.window, x, y); };
        EXPECT_EQ((std::vector<Uint32>{at(0, 0), at(1, 0), at(2, 0), at(0, 1), at(10, 0), at(11, 0)}),
                  (std::vector<Uint32>{0x808080u, 0xFFFFFFu, 0u, 0u, 0x404040u, 0u}));
    }
}

// The real scene with its pictures on a 16:9 screen: no column of the window is black, nor any
// pixel of its outermost columns, where the scenery beside the stage lies.
TEST_F(WideScreens, TheSceneFillsA16To9ScreenWithoutABlackBar) {
    TemporaryFolder settingsFolder;
    IniSettingsStore store(settingsFolder.path(), std::chrono::seconds(1));
    for (const SettingKey& entry : FirstRunValues())
        store.WriteSetting(kApplication, entry.section, entry.key, entry.firstRunValue);
    store.WriteSetting(kApplication, "Settings", "TunePC", "1");
    ManualClock clock;
    auto window = std::make_unique<FixedWindow>(1600, 900);
    FixedWindow& shown = *window;
    SdlDrawingControl drawing(clock, std::move(window));
    testing::FakePlatform platform;
    testing::RecordingSoundControl sound;
    XorshiftRandom random;
    SceneAssembly assembly(drawing, sound, store, platform, clock, random, GLIMMERDEEP_HOME_DIR);
    const std::unique_ptr<Form1> form = assembly.LoadForm();
    for (int presentation = 0; presentation < 5; ++presentation) {
        clock.Advance(std::chrono::microseconds(16667));
        assembly.loop.RunDue();
        drawing.PresentFlipped();
    }
    ASSERT_GT(drawing.FramesPresented(), 0);
    for (int x = 0; x < 1600; ++x) {
        int black = 0;
        for (int y = 0; y < 900; ++y) black += WindowPixel(shown.window, x, y) == 0;
        if (x == 0 || x == 1599) {
            EXPECT_EQ(black, 0) << "column " << x;
        } else {
            EXPECT_LT(black, 900) << "column " << x;
        }
    }
}

}  // namespace
}  // namespace glimmer
