#include <SDL.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "BitmapFiles.h"
#include "FixedWindow.h"
#include "display/sdl/KeyCodes.h"
#include "display/sdl/Presenter.h"
#include "display/sdl/SdlDrawingControl.h"
#include "display/sdl/SdlRunLoop.h"
#include "model/AssetNames.h"
#include "platform/EventLoop.h"
#include "support/ManualClock.h"
#include "support/TemporaryFolder.h"

namespace glimmer {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using testing::FixedWindow;
using testing::ManualClock;
using testing::TemporaryFolder;
using testing::WriteBitmapFile;
using testing::WritePackedBitmapFile;

struct Colour {
    int r, g, b;
    bool operator==(const Colour&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Colour& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kMagenta{255, 0, 255};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlue{0, 0, 255};

// A bitmap file of the given colours side by side, each a square block of `block` pixels
// (alpha included when the format has it).
void WriteBitmap(const fs::path& file, Uint32 format, const std::vector<SDL_Color>& blocks, int block = 1) {
    const int count = static_cast<int>(blocks.size());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, count * block, block, 0, format);
    for (int i = 0; i < count; ++i) {
        const SDL_Color& c = blocks[static_cast<std::size_t>(i)];
        SDL_Rect area{i * block, 0, block, block};
        SDL_FillRect(surface, &area, SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a));
    }
    ASSERT_EQ(SDL_SaveBMP(surface, file.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(surface);
}

// The windows the drawing tests run in: the stage at scale 1, and at the fractional scale of
// a 1920 x 1080 screen.
struct WindowSize {
    int width, height;
    double scale;
};
constexpr WindowSize kScaleOne{800, 600, 1.0};
constexpr WindowSize kScaleOnePointEight{1440, 1080, 1.8};
std::string ScaleName(const WindowSize& size) { return size.scale == 1.0 ? "AtScale1" : "AtScale1_8"; }

// The value of a pixel of a surface.
Colour PixelOf(const SDL_Surface& surface, int x, int y) {
    Uint32 value = 0;
    SDL_memcpy(&value,
               static_cast<const Uint8*>(surface.pixels) + y * surface.pitch + x * surface.format->BytesPerPixel,
               surface.format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, surface.format, &r, &g, &b);
    return {r, g, b};
}

// A display on SDL's offscreen driver at the window size of the test's parameter, pictures in a
// temporary folder, and a manual clock. Pixels are read back from the stage in device pixels.
class SdlDrawingControlTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    explicit SdlDrawingControlTest(WindowSize size = kScaleOne, int depth = 32)
        : size_(size), depth_(depth), drawing(clock, std::make_unique<FixedWindow>(size.width, size.height)) {}

    void SetUp() override { ASSERT_TRUE(drawing.InitDisplay(800, 600, depth_, "")); }

    std::string File(const std::string& name) const { return (folder.path() / name).string(); }

    // A sprite of one frame at (x, y).
    Sprite PlaceSprite(const std::string& name, int keyMode, int x = 0, int y = 0) {
        const Sprite sprite = drawing.CreateSprite();
        drawing.LoadSpriteFrame(sprite, 1, File(name), keyMode);
        drawing.SetSpriteX(sprite, x);
        drawing.SetSpriteY(sprite, y);
        return sprite;
    }

    // Flips and presents what was drawn.
    void Show() {
        drawing.FlipDisplay();
        drawing.PresentFlipped();
    }

    // A logical coordinate in device pixels: where the middle of that logical pixel lands.
    int Device(int logical) const { return static_cast<int>((logical + 0.5) * size_.scale); }

    // The device pixel in the middle of a logical pixel of the stage.
    Colour PixelAt(int x, int y) const { return PixelOf(*drawing.StagePicture(), Device(x), Device(y)); }

    // The device pixels of a logical rectangle for which `test` holds.
    std::vector<SDL_Point> PixelsWhere(SDL_Rect area, const std::function<bool(Colour)>& test) const {
        std::vector<SDL_Point> found;
        const SDL_Surface& stage = *drawing.StagePicture();
        const int right = std::min(stage.w, static_cast<int>((area.x + area.w) * size_.scale));
        const int bottom = std::min(stage.h, static_cast<int>((area.y + area.h) * size_.scale));
        for (int y = static_cast<int>(area.y * size_.scale); y < bottom; ++y)
            for (int x = static_cast<int>(area.x * size_.scale); x < right; ++x)
                if (test(PixelOf(stage, x, y))) found.push_back({x, y});
        return found;
    }

    WindowSize size_;
    int depth_;
    TemporaryFolder folder;
    ManualClock clock;
    SdlDrawingControl drawing;
};

// The same tests at each scale.
class AtEachScale : public SdlDrawingControlTest, public ::testing::WithParamInterface<WindowSize> {
protected:
    AtEachScale() : SdlDrawingControlTest(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(Scales, AtEachScale, ::testing::Values(kScaleOne, kScaleOnePointEight),
                         [](const auto& info) { return ScaleName(info.param); });

// White and red mixed keep green and blue equal; white and blue mixed keep red and green equal.
bool NoPink(Colour c, int tolerance) { return std::abs(c.g - c.b) <= tolerance; }
bool NoGreen(Colour c, int tolerance) { return std::abs(c.r - c.g) <= tolerance; }

struct KeyingCase {
    const char* name;
    bool withAlpha;  // 32-bit with an alpha channel, else 24-bit keyed on magenta
    int keyMode;
    Colour expected[4];              // over a white background, in the middle of each block
    bool (*cleanEdge)(Colour, int);  // what every pixel of the sprite's edges must be; nullptr for anything
};

// The pictures, in blocks of 5 x 5 pixels: 24-bit magenta, red, red, magenta; 32-bit
// transparent (green), blue, half-transparent blue, transparent (green).
const KeyingCase kKeyingCases[] = {
    {"KeyedBitmapShowsTheBackgroundWhereMagenta", false, KeyModeTransparent, {kWhite, kRed, kRed, kWhite}, NoPink},
    {"KeyedBitmapDrawnOpaqueCoversEverything", false, KeyModeOpaque, {kMagenta, kRed, kRed, kMagenta}, nullptr},
    {"AlphaBitmapBlendsByItsAlpha", true, KeyModeTransparent, {kWhite, kBlue, {127, 127, 255}, kWhite}, NoGreen},
};

void PrintTo(const KeyingCase& keying, std::ostream* out) { *out << keying.name; }

class Keying : public SdlDrawingControlTest,
               public ::testing::WithParamInterface<std::tuple<KeyingCase, int, WindowSize>> {
protected:
    Keying() : SdlDrawingControlTest(std::get<2>(GetParam()), std::get<1>(GetParam())) {}
};

TEST_P(Keying, SpriteOverTheBackground) {
    const auto& [keying, depth, size] = GetParam();
    constexpr int kBlock = 5;
    WriteBitmap(File("white.bmp"), SDL_PIXELFORMAT_RGB24, std::vector<SDL_Color>(6, {255, 255, 255, 255}), kBlock);
    WriteBitmap(File("keyed.bmp"), SDL_PIXELFORMAT_RGB24,
                {{255, 0, 255, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 255, 255}}, kBlock);
    WriteBitmap(File("alpha.bmp"), SDL_PIXELFORMAT_ARGB8888,
                {{0, 255, 0, 0}, {0, 0, 255, 255}, {0, 0, 255, 128}, {0, 255, 0, 0}}, kBlock);

    drawing.DrawSprite(PlaceSprite("white.bmp", KeyModeOpaque, 10 - kBlock, 20));
    drawing.DrawSprite(PlaceSprite(keying.withAlpha ? "alpha.bmp" : "keyed.bmp", keying.keyMode, 10, 20));
    Show();

    // 16 bits keep 5 or 6 bits a channel.
    const int tolerance = depth == 16 ? 8 : 2;
    for (int block = 0; block < 4; ++block) {
        const Colour seen = PixelAt(10 + block * kBlock + kBlock / 2, 20 + kBlock / 2);
        const Colour& want = keying.expected[block];
        EXPECT_NEAR(seen.r, want.r, tolerance) << "block " << block << " is " << seen;
        EXPECT_NEAR(seen.g, want.g, tolerance) << "block " << block << " is " << seen;
        EXPECT_NEAR(seen.b, want.b, tolerance) << "block " << block << " is " << seen;
    }
    // Scaled pictures mix neighbouring pixels at their edges, never with the key colour or the
    // colour of transparent pixels.
    if (keying.cleanEdge) {
        const auto dirty = [&](Colour c) { return !keying.cleanEdge(c, tolerance); };
        EXPECT_TRUE(PixelsWhere({10, 20, 4 * kBlock, kBlock}, dirty).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(DepthsAndScales, Keying,
                         ::testing::Combine(::testing::ValuesIn(kKeyingCases), ::testing::Values(32, 16),
                                            ::testing::Values(kScaleOne, kScaleOnePointEight)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "At" +
                                    std::to_string(std::get<1>(info.param)) + "Bits" +
                                    ScaleName(std::get<2>(info.param));
                         });

TEST_P(AtEachScale, SpritesFromOneFileShareOnePicture) {
    WriteBitmap(File("bubble.bmp"), SDL_PIXELFORMAT_ARGB8888, std::vector<SDL_Color>(4, {200, 220, 255, 128}));
    WriteBitmap(File("other.bmp"), SDL_PIXELFORMAT_ARGB8888, std::vector<SDL_Color>(4, {200, 220, 255, 128}));

    const SDL_Surface* first = drawing.FramePicture(PlaceSprite("bubble.bmp", KeyModeTransparent), 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(drawing.FramePicture(PlaceSprite("bubble.bmp", KeyModeTransparent), 1), first);
    EXPECT_NE(drawing.FramePicture(PlaceSprite("other.bmp", KeyModeTransparent), 1), first);
    EXPECT_NE(drawing.FramePicture(PlaceSprite("bubble.bmp", KeyModeOpaque), 1), first);
}

TEST_P(AtEachScale, PicturesThatCannotBeReadDrawNothingAndEachCauseIsNamedOnce) {
    WriteBitmap(File("white.bmp"), SDL_PIXELFORMAT_RGB24, std::vector<SDL_Color>(4, {255, 255, 255, 255}));
    drawing.DrawSprite(PlaceSprite("white.bmp", KeyModeOpaque));
    // A header that claims 30000 x 30000 pixels in a file of a few bytes.
    WriteBitmap(File("huge.bmp"), SDL_PIXELFORMAT_RGB24, std::vector<SDL_Color>(4, {0, 0, 0, 255}));
    {
        std::fstream huge(File("huge.bmp"), std::ios::in | std::ios::out | std::ios::binary);
        const char side[4] = {0x30, 0x75, 0, 0};  // 30000, little-endian
        huge.seekp(18).write(side, 4).seekp(22).write(side, 4);
    }

    ::testing::internal::CaptureStderr();
    std::vector<Sprite> failed;
    for (const char* name : {"gone.bmp", "gone.bmp", "lost.bmp", "huge.bmp"})
        failed.push_back(PlaceSprite(name, KeyModeTransparent));
    for (Sprite sprite : failed) drawing.DrawSprite(sprite);
    Show();
    const std::string said = ::testing::internal::GetCapturedStderr();

    // The two missing files have one cause; the damaged one has its own.
    EXPECT_EQ(said, "Pelmora1: cannot read the picture " + File("gone.bmp") +
                        ": No such file or directory\n"
                        "Pelmora1: cannot read the picture " +
                        File("huge.bmp") + ": its header claims 30000 x 30000 pixels, more than 1000 x 750\n");
    for (Sprite sprite : failed) EXPECT_EQ(drawing.FramePicture(sprite, 1), nullptr);
    EXPECT_EQ(PixelAt(0, 0), kWhite);
}

TEST_P(AtEachScale, FramesStepAfterTheirDelayAndWrapToTheFirst) {
    const std::vector<SDL_Color> colours{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    const Sprite fish = drawing.CreateSprite();
    for (int frame = 1; frame <= 3; ++frame) {
        const std::string name = "frame" + std::to_string(frame) + ".bmp";
        WriteBitmap(File(name), SDL_PIXELFORMAT_RGB24, std::vector<SDL_Color>(4, colours[frame - 1]));
        drawing.LoadSpriteFrame(fish, frame, File(name), KeyModeOpaque);
    }
    drawing.SetFrameDelay(fish, 50);

    clock.Advance(milliseconds(49));
    EXPECT_FALSE(drawing.FrameDue(fish));
    clock.Advance(milliseconds(1));
    EXPECT_TRUE(drawing.FrameDue(fish));

    std::vector<Colour> shown;
    for (int step = 0; step < 4; ++step) {
        drawing.DrawSprite(fish);
        Show();
        shown.push_back(PixelAt(0, 0));
        drawing.NextFrame(fish);
    }
    EXPECT_EQ(shown, (std::vector<Colour>{kRed, {0, 255, 0}, kBlue, kRed}));
    EXPECT_FALSE(drawing.FrameDue(fish)) << "a step starts the delay again";
}

TEST_P(AtEachScale, TextFillsItsCellInItsColour) {
    drawing.SetTextFont("Arial", 20, 1, false, false, false);
    drawing.DrawText("Hg", 100, 50, Rgb(255, 128, 0));
    Show();

    const auto isInk = [](Colour c) { return c.r > 0 || c.g > 0 || c.b > 0; };
    const std::vector<SDL_Point> ink = PixelsWhere({0, 0, 300, 150}, isInk);
    ASSERT_FALSE(ink.empty());
    const double scale = GetParam().scale;
    int top = ink.front().y, bottom = top;
    for (const SDL_Point& at : ink) {
        // The capital's top and the descender's foot both lie inside the 20-pixel cell.
        EXPECT_GE(at.x, 100 * scale);
        EXPECT_GE(at.y, 50 * scale);
        EXPECT_LT(at.y, 70 * scale);
        top = std::min(top, at.y);
        bottom = std::max(bottom, at.y);
    }
    EXPECT_GT(bottom - top, 14 * scale) << "the text fills most of its cell at the stage's scale";
    const auto isOrange = [](Colour c) { return c.r > 240 && c.g > 110 && c.g < 150 && c.b < 20; };
    EXPECT_FALSE(PixelsWhere({100, 50, 60, 20}, isOrange).empty()) << "red, green and blue keep their places";
}

TEST_P(AtEachScale, TextTallerThanTheDisplayShowsWhatFits) {
    drawing.SetTextFont("Arial", 32767, 1, false, false, false);
    drawing.DrawText("Message Goes Here", 100, 1, Rgb(255, 255, 0));
    Show();

    const auto isYellow = [](Colour c) { return c.r > 200 && c.g > 200 && c.b < 60; };
    EXPECT_FALSE(PixelsWhere({100, 300, 700, 1}, isYellow).empty());
}

TEST(SceneKeyCodes, LettersArriveAsUpperCaseCodesAndNoOtherKeyPosesAsASoundKey) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    const struct {
        SDL_Keycode key;
        Uint16 modifiers;
        std::int16_t code;
    } cases[] = {
        {SDLK_s, KMOD_NONE, 83},   {SDLK_s, KMOD_LSHIFT, 83},    {SDLK_q, KMOD_CAPS, 81}, {SDLK_q, KMOD_NONE, 81},
        {SDLK_a, KMOD_NONE, 65},   {SDLK_z, KMOD_NONE, 90},      {SDLK_0, KMOD_NONE, 48}, {SDLK_ESCAPE, KMOD_NONE, 27},
        {SDLK_F1, KMOD_NONE, 112}, {SDLK_RETURN, KMOD_NONE, 13},
    };
    for (const auto& c : cases) {
        const SDL_Keysym key{SDL_GetScancodeFromKey(c.key), c.key, c.modifiers, 0};
        EXPECT_EQ(SceneKeyCode(key), c.code) << SDL_GetKeyName(c.key);
    }
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        if (scancode == SDL_SCANCODE_S || scancode == SDL_SCANCODE_Q) continue;
        const auto code = static_cast<SDL_Scancode>(scancode);
        const std::int16_t sceneCode = SceneKeyCode({code, SDL_GetKeyFromScancode(code), KMOD_NONE, 0});
        EXPECT_NE(sceneCode, 81) << SDL_GetScancodeName(code);
        EXPECT_NE(sceneCode, 83) << SDL_GetScancodeName(code);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Records what the control raises.
struct RecordedEvents final : DrawingEvents {
    void FrameTick() override {}
    void MouseMoved() override { seen.push_back("moved"); }
    void MouseButton() override { seen.push_back("button"); }
    void KeyPressed(std::int16_t code) override { seen.push_back("key " + std::to_string(code)); }
    void FocusLost() override { seen.push_back("focus lost"); }
    std::vector<std::string> seen;
};

TEST_F(SdlDrawingControlTest, InputReachesTheSceneAsItsEvents) {
    RecordedEvents events;
    drawing.SetEventHandler(&events);
    EventLoop loop(clock);
    SdlRunLoop run(drawing, loop, clock);
    run.RunOnce();  // whatever the window said on opening
    events.seen.clear();

    const auto push = [](SDL_Event event) { SDL_PushEvent(&event); };
    const auto key = [](SDL_Keycode sym, Uint8 repeat, Uint32 type = SDL_KEYDOWN) {
        SDL_Event event{};
        event.key = {type,   0, 0, static_cast<Uint8>(type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED),
                     repeat, 0, 0, {SDL_GetScancodeFromKey(sym), sym, KMOD_NONE, 0}};
        return event;
    };
    const auto motion = [](int x, int y) {
        SDL_Event event{};
        event.motion = {SDL_MOUSEMOTION, 0, 0, 0, 0, x, y, 0, 0};
        return event;
    };
    SDL_Event button{};
    button.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 5, 5};
    SDL_Event focusLost{};
    focusLost.window = {SDL_WINDOWEVENT, 0, 0, SDL_WINDOWEVENT_FOCUS_LOST, 0, 0, 0, 0, 0};
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    SDL_Event closed{};
    closed.type = SDL_QUIT;

    push(key(SDLK_q, 0));
    push(key(SDLK_q, 1));       // held down: not pressed again
    push(key(SDLK_LSHIFT, 0));  // a capital S: the S key alone
    push(key(SDLK_s, 0));
    push(key(SDLK_s, 0, SDL_KEYUP));
    push(key(SDLK_LSHIFT, 0, SDL_KEYUP));
    push(key(SDLK_LCTRL, 0));  // Ctrl pressed and released alone is a key
    push(key(SDLK_LCTRL, 0, SDL_KEYUP));
    push(motion(10, 10));  // where the pointer is: not a movement
    push(motion(10, 10));
    push(motion(12, 10));
    push(button);
    push(wheel);
    push(focusLost);
    push(closed);
    run.RunOnce();

    EXPECT_EQ(events.seen, (std::vector<std::string>{"key 81", "key 83", "key 17", "moved", "button", "button",
                                                     "focus lost", "key 27"}));
}

TEST_F(SdlDrawingControlTest, SigtermAndSigintEndTheRunLikeClosingTheWindow) {
    // Ends the loop on the key that a closed window sends.
    struct Ending final : DrawingEvents {
        explicit Ending(EventLoop& loop) : loop(loop) {}
        void FrameTick() override {}
        void MouseMoved() override {}
        void MouseButton() override {}
        void KeyPressed(std::int16_t code) override {
            keys.push_back(code);
            loop.Quit();
        }
        void FocusLost() override {}
        EventLoop& loop;
        std::vector<std::int16_t> keys;
    };
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        EventLoop loop(clock);
        Ending events(loop);
        drawing.SetEventHandler(&events);
        // Sent once the run loop has taken the signal over, so that it cannot end the test.
        std::thread sender([signal] {
            for (struct sigaction now{}; sigaction(signal, nullptr, &now) == 0 && now.sa_handler == SIG_DFL;)
                std::this_thread::sleep_for(milliseconds(1));
            kill(getpid(), signal);
        });
        SdlRunLoop(drawing, loop, clock).Run();
        sender.join();
        EXPECT_EQ(events.keys, std::vector<std::int16_t>{27});
        // Afterwards the signal has its old meaning again.
        struct sigaction after {};
        sigaction(signal, nullptr, &after);
        EXPECT_EQ(after.sa_handler, SIG_DFL);
    }
}

TEST_F(SdlDrawingControlTest, FlipsBetweenRefreshesAreShownOnceAndAnUnchangedPictureNotAgain) {
    WriteBitmap(File("white.bmp"), SDL_PIXELFORMAT_RGB24, std::vector<SDL_Color>(4, {255, 255, 255, 255}));
    const Sprite water = PlaceSprite("white.bmp", KeyModeOpaque);
    EventLoop loop(clock);
    SdlRunLoop run(drawing, loop, clock);
    bool drawScene = true;
    int ticks = 0;
    loop.SetFrameEvent(360, [&] {
        ++ticks;
        if (drawScene) drawing.DrawSprite(water);
        drawing.FlipDisplay();
    });

    clock.Advance(milliseconds(17));
    const Clock::Duration woke = clock.Now();
    const Clock::Duration next = run.RunOnce();
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(drawing.FramesPresented(), 1);
    EXPECT_GE(next - woke, milliseconds(5)) << "no wake for every frame event";

    drawScene = false;
    clock.Advance(milliseconds(17));
    run.RunOnce();
    EXPECT_EQ(ticks, 12);
    EXPECT_EQ(drawing.FramesPresented(), 1);
}

TEST_F(SdlDrawingControlTest, TheActionAfterTheFirstPresentationRunsOnceRightAfterIt) {
    WriteBitmap(File("white.bmp"), SDL_PIXELFORMAT_RGB24, {{255, 255, 255, 255}});
    const Sprite dot = PlaceSprite("white.bmp", KeyModeOpaque);
    EventLoop loop(clock);
    SdlRunLoop run(drawing, loop, clock);
    std::vector<long long> presentedWhenRun;
    run.AfterFirstPresentation([&] { presentedWhenRun.push_back(drawing.FramesPresented()); });
    run.RunOnce();
    ASSERT_EQ(drawing.FramesPresented(), 0) << "nothing was flipped";
    EXPECT_TRUE(presentedWhenRun.empty()) << "run before any presentation";

    // A picture that changes at every wake.
    for (int wake = 0; wake < 3; ++wake) {
        drawing.SetSpriteX(dot, wake);
        drawing.DrawSprite(dot);
        drawing.FlipDisplay();
        run.RunOnce();
    }
    EXPECT_EQ(drawing.FramesPresented(), 3);
    EXPECT_EQ(presentedWhenRun, std::vector<long long>{1});
}

// A background that covers the stage, and a red sprite that moves twice between two
// presentations: the window shows it only where it ended, and the background everywhere it
// was. At 16 bits the stage is composed apart and copied to the window only where it
// changed, so the window shows what was presented.
TEST_P(AtEachScale, MergedFlipsMendEveryPlaceTheSpriteLeft) {
    auto windows = std::make_unique<FixedWindow>(GetParam().width, GetParam().height);
    FixedWindow& window = *windows;
    SdlDrawingControl staged(clock, std::move(windows));
    ASSERT_TRUE(staged.InitDisplay(800, 600, 16, ""));
    {
        SDL_Surface* water = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 0, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(water, nullptr, SDL_MapRGB(water->format, 255, 255, 255));
        ASSERT_EQ(SDL_SaveBMP(water, File("water.bmp").c_str()), 0);
        SDL_FreeSurface(water);
    }
    WriteBitmap(File("red.bmp"), SDL_PIXELFORMAT_RGB24, {{255, 0, 0, 255}}, 10);
    const auto place = [&](const std::string& name, int keyMode) {
        const Sprite sprite = staged.CreateSprite();
        staged.LoadSpriteFrame(sprite, 1, File(name), keyMode);
        return sprite;
    };
    const Sprite water = place("water.bmp", KeyModeOpaque), fish = place("red.bmp", KeyModeTransparent);
    const auto frameAt = [&](int x) {
        staged.SetSpriteX(fish, x);
        staged.DrawSprite(water);
        staged.DrawSprite(fish);
        staged.FlipDisplay();
    };
    // 16 bits keep 5 or 6 bits a channel.
    const auto shown = [&](int x) {
        const Colour seen = PixelOf(*SDL_GetWindowSurface(window.window), Device(x + 5), Device(5));
        return seen.g > 200 ? kWhite : seen.g < 10 && seen.b < 10 && seen.r > 240 ? kRed : seen;
    };

    frameAt(100);
    EXPECT_TRUE(staged.PresentFlipped());
    EXPECT_EQ(shown(100), kRed);
    frameAt(200);
    frameAt(300);
    EXPECT_TRUE(staged.PresentFlipped());
    EXPECT_EQ(staged.FramesPresented(), 2);
    EXPECT_EQ(shown(100), kWhite);
    EXPECT_EQ(shown(200), kWhite);
    EXPECT_EQ(shown(300), kRed);
    EXPECT_FALSE(staged.PresentFlipped()) << "no flip, no presentation";
}

// The pictures of the 1x set are red, 10 x 10; the 2x set's green, 20 x 20; the 3x set's
// blue, 30 x 30. A stage reads the smallest set at least as fine as its scale, else the finest
// there is, and scales it to exactly its scale; a damaged file of a finer set, or one of
// another size, is passed over without a word.
TEST(PictureSets, EachScaleReadsTheSmallestSetAtLeastAsFineAndScalesItExactly) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const struct {
        int windowWidth, windowHeight;
        std::vector<int> sets;  // 0 for a damaged 2x file, 4 for a 2x file 15 x 15
        Colour colour;
        int side;
    } cases[] = {
        {1440, 1080, {1, 2, 3}, {0, 255, 0}, 18}, {1440, 1080, {1, 3}, kBlue, 18}, {1440, 1080, {1}, kRed, 18},
        {1440, 1080, {1, 0, 3}, kBlue, 18},       {1440, 1080, {1, 0}, kRed, 18},  {2000, 1500, {1, 2, 3}, kBlue, 25},
        {2000, 1500, {1, 2}, {0, 255, 0}, 25},    {800, 600, {1, 2, 3}, kRed, 10}, {400, 300, {1, 2}, kRed, 5},
        {1440, 1080, {1, 4, 3}, kBlue, 18},       {1440, 1080, {1, 4}, kRed, 18},
    };
    const SDL_Color setColours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight) + ", sets " +
                     ::testing::PrintToString(c.sets));
        TemporaryFolder folder;
        for (int set : c.sets) {
            const fs::path sub = set == 1 ? folder.path() : set == 3 ? folder.path() / "3x" : folder.path() / "2x";
            fs::create_directories(sub);
            if (set == 0) {
                std::ofstream(sub / "fish.bmp") << "BM damaged";
                continue;
            }
            if (set == 4) {
                WriteBitmap(sub / "fish.bmp", SDL_PIXELFORMAT_RGB24, {setColours[1]}, 15);
                continue;
            }
            WriteBitmap(sub / "fish.bmp", SDL_PIXELFORMAT_RGB24, {setColours[set - 1]}, 10 * set);
        }
        ManualClock clock;
        SdlDrawingControl drawing(clock, std::make_unique<FixedWindow>(c.windowWidth, c.windowHeight));
        ASSERT_TRUE(drawing.InitDisplay(800, 600, 32, ""));
        const Sprite fish = drawing.CreateSprite();
        ::testing::internal::CaptureStderr();
        drawing.LoadSpriteFrame(fish, 1, (folder.path() / "fish.bmp").string(), KeyModeOpaque);
        const SDL_Surface* picture = drawing.FramePicture(fish, 1);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->w, c.side);
        EXPECT_EQ(picture->h, c.side);
        EXPECT_EQ(PixelOf(*picture, c.side / 2, c.side / 2), c.colour);
    }
}

// Headers that claim far more pixels than the scene needs of a picture, in a few bytes (run-length
// packed) or in a sparse file. A picture of the folder itself larger than the stage and a
// quarter is refused, said once, and none of its sets is read; a finer set's file that is not
// exactly that many times the size of the folder's own is passed over silently. Neither costs
// the memory its header claims: no pixel of it is decoded.
TEST(PictureSets, HeadersThatClaimMoreThanTheSceneNeedsAreRefusedBeforeDecoding) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto red = [](const fs::path& folder) {
        WriteBitmap(folder / "fish.bmp", SDL_PIXELFORMAT_RGB24, {{255, 0, 0, 255}}, 10);
    };
    const auto packed = [](int set, int width, int height) {
        return [=](const fs::path& folder) {
            const fs::path sub = set == 1 ? folder : folder / (std::to_string(set) + "x");
            fs::create_directories(sub);
            WritePackedBitmapFile(sub / "fish.bmp", width, height);
        };
    };
    const std::string refused = "its header claims 8192 x 8192 pixels, more than 1000 x 750";
    const struct {
        const char* name;
        int windowWidth, windowHeight;
        std::vector<std::function<void(const fs::path&)>> files;
        std::string said;  // a part of what standard error says; "" for nothing at all
        SDL_Point size;    // of the picture drawn; {0, 0} for none
    } cases[] = {
        {"8192 x 8192 packed in every set",
         2400,
         1800,
         {packed(1, 8192, 8192), packed(2, 16384, 16384), packed(3, 24576, 24576)},
         refused,
         {0, 0}},
        {"8192 x 8192 packed at 1x", 800, 600, {packed(1, 8192, 8192)}, refused, {0, 0}},
        {"8192 x 8192 in a sparse file",
         800,
         600,
         {[](const fs::path& folder) {
             WriteBitmapFile(folder / "fish.bmp", {8192, 8192}, "", 54 + 8192 * 8192 * 3);
         }},
         refused,
         {0, 0}},
        {"1001 x 1 packed", 800, 600, {packed(1, 1001, 1)}, "more than 1000 x 750", {0, 0}},
        {"as large as may be, packed", 800, 600, {packed(1, 1000, 750)}, "", {1000, 750}},
        {"16384 x 16384 packed at 2x", 1440, 1080, {red, packed(2, 16384, 16384)}, "", {18, 18}},
        {"24576 x 24576 packed at 3x", 2400, 1800, {red, packed(3, 24576, 24576)}, "", {30, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        for (const auto& make : c.files) make(folder.path());
        ManualClock clock;
        SdlDrawingControl drawing(clock, std::make_unique<FixedWindow>(c.windowWidth, c.windowHeight));
        ASSERT_TRUE(drawing.InitDisplay(800, 600, 32, ""));
        const Sprite fish = drawing.CreateSprite();
        ::testing::internal::CaptureStderr();
        drawing.LoadSpriteFrame(fish, 1, (folder.path() / "fish.bmp").string(), KeyModeOpaque);
        const SDL_Surface* picture = drawing.FramePicture(fish, 1);
        const std::string said = ::testing::internal::GetCapturedStderr();
        if (c.said.empty())
            EXPECT_EQ(said, "");
        else
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
        if (c.size.x == 0) {
            EXPECT_EQ(picture, nullptr);
            continue;
        }
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->w, c.size.x);
        EXPECT_EQ(picture->h, c.size.y);
    }
}

// Pictures each as large as may be, a hundred of them, would cost a hundred stages: all the
// pictures together claim no more than ten stages, and the one that would claim more is refused.
TEST(PictureSets, AllThePicturesTogetherClaimNoMoreThanTenStages) {
    TemporaryFolder folder;
    PictureCache pictures(SDL_PIXELFORMAT_RGB888);
    ::testing::internal::CaptureStderr();
    std::vector<PictureId> loaded;
    for (int k = 0; k < 8; ++k) {
        const fs::path file = folder.path() / ("large" + std::to_string(k) + ".bmp");
        WritePackedBitmapFile(file, 1000, 750);
        loaded.push_back(pictures.Load(file.string(), KeyModeOpaque));
    }
    WriteBitmap(folder.path() / "small.bmp", SDL_PIXELFORMAT_RGB24, {{255, 0, 0, 255}}, 10);
    const PictureId small = pictures.Load((folder.path() / "small.bmp").string(), KeyModeOpaque);
    const std::string said = ::testing::internal::GetCapturedStderr();

    // Six of 750,000 pixels fit in 4,800,000; the seventh and eighth do not; the small one still does.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(loaded[static_cast<std::size_t>(k)] == kNoPicture, k >= 6) << k;
    EXPECT_NE(small, kNoPicture);
    EXPECT_EQ(said, "Pelmora1: cannot read the picture " + (folder.path() / "large6.bmp").string() +
                        ": the scene's pictures together would claim more than 4800000 pixels\n");
}

// The scene's checks pass every picture of the installation folder, in each of its sets.
TEST(PictureSets, EveryGeneratedPictureIsReadFromEachSet) {
    const std::string home = GLIMMERDEEP_HOME_DIR;
    PictureCache pictures(SDL_PIXELFORMAT_RGB888);
    ::testing::internal::CaptureStderr();
    for (const std::string& name : ScenePictureFiles()) {
        SCOPED_TRACE(name);
        const PictureId picture = pictures.Load(home + name, KeyModeTransparent);
        ASSERT_NE(picture, kNoPicture);
        const SDL_Point size = pictures.Size(picture, 1.0);
        for (int fineness : {1, 2, 3}) {
            const std::string set = fineness == 1 ? "" : std::to_string(fineness) + "x/";
            EXPECT_TRUE(ReadBitmap(home + set + name, {size.x * fineness, size.y * fineness})) << SDL_GetError();
        }
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// The still bottom is composed straight from the files, its upper and lower halves at once,
// each reading only the rows it needs of each picture: at every scale it is the same as the
// pictures read whole, scaled and drawn one over the other (within a level or two: each is
// blended as it is scaled, not scaled first), with no seam where the halves meet.
// The water covers the stage, the artifacts cross the middle, the plants hang off the left edge
// and the bubble lies in the lower half alone.
TEST(PictureSets, PicturesComposedStraightFromTheirFilesMatchThoseReadWhole) {
    const std::string home = GLIMMERDEEP_HOME_DIR;
    const struct {
        std::string_view file;
        int keyMode;
        SDL_FPoint at;  // in parts of the stage's width and height
    } draws[] = {{kWaterPicture, KeyModeOpaque, {0, 0}},
                 {kArtifactsPicture, KeyModeTransparent, {0, 0.35f}},
                 {kPlantsPicture, KeyModeTransparent, {-0.3f, 0.2f}},
                 {kBubblePictures[2], KeyModeTransparent, {0.5f, 0.8f}}};
    for (const double scale : {0.375, 1.0, 1.28, 1.8, 2.4, 3.6}) {
        SCOPED_TRACE(scale);
        PictureCache pictures(SDL_PIXELFORMAT_RGB888);
        const int width = static_cast<int>(std::lround(800 * scale)),
                  height = static_cast<int>(std::lround(600 * scale));
        SurfaceHandle expected(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGB888));
        SurfaceHandle composed(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGB888));
        ASSERT_TRUE(expected && composed);
        SDL_FillRect(composed.get(), nullptr, SDL_MapRGB(composed->format, 255, 0, 255));  // not cleared yet
        const PixmanImage expectedView = PixmanView(*expected);
        std::vector<PictureCache::Straight> straight;
        for (const auto& draw : draws) {
            const PictureId picture = pictures.Load(home + std::string(draw.file), draw.keyMode);
            const SDL_Point at{static_cast<int>(draw.at.x * width), static_cast<int>(draw.at.y * height)};
            straight.push_back({picture, at});
            pictures.Picture(picture, scale)->DrawOnto(expectedView.get(), at, nullptr);
            pictures.LetGo(picture);
        }
        pictures.ComposeFromFiles(straight, scale, *composed);

        int worst = 0;
        SDL_Point worstAt{};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Colour a = PixelOf(*expected, x, y), b = PixelOf(*composed, x, y);
                const int difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                if (difference > worst) worst = difference, worstAt = {x, y};
            }
        EXPECT_LE(worst, 2) << "at " << worstAt.x << ", " << worstAt.y;
    }
}

// Windows that cannot be made, as where the desktop has no monitor.
class NoWindows final : public SceneWindows {
public:
    std::vector<SDL_Window*> Open() override {
        SDL_SetError("the desktop has no monitor");
        return {};
    }
    Change Check() override { return Change::Same; }
};

// Without a window the display stays shut at any depth, and the cause named is SDL's word, never
// the colour depth.
TEST(Opening, WithoutWindowsTheCauseIsNamedAndTheDepthNotBlamed) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    for (const int depth : {32, 16}) {
        SCOPED_TRACE(depth);
        ManualClock clock;
        SdlDrawingControl drawing(clock, std::make_unique<NoWindows>());
        ASSERT_FALSE(drawing.InitDisplay(800, 600, depth, ""));
        const OpeningFailure failure = drawing.InitFailure();
        EXPECT_FALSE(failure.colourDepth);
        EXPECT_EQ(failure.cause, "the desktop has no monitor");
        EXPECT_FALSE(drawing.DisplayGone());
    }
}

