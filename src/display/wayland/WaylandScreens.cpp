/*
 * Lets the scene draw on the outputs of a Wayland connection. Open makes a presenter for each
 * current screen, and each presenter forwards preparing, catching up and presenting to the screen
 * it shares. Check tells the scene when the connection broke or the outputs changed, the latter as
 * Resized.
 */
#include "display/wayland/WaylandScreens.h"

#include <utility>

namespace glimmer {

namespace {

// Shows a stage on one output's screen; the screen stays while its presenter does, also after
// its output went away.
class OutputPresenter final : public Presenter {
public:
    OutputPresenter(std::shared_ptr<OutputScreen> screen, Uint32 pixelFormat)
        : screen_(std::move(screen)), pixelFormat_(pixelFormat) {}

    // The surface is tested before the exchange, so a call that gets no surface leaves first_ set
    // and the next usable canvas is still marked fresh.
    Canvas Prepare() override {
        Canvas canvas = screen_->Prepare(pixelFormat_);
        // A new stage holds nothing yet, whatever the canvas held for the one before.
        if (canvas.surface && std::exchange(first_, false)) canvas.fresh = true;
        return canvas;
    }

    void Composing(const std::vector<SDL_Rect>& anew) override { screen_->CatchUp(anew); }

    // Reports success in every case; a lost connection shows up in Check instead.
    bool Present(const std::vector<SDL_Rect>& changed) override {
        screen_->Present(changed);
        return true;
    }

private:
    std::shared_ptr<OutputScreen> screen_;
    Uint32 pixelFormat_;
    bool first_ = true;
};

class OutputScreens final : public SceneScreens {
public:
    explicit OutputScreens(WaylandConnection& connection) : connection_(connection) {}

    bool Start() override { return true; }

    std::vector<std::unique_ptr<Presenter>> Open(Uint32 pixelFormat) override {
        // Clears changes noted so far: the list read below already holds them, and the next Check
        // would otherwise report Resized for nothing.
        connection_.TakeScreensChanged();
        std::vector<std::unique_ptr<Presenter>> presenters;
        for (const auto& screen : connection_.Screens())
            presenters.push_back(std::make_unique<OutputPresenter>(screen, pixelFormat));
        if (presenters.empty()) SDL_SetError("the Wayland compositor has no output");
        return presenters;
    }

    // A broken connection is tested first and gives Gone on every call, while goneSaid_ lets the
    // SDL error be set just once.
    Change Check() override {
        if (connection_.Broken()) {
            if (!goneSaid_) SDL_SetError("the connection to the Wayland compositor broke");
            goneSaid_ = true;
            return Change::Gone;
        }
        return connection_.TakeScreensChanged() ? Change::Resized : Change::Same;
    }

    // The first screen's rate stands for them all; 0 when there is no screen.
    int RefreshRate() const override {
        const auto& screens = connection_.Screens();
        return screens.empty() ? 0 : screens.front()->RefreshRate();
    }

private:
    WaylandConnection& connection_;
    bool goneSaid_ = false;
};

}  // namespace

std::unique_ptr<SceneScreens> ScreensOn(WaylandConnection& connection) {
    return std::make_unique<OutputScreens>(connection);
}

}  // namespace glimmer
