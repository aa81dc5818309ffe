#include <SDL.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/EventLoop.h"
#include "scene/sdl/KeyCodes.h"
#include "scene/sdl/Presenter.h"
#include "scene/sdl/SdlDrawingControl.h"
#include "scene/sdl/SdlRunLoop.h"
#include "scene/sdl/SmoothScale.h"
#include "support/ManualClock.h"
#include "support/TemporaryFolder.h"

namespace glimmer {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using testing::ManualClock;
using testing::TemporaryFolder;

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

// A 4 x 1 bitmap file of the given pixels (alpha included when the format has it).
void WriteBitmap(const fs::path& file, Uint32 format, const std::vector<SDL_Color>& pixels) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(pixels.size()), 1, 0, format);
    for (std::size_t x = 0; x < pixels.size(); ++x) {
        const SDL_Color& c = pixels[x];
        const Uint32 value = SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a);
        SDL_memcpy(static_cast<Uint8*>(surface->pixels) + x * surface->format->BytesPerPixel, &value,
                   surface->format->BytesPerPixel);
    }
    ASSERT_EQ(SDL_SaveBMP(surface, file.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(surface);
}

// A display on SDL's offscreen driver, pictures in a temporary folder, and a manual clock.
class SdlDrawingControlTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    void SetUp() override { ASSERT_TRUE(drawing.InitDisplay(800, 600, 32, "")); }

    std::string File(const std::string& name) const { return (folder.path() / name).string(); }

    // A sprite of one frame at (x, y).
    Sprite PlaceSprite(const std::string& name, int keyMode, int x = 0, int y = 0) {
        const Sprite sprite = drawing.CreateSprite();
        drawing.LoadSpriteFrame(sprite, 1, File(name), keyMode);
        drawing.SetSpriteX(sprite, x);
        drawing.SetSpriteY(sprite, y);
        return sprite;
    }

    Colour PixelAt(int x, int y) const {
        const SDL_Surface* back = drawing.BackSurface();
        Uint32 value = 0;
        SDL_memcpy(&value,
                   static_cast<const Uint8*>(back->pixels) + y * back->pitch + x * back->format->BytesPerPixel,
                   back->format->BytesPerPixel);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(value, back->format, &r, &g, &b);
        return {r, g, b};
    }

    // The pixels of a rectangle for which `test` holds.
    std::vector<SDL_Point> PixelsWhere(SDL_Rect area, const std::function<bool(Colour)>& test) const {
        std::vector<SDL_Point> found;
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x)
                if (test(PixelAt(x, y))) found.push_back({x, y});
        return found;
    }

    TemporaryFolder folder;
    ManualClock clock;
    SdlDrawingControl drawing{clock};
};

struct KeyingCase {
    const char* name;
    bool withAlpha;  // 32-bit with an alpha channel, else 24-bit keyed on magenta
    int keyMode;
    Colour expected[4];  // over a white background
};

// The pictures: 24-bit magenta, red, red, magenta; 32-bit transparent, blue, half-transparent
// blue, transparent.
const KeyingCase kKeyingCases[] = {
    {"KeyedBitmapShowsTheBackgroundWhereMagenta", false, KeyModeTransparent, {kWhite, kRed, kRed, kWhite}},
    {"KeyedBitmapDrawnOpaqueCoversEverything", false, KeyModeOpaque, {kMagenta, kRed, kRed, kMagenta}},
    {"AlphaBitmapBlendsByItsAlpha", true, KeyModeTransparent, {kWhite, kBlue, {127, 127, 255}, kWhite}},
};

void PrintTo(const KeyingCase& keying, std::ostream* out) { *out << keying.name; }

class Keying : public SdlDrawingControlTest, public ::testing::WithParamInterface<std::tuple<KeyingCase, int>> {
protected:
    void SetUp() override { ASSERT_TRUE(drawing.InitDisplay(800, 600, std::get<1>(GetParam()), "")); }
};

