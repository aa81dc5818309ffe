#include "platform/linux/VideoStart.h"

#include <SDL.h>

#include <string_view>

#include "platform/linux/NoDisplay.h"

namespace glimmer {

bool StartVideo() {
    // SIGTERM and SIGINT are the run loop's (TerminationSignals); until it runs they end the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((asked && *asked) || (driver != "offscreen" && driver != "dummy")) return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetError("%s", NoDisplayReason().c_str());
    return false;
}

}  // namespace glimmer
