// Times a program's first presented frame from outside it, on a server whose screen is black
// when nothing shows (Xvfb -br): waits until a small block at the screen's centre is black, says
// "ready", and when any pixel of the block is no longer black prints the wall-clock time (seconds
// since the epoch, as bash's EPOCHREALTIME) and exits. Status 1 when that does not happen within
// the given seconds.
//   glimmer_first_frame_probe <seconds>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

constexpr int kBlock = 16;
constexpr auto kPollPeriod = std::chrono::milliseconds(2);

bool ShowsAnything(Display* display, Window root, int x, int y) {
    XImage* image = XGetImage(display, root, x, y, kBlock, kBlock, AllPlanes, ZPixmap);
    if (!image) return false;
    bool lit = false;
    for (int row = 0; row < kBlock && !lit; ++row)
        for (int column = 0; column < kBlock && !lit; ++column) lit = (XGetPixel(image, column, row) & 0xffffff) != 0;
    XDestroyImage(image);
    return lit;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: glimmer_first_frame_probe <seconds>\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "glimmer_first_frame_probe: cannot open the display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const int x = DisplayWidth(display, DefaultScreen(display)) / 2 - kBlock / 2;
    const int y = DisplayHeight(display, DefaultScreen(display)) / 2 - kBlock / 2;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(std::atof(argv[1]));
    bool ready = false;
    while (std::chrono::steady_clock::now() < giveUp) {
        const bool lit = ShowsAnything(display, root, x, y);
        if (lit && ready) {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::printf("%.6f\n", std::chrono::duration<double>(now).count());
            XCloseDisplay(display);
            return 0;
        }
        if (!lit && !ready) {
            ready = true;
            std::printf("ready\n");
            std::fflush(stdout);
        }
        std::this_thread::sleep_for(kPollPeriod);
    }
    std::fprintf(stderr, "glimmer_first_frame_probe: the screen's centre did not %s within %s s\n",
                 ready ? "light up" : "turn black", argv[1]);
    XCloseDisplay(display);
    return 1;
}