TEST_P(Keying, SpriteOverTheBackground) {
    const auto& [keying, depth] = GetParam();
    WriteBitmap(File("white.bmp"), SDL_PIXELFORMAT_RGB24, std::vector<SDL_Color>(4, {255, 255, 255, 255}));
    WriteBitmap(File("keyed.bmp"), SDL_PIXELFORMAT_RGB24,
                {{255, 0, 255, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 255, 255}});
    WriteBitmap(File("alpha.bmp"), SDL_PIXELFORMAT_ARGB8888,
                {{0, 255, 0, 0}, {0, 0, 255, 255}, {0, 0, 255, 128}, {0, 255, 0, 0}});

    drawing.DrawSprite(PlaceSprite("white.bmp", KeyModeOpaque, 10, 20));
    drawing.DrawSprite(PlaceSprite(keying.withAlpha ? "alpha.bmp" : "keyed.bmp", keying.keyMode, 10, 20));

    // 16 bits keep 5 or 6 bits a channel.
    const int tolerance = depth == 16 ? 8 : 2;
    for (int x = 0; x < 4; ++x) {
        const Colour seen = PixelAt(10 + x, 20);
        const Colour& want = keying.expected[x];
        EXPECT_NEAR(seen.r, want.r, tolerance) << "pixel " << x << " is " << seen;
        EXPECT_NEAR(seen.g, want.g, tolerance) << "pixel " << x << " is " << seen;
        EXPECT_NEAR(seen.b, want.b, tolerance) << "pixel " << x << " is " << seen;
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, Keying, ::testing::Combine(::testing::ValuesIn(kKeyingCases), ::testing::Values(32, 16)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "At" +
                                    std::to_string(std::get<1>(info.param)) + "Bits";
                         });

TEST_F(SdlDrawingControlTest, SpritesFromOneFileShareOnePicture) {
    WriteBitmap(File("bubble.bmp"), SDL_PIXELFORMAT_ARGB8888, std::vector<SDL_Color>(4, {200, 220, 255, 128}));
    WriteBitmap(File("other.bmp"), SDL_PIXELFORMAT_ARGB8888, std::vector<SDL_Color>(4, {200, 220, 255, 128}));

    const SDL_Surface* first = drawing.FramePicture(PlaceSprite("bubble.bmp", KeyModeTransparent), 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(drawing.FramePicture(PlaceSprite("bubble.bmp", KeyModeTransparent), 1), first);
    EXPECT_NE(drawing.FramePicture(PlaceSprite("other.bmp", KeyModeTransparent), 1), first);
    EXPECT_NE(drawing.FramePicture(PlaceSprite("bubble.bmp", KeyModeOpaque), 1), first);
}

TEST_F(SdlDrawingControlTest, PicturesThatCannotBeReadDrawNothingAndEachCauseIsNamedOnce) {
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
    const std::string said = ::testing::internal::GetCapturedStderr();

    // The two missing files have one cause; the damaged one has its own.
    EXPECT_EQ(said,
              "Pelmora1: cannot read the picture " + File("gone.bmp") + ": No such file or directory\n"
              "Pelmora1: cannot read the picture " + File("huge.bmp") +
                  ": its header claims 30000 x 30000 pixels, more than 8192 on a side\n");
    for (Sprite sprite : failed) EXPECT_EQ(drawing.FramePicture(sprite, 1), nullptr);
    EXPECT_EQ(PixelAt(0, 0), kWhite);
}

TEST_F(SdlDrawingControlTest, FramesStepAfterTheirDelayAndWrapToTheFirst) {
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
        shown.push_back(PixelAt(0, 0));
        drawing.NextFrame(fish);
    }
    EXPECT_EQ(shown, (std::vector<Colour>{kRed, {0, 255, 0}, kBlue, kRed}));
    EXPECT_FALSE(drawing.FrameDue(fish)) << "a step starts the delay again";
}

TEST_F(SdlDrawingControlTest, TextFillsItsCellInItsColour) {
    drawing.SetTextFont("Arial", 20, 1, false, false, false);
    drawing.DrawText("Hg", 100, 50, Rgb(255, 128, 0));

    const auto isInk = [](Colour c) { return c.r > 0 || c.g > 0 || c.b > 0; };
    const std::vector<SDL_Point> ink = PixelsWhere({0, 0, 300, 150}, isInk);
    ASSERT_FALSE(ink.empty());
    for (const SDL_Point& at : ink) {
        // The capital's top and the descender's foot both lie inside the 20-pixel cell.
        EXPECT_GE(at.x, 100);
        EXPECT_GE(at.y, 50);
        EXPECT_LT(at.y, 70);
    }
    const auto isOrange = [](Colour c) { return c.r > 240 && c.g > 110 && c.g < 150 && c.b < 20; };
    EXPECT_FALSE(PixelsWhere({100, 50, 60, 20}, isOrange).empty()) << "red, green and blue keep their places";
}

TEST_F(SdlDrawingControlTest, TextTallerThanTheDisplayShowsWhatFits) {
    drawing.SetTextFont("Arial", 32767, 1, false, false, false);
    drawing.DrawText("Message Goes Here", 100, 1, Rgb(255, 255, 0));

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
        {SDLK_s, KMOD_NONE, 83},  {SDLK_s, KMOD_LSHIFT, 83}, {SDLK_q, KMOD_CAPS, 81}, {SDLK_q, KMOD_NONE, 81},
        {SDLK_a, KMOD_NONE, 65},  {SDLK_z, KMOD_NONE, 90},   {SDLK_0, KMOD_NONE, 48}, {SDLK_ESCAPE, KMOD_NONE, 27},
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
        event.key = {type, 0, 0, static_cast<Uint8>(type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED), repeat, 0, 0,
                     {SDL_GetScancodeFromKey(sym), sym, KMOD_NONE, 0}};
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
    push(key(SDLK_q, 1));  // held down: not pressed again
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
            for (struct sigaction now {}; sigaction(signal, nullptr, &now) == 0 && now.sa_handler == SIG_DFL;)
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

TEST(Presentation, ThePictureFitsTheScreenWithItsAspectKeptAndCentred) {
    const struct {
        int width, height;
        SDL_Rect fitted;
    } screens[] = {
        {1920, 1080, {240, 0, 1440, 1080}},
        {1280, 1024, {0, 32, 1280, 960}},
        {800, 600, {0, 0, 800, 600}},
        {640, 480, {0, 0, 640, 480}},
    };
    for (const auto& screen : screens) {
        const SDL_Rect fitted = FitInside(800, 600, screen.width, screen.height);
        EXPECT_TRUE(SDL_RectEquals(&fitted, &screen.fitted)) << screen.width << "x" << screen.height;
    }
}

TEST(Presentation, SmoothScalingBlendsNeighboursChannelByChannelInsideItsRectangle) {
    // Two columns, red then blue, over two rows of the same, scaled to 8 x 4 at (2, 1) of a
    // grey 12 x 6 surface.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 0, SDL_PIXELFORMAT_RGB888);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 12, 6, 0, SDL_PIXELFORMAT_RGB888);
    const auto pixel = [](SDL_Surface* surface, int x, int y) -> Uint32& {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x];
    };
    for (int y = 0; y < 2; ++y) {
        pixel(source, 0, y) = 0xFF0000;
        pixel(source, 1, y) = 0x0000FF;
    }
    SDL_FillRect(target, nullptr, 0x808080);

    SmoothScaler scaler;
    scaler.Scale(*source, *target, {2, 1, 8, 4});

    for (int y = 0; y < 6; ++y) {
        int lastRed = 256, lastBlue = -1;
        for (int x = 0; x < 12; ++x) {
            const Uint32 value = pixel(target, x, y);
            if (x < 2 || x >= 10 || y < 1 || y >= 5) {
                EXPECT_EQ(value, 0x808080u) << "outside at " << x << ", " << y;
                continue;
            }
            const int red = static_cast<int>((value >> 16) & 0xFF), green = static_cast<int>((value >> 8) & 0xFF),
                      blue = static_cast<int>(value & 0xFF);
            EXPECT_EQ(green, 0) << x << ", " << y;
            EXPECT_NEAR(red + blue, 255, 2) << "weights add up at " << x << ", " << y;
            EXPECT_LE(red, lastRed);
            EXPECT_GE(blue, lastBlue);
            lastRed = red;
            lastBlue = blue;
        }
        if (y >= 1 && y < 5) {
            EXPECT_EQ(pixel(target, 2, y), 0xFF0000u) << "the edges keep the edge colours";
            EXPECT_EQ(pixel(target, 9, y), 0x0000FFu);
        }
    }
    SDL_FreeSurface(source);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace glimmer
