// A stand-in for a screen-saver host's window in end-to-end runs. Makes a window, prints its
// id, then follows commands on standard input, one a line, answering each on standard output:
//   size W H   resizes the window; answers "ok"
//   masks      answers the event masks that other clients selected on the window, in hex
//   destroy    destroys the window; answers "ok"
// The program ends when standard input ends.
#include <X11/Xlib.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: host_window WIDTH HEIGHT\n";
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::cerr << "host_window: no display\n";
        return 1;
    }
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, std::stoi(argv[1]),
                                              std::stoi(argv[2]), 0, 0, BlackPixel(display, DefaultScreen(display)));
    XMapWindow(display, window);
    XSync(display, False);
    std::cout << "0x" << std::hex << window << std::endl;

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "size") {
            unsigned width = 0, height = 0;
            words >> std::dec >> width >> height;
            XResizeWindow(display, window, width, height);
            XSync(display, False);
            std::cout << "ok" << std::endl;
        } else if (command == "masks") {
            XWindowAttributes attributes{};
            XGetWindowAttributes(display, window, &attributes);
            std::cout << "0x" << std::hex << (attributes.all_event_masks & ~attributes.your_event_mask) << std::endl;
        } else if (command == "destroy") {
            XDestroyWindow(display, window);
            XSync(display, False);
            std::cout << "ok" << std::endl;
        }
    }
    XCloseDisplay(display);
    return 0;
}
