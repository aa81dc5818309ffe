// Composing only what changed shows, frame by frame, the very pixels that composing everything
// shows: a scripted sequence of sprites and texts that move, appear and vanish, and the real
// scene with every layer on.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "FixedWindow.h"
#include "display/sdl/Presenter.h"
#include "display/sdl/SceneScreens.h"
#include "display/sdl/SdlDrawingControl.h"
#include "display/sdl/SurfaceHandle.h"
#include "model/FishTable.h"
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

// The count of bytes that differ between two pictures of one size and format.
int DifferingBytes(const SDL_Surface& a, const SDL_Surface& b) {
    int differing = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w * a.format->BytesPerPixel; ++x)
            differing += static_cast<const Uint8*>(a.pixels)[y * a.pitch + x] !=
                         static_cast<const Uint8*>(b.pixels)[y * b.pitch + x];
    return differing;
}

int DifferingBytes(SDL_Window* one, SDL_Window* other) {
    return DifferingBytes(*SDL_GetWindowSurface(one), *SDL_GetWindowSurface(other));
}

// A screen of two canvases in turn, as a compositor's buffers: the one drawn next is brought up
// to date from the one shown except where the stage says it draws anew, which is left spoilt, so
// that a stage that reads or skips any of it shows the wrong pixels.
class TwoCanvases final : public Presenter {
public:
    TwoCanvases(int width, int height, Uint32 format) : place_(StageIn(width, height)) {
        for (SurfaceHandle& canvas : canvases_)
            canvas.reset(SDL_CreateRGBSurfaceWithFormat(0, place_.view.w, place_.view.h, 0, format));
    }
    Canvas Prepare() override { return {canvases_[1 - shown_].get(), place_, std::exchange(fresh_, false)}; }
    void Composing(const std::vector<SDL_Rect>& anew) override {
        SDL_Surface* next = canvases_[1 - shown_].get();
        SDL_BlitSurface(canvases_[shown_].get(), nullptr, next, nullptr);
        for (const SDL_Rect& rect : anew) SDL_FillRect(next, &rect, SDL_MapRGB(next->format, 255, 0, 255));
    }
    bool Present(const std::vector<SDL_Rect>&) override {
        shown_ = 1 - shown_;
        return true;
    }
    const SDL_Surface& Shown() const { return *canvases_[shown_]; }

private:
    StagePlace place_;
    SurfaceHandle canvases_[2];
    int shown_ = 0;
    bool fresh_ = true;
};

class TwoCanvasScreen final : public SceneScreens {
public:
    TwoCanvasScreen(int width, int height, TwoCanvases*& presenter)
        : width_(width), height_(height), presenter_(presenter) {}
    bool Start() override { return true; }
    std::vector<std::unique_ptr<Presenter>> Open(Uint32 pixelFormat) override {
        auto presenter = std::make_unique<TwoCanvases>(width_, height_, pixelFormat);
        presenter_ = presenter.get();
        std::vector<std::unique_ptr<Presenter>> presenters;
        presenters.push_back(std::move(presenter));
        return presenters;
    }
    Change Check() override { return Change::Same; }
    int RefreshRate() const override { return 60; }

private:
    int width_, height_;
    TwoCanvases*& presenter_;
};

// Three drawing controls: one composes all of its stage at every presentation, the others only
// what changed, one in a window and one on two canvases in turn.
struct TwoControls {
    TwoControls(int width, int height, int depth) {
        for (int i = 0; i < 2; ++i) {
            auto window = std::make_unique<FixedWindow>(width, height);
            windows[i] = window.get();
            controls[i] = std::make_unique<SdlDrawingControl>(clock, std::move(window));
        }
        controls[2] =
            std::make_unique<SdlDrawingControl>(clock, std::make_unique<TwoCanvasScreen>(width, height, canvases));
        for (auto& control : controls) EXPECT_TRUE(control->InitDisplay(800, 600, depth, ""));
        controls[0]->SetRedrawEverything(true);
    }
    // Presents on all; the count of bytes that differ from the picture composed whole, in the
    // window and on the canvases.
    int PresentAndCompare() {
        const bool presented = controls[0]->PresentFlipped();
        EXPECT_EQ(controls[1]->PresentFlipped(), presented);
        EXPECT_EQ(controls[2]->PresentFlipped(), presented);
        return DifferingBytes(windows[0]->window, windows[1]->window) +
               DifferingBytes(*controls[0]->StagePicture(), canvases->Shown());
    }
    ManualClock clock;
    FixedWindow* windows[2] = {};
    TwoCanvases* canvases = nullptr;
    std::unique_ptr<SdlDrawingControl> controls[3];
};