TEST(Presentation, TheStageFitsTheWindowWithItsAspectKeptAndCentred) {
    const struct {
        int width, height;
        double scale;
        SDL_Rect area;
    } windows[] = {
        {1920, 1080, 1.8, {240, 0, 1440, 1080}}, {3840, 2160, 3.6, {480, 0, 2880, 2160}},
        {1280, 1024, 1.6, {0, 32, 1280, 960}},   {800, 600, 1.0, {0, 0, 800, 600}},
        {640, 400, 2.0 / 3, {53, 0, 533, 400}},
    };
    for (const auto& window : windows) {
        const StagePlace place = StageIn(window.width, window.height);
        EXPECT_DOUBLE_EQ(place.scale, window.scale) << window.width << "x" << window.height;
        EXPECT_TRUE(SDL_RectEquals(&place.area, &window.area)) << window.width << "x" << window.height;
    }
}

// The view is the window, but reaches no farther beside the stage than the scenery there; the
// margins, in stage pixels, are rounded up so that what waits beyond them is out of sight.
TEST(Presentation, TheViewReachesAsFarBesideTheStageAsTheWindowAndTheSceneryDo) {
    const struct {
        int width, height;
        SDL_Rect view;
        ViewMargins margins;
    } windows[] = {
        {800, 600, {0, 0, 800, 600}, {0, 0}},       {1920, 1080, {0, 0, 1920, 1080}, {134, 0}},
        {2560, 1080, {0, 0, 2560, 1080}, {312, 0}}, {6000, 1080, {1079, 0, 3842, 1080}, {667, 0}},
        {1080, 1920, {0, 0, 1080, 1920}, {0, 412}}, {1280, 1024, {0, 0, 1280, 1024}, {0, 20}},
        {300, 150, {0, 0, 300, 150}, {200, 0}},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
        const StagePlace place = StageIn(window.width, window.height);
        EXPECT_TRUE(SDL_RectEquals(&place.view, &window.view))
            << place.view.x << "," << place.view.y << " " << place.view.w << "x" << place.view.h;
        EXPECT_EQ(place.Margins(), window.margins);
    }
}

}  // namespace
}  // namespace glimmer
