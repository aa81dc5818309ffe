// A busy desktop for end-to-end runs: keeps COUNT named top-level windows on the screen and
// replaces them one after the other, as fast as the X server takes it, so that windows are
// always coming and going (as notifications, tooltips and menus do). Prints "ready" once the
// first COUNT windows are mapped; runs until it is stopped.
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const int count = argc == 2 ? std::stoi(argv[1]) : 0;
    if (count <= 0) {
        std::cerr << "usage: window_churn COUNT\n";
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::cerr << "window_churn: no display\n";
        return 1;
    }
    const auto make = [display](int number) {
        const Window window =
            XCreateSimpleWindow(display, DefaultRootWindow(display), (number % 20) * 30, (number % 15) * 30, 60, 40, 0,
                                0, WhitePixel(display, DefaultScreen(display)));
        XStoreName(display, window, ("churning window " + std::to_string(number)).c_str());
        XMapWindow(display, window);
        return window;
    };
    std::vector<Window> windows;
    for (int number = 0; number < count; ++number) windows.push_back(make(number));
    XSync(display, False);
    std::cout << "ready" << std::endl;
    for (long long replaced = 0;; ++replaced) {
        Window& oldest = windows[static_cast<std::size_t>(replaced % count)];
        XDestroyWindow(display, oldest);
        oldest = make(static_cast<int>(replaced % 1000));
        // Waiting for the server after each round keeps the queue of requests short, and a
        // breath between rounds leaves the machine to the programs under test.
        if (replaced % count == 0) {
            XSync(display, False);
            usleep(2000);
        }
    }
}