// Each compared at 32 bits (composed right in the window's framebuffer) and at 16 bits
// (composed apart and copied into the window only where it changed), with the stage filling
// the window or between bars.
struct Screen {
    int width, height, depth;
};
class SameEitherWay : public ::testing::TestWithParam<Screen> {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
};
INSTANTIATE_TEST_SUITE_P(Screens, SameEitherWay,
                         ::testing::Values(Screen{1440, 1080, 32}, Screen{1040, 780, 16}, Screen{640, 400, 32}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) + "At" +
                                    std::to_string(info.param.depth) + "Bits";
                         });

// A picture of stripes (so that a draw in the wrong place shows), with alpha or keyed on
// magenta at its corners.
void WritePicture(const fs::path& file, int width, int height, Uint32 format, SDL_Color ink) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, format);
    for (int y = 0; y < height; ++y) {
        SDL_Rect row{0, y, width, 1};
        const Uint8 shade = static_cast<Uint8>(y * 255 / height);
        SDL_FillRect(surface, &row, SDL_MapRGBA(surface->format, ink.r ^ shade, ink.g, ink.b ^ (shade / 2), ink.a));
    }
    const SDL_Rect corners[] = {{0, 0, width / 4, height / 4},
                                {width - width / 4, height - height / 4, width / 4, height / 4}};
    for (const SDL_Rect& corner : corners) SDL_FillRect(surface, &corner, SDL_MapRGBA(surface->format, 255, 0, 255, 0));
    ASSERT_EQ(SDL_SaveBMP(surface, file.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(surface);
}

TEST_P(SameEitherWay, AScriptedSequenceOfMovingAppearingAndVanishingDraws) {
    const Screen screen = GetParam();
    TemporaryFolder folder;
    const auto file = [&](const char* name) { return (folder.path() / name).string(); };
    WritePicture(file("water.bmp"), 800, 600, SDL_PIXELFORMAT_RGB24, {20, 60, 140, 255});
    WritePicture(file("rocks.bmp"), 800, 200, SDL_PIXELFORMAT_ARGB8888, {120, 100, 80, 200});
    WritePicture(file("keyed.bmp"), 37, 23, SDL_PIXELFORMAT_RGB24, {250, 120, 30, 255});
    WritePicture(file("alpha.bmp"), 51, 29, SDL_PIXELFORMAT_ARGB8888, {230, 230, 40, 150});
    WritePicture(file("bubble.bmp"), 5, 5, SDL_PIXELFORMAT_ARGB8888, {200, 230, 255, 120});
    WritePicture(file("notice.bmp"), 300, 120, SDL_PIXELFORMAT_RGB24, {240, 240, 240, 255});

    TwoControls both(screen.width, screen.height, screen.depth);
    // The same calls on both controls.
    const auto each = [&](auto call) {
        for (auto& control : both.controls) call(*control);
    };
    const auto create = [&](std::vector<std::pair<const char*, int>> frames, int x, int y) {
        Sprite sprite = 0;
        each([&](SdlDrawingControl& c) {
            sprite = c.CreateSprite();
            for (std::size_t f = 0; f < frames.size(); ++f)
                c.LoadSpriteFrame(sprite, static_cast<int>(f) + 1, file(frames[f].first), frames[f].second);
            c.SetSpriteX(sprite, x);
            c.SetSpriteY(sprite, y);
        });
        return sprite;
    };
    const Sprite water = create({{"water.bmp", KeyModeOpaque}}, 0, 0);
    const Sprite rocks = create({{"rocks.bmp", KeyModeTransparent}}, 0, 400);
    const Sprite notice = create({{"notice.bmp", KeyModeOpaque}}, 150, 70);
    std::vector<Sprite> movers;
    for (int i = 0; i < 24; ++i)
        movers.push_back(i % 3 == 0   ? create({{"keyed.bmp", KeyModeTransparent}, {"alpha.bmp", KeyModeTransparent}},
                                               37 * i % 800, 23 * i % 600)
                         : i % 3 == 1 ? create({{"alpha.bmp", KeyModeTransparent}}, 51 * i % 800, 29 * i % 600)
                                      : create({{"bubble.bmp", KeyModeTransparent}}, 50 + i, 600 - 20 * i));

    std::mt19937 random(7);
    const auto roll = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
    std::vector<bool> shown(movers.size(), true);
    bool noticeShown = true;
    for (int presentation = 0; presentation < 300; ++presentation) {
        SCOPED_TRACE("presentation " + std::to_string(presentation));
        // One to three frames merged into one presentation.
        for (int frame = roll(3); frame >= 0; --frame) {
            if (roll(6) > 0) {  // the scene is drawn; otherwise only what lies on top
                each([&](SdlDrawingControl& c) { c.DrawSprite(water); });
                each([&](SdlDrawingControl& c) { c.DrawSprite(rocks); });
                for (std::size_t i = 0; i < movers.size(); ++i) {
                    if (roll(30) == 0) shown[i] = !shown[i];
                    const int dx = roll(15) - 7, dy = roll(4) == 0 ? 0 : roll(9) - 6, step = roll(3);
                    each([&](SdlDrawingControl& c) {
                        c.MoveSpriteX(movers[i], dx);
                        c.MoveSpriteY(movers[i], dy);
                        if (c.GetSpriteY(movers[i]) < -40) c.SetSpriteY(movers[i], 640);
                        if (step == 0) c.NextFrame(movers[i]);
                        if (shown[i]) c.DrawSprite(movers[i]);
                        if (shown[i] && i == 5) c.DrawSprite(movers[i]);  // drawn twice
                    });
                }
                const std::string clock = "12:" + std::to_string(10 + presentation / 7);
                const int messageX = 300 + roll(5);
                each([&](SdlDrawingControl& c) {
                    c.SetTextFont("Arial", 20, 1, false, false, false);
                    c.DrawText("Message Goes Here", messageX, 500, Rgb(255, 255, 0));
                    c.SetTextFont("Arial", 12, 700, false, false, false);
                    c.DrawText(clock, 20, 20, Rgb(0, 0, 0));
                });
            }
            if (roll(40) == 0) noticeShown = !noticeShown;
            if (noticeShown) each([&](SdlDrawingControl& c) { c.DrawSprite(notice); });
            each([&](SdlDrawingControl& c) { c.FlipDisplay(); });
        }
        if (presentation % 97 == 50) each([&](SdlDrawingControl& c) { c.ShowAgain(); });
        ASSERT_EQ(both.PresentAndCompare(), 0);
    }
}

// Draws that pile up with nothing over the whole stage between them are, past a few thousand,
// drawn over what the screen shows rather than composed again from the water up (which the
// control composing all, having let go of the water, cannot do): the canvases in turn show what
// the window does.
TEST_P(SameEitherWay, DrawsPiledUpOverThePictureWithNothingCoveringTheStage) {
    const Screen screen = GetParam();
    TemporaryFolder folder;
    const auto file = [&](const char* name) { return (folder.path() / name).string(); };
    WritePicture(file("water.bmp"), 800, 600, SDL_PIXELFORMAT_RGB24, {20, 60, 140, 255});
    WritePicture(file("alpha.bmp"), 51, 29, SDL_PIXELFORMAT_ARGB8888, {230, 230, 40, 150});

    TwoControls both(screen.width, screen.height, screen.depth);
    const auto presentAndCompare = [&] {
        for (auto& control : both.controls) control->PresentFlipped();
        return DifferingBytes(*both.controls[1]->StagePicture(), both.canvases->Shown());
    };
    for (auto& control : both.controls) {
        for (const auto& [sprite, name] : {std::pair{1, "water.bmp"}, std::pair{2, "alpha.bmp"}}) {
            ASSERT_EQ(control->CreateSprite(), sprite);
            control->LoadSpriteFrame(sprite, 1, file(name), sprite == 1 ? KeyModeOpaque : KeyModeTransparent);
        }
        control->DrawSprite(1);
        control->FlipDisplay();
    }
    ASSERT_EQ(presentAndCompare(), 0);
    for (int presentation = 0; presentation < 100; ++presentation) {
        SCOPED_TRACE("presentation " + std::to_string(presentation));
        for (int draw = 0; draw < 50; ++draw) {
            const int step = presentation * 50 + draw;
            for (auto& control : both.controls) {
                control->SetSpriteX(2, step * 7 % 780);
                control->SetSpriteY(2, step * 3 % 590);
                control->DrawSprite(2);
                control->FlipDisplay();
            }
        }
        ASSERT_EQ(presentAndCompare(), 0);
    }
}

// The pictures of the still bottom are let go of once it is composed: after a change of size
// they are read again, and the window shows what one of that size showed from the start.
TEST_P(SameEitherWay, TheStillBottomAfterAResizeIsAsInAWindowOfThatSizeFromTheStart) {
    const Screen screen = GetParam();
    TemporaryFolder folder;
    const auto file = [&](const char* name) { return (folder.path() / name).string(); };
    WritePicture(file("water.bmp"), 800, 600, SDL_PIXELFORMAT_RGB24, {20, 60, 140, 255});
    WritePicture(file("rocks.bmp"), 800, 200, SDL_PIXELFORMAT_ARGB8888, {120, 100, 80, 200});
    WritePicture(file("alpha.bmp"), 51, 29, SDL_PIXELFORMAT_ARGB8888, {230, 230, 40, 150});

    ManualClock clock;
    auto resizedWindow = std::make_unique<FixedWindow>(1000, 500);
    auto sizedWindow = std::make_unique<FixedWindow>(screen.width, screen.height);
    FixedWindow* windows[2] = {resizedWindow.get(), sizedWindow.get()};
    SdlDrawingControl resized(clock, std::move(resizedWindow));
    SdlDrawingControl sizedFromTheStart(clock, std::move(sizedWindow));
    // The water and the rocks make the still bottom; a sprite lies over it.
    struct Layer {
        const char* file;
        int keyMode, x, y;
    };
    const Layer layers[] = {{"water.bmp", KeyModeOpaque, 0, 0},
                            {"rocks.bmp", KeyModeTransparent, 0, 400},
                            {"alpha.bmp", KeyModeTransparent, 333, 250}};
    for (SdlDrawingControl* c : {&resized, &sizedFromTheStart}) {
        ASSERT_TRUE(c->InitDisplay(800, 600, screen.depth, ""));
        for (const Layer& layer : layers) {
            const Sprite sprite = c->CreateSprite();
            c->LoadSpriteFrame(sprite, 1, file(layer.file), layer.keyMode);
            c->SetSpriteX(sprite, layer.x);
            c->SetSpriteY(sprite, layer.y);
        }
    }
    const auto drawAndPresent = [&](SdlDrawingControl& c) {
        for (Sprite sprite = 1; sprite <= static_cast<Sprite>(std::size(layers)); ++sprite) c.DrawSprite(sprite);
        c.FlipDisplay();
        EXPECT_TRUE(c.PresentFlipped());
    };
    drawAndPresent(resized);
    drawAndPresent(resized);
    // Wider, at the same scale (the pictures let go of at that scale are read again), then the
    // size compared.
    for (const int width : {screen.width + 40, screen.width}) {
        windows[0]->Resize(width, screen.height);
        ASSERT_TRUE(resized.FollowWindows());
        drawAndPresent(resized);
        drawAndPresent(resized);
    }
    drawAndPresent(sizedFromTheStart);
    EXPECT_EQ(DifferingBytes(windows[0]->window, windows[1]->window), 0);
}

TEST_P(SameEitherWay, TheSceneWithEveryLayerOn) {
    const Screen screen = GetParam();
    TemporaryFolder settingsFolder;
    IniSettingsStore store(settingsFolder.path(), std::chrono::seconds(1));
    for (const SettingKey& entry : FirstRunValues())
        store.WriteSetting(kApplication, entry.section, entry.key, entry.firstRunValue);
    for (const char* key : {"Calendar", "ShowMsg"}) store.WriteSetting(kApplication, "Settings", key, "1");
    store.WriteSetting(kApplication, "Settings", "TunePC", "1");

    TwoControls both(screen.width, screen.height, screen.depth);
    struct Scene {
        Scene(SdlDrawingControl& drawing, SettingsStore& store, const Clock& clock)
            : assembly(drawing, sound, store, platform, clock, random, GLIMMERDEEP_HOME_DIR),
              form(assembly.LoadForm()) {}
        testing::FakePlatform platform;
        testing::RecordingSoundControl sound;
        XorshiftRandom random;
        SceneAssembly assembly;
        std::unique_ptr<Form1> form;
    };
    std::vector<std::unique_ptr<Scene>> scenes;
    for (auto& control : both.controls) {
        scenes.push_back(std::make_unique<Scene>(*control, store, both.clock));
        Form1& form = *scenes.back()->form;
        // Every fish in the water at once.
        for (int k = 1; k <= kFishCount; ++k) {
            form.Fish().LetIn(k);
            control->SetSpriteX(form.Fish().SpriteOf(k), 60 * k - 100);
        }
    }
    for (int presentation = 0; presentation < 300; ++presentation) {
        SCOPED_TRACE("presentation " + std::to_string(presentation));
        both.clock.Advance(std::chrono::microseconds(16667));
        for (auto& scene : scenes) scene->assembly.loop.RunDue();
        ASSERT_EQ(both.PresentAndCompare(), 0);
    }
}

}  // namespace
}  // namespace glimmer
