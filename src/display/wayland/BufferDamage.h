#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

namespace glimmer {

// The bookkeeping of a surface's buffers: the compositor reads a buffer from the commit that
// hands it over until it releases it, so a picture is drawn only into a buffer it has released,
// and that buffer is first brought up to date, from the newest, where the picture changed since
// it was last committed.
class BufferDamage {
public:
    explicit BufferDamage(int buffers);

    // A new size: every buffer is behind everywhere, none is held.
    void Reset(int width, int height);
    // The picture changed there; the change is yet to be committed.
    void Add(const SDL_Rect& changed);
    bool Pending() const { return !pending_.empty(); }
    // A buffer that is not held, or none while the compositor holds them all.
    std::optional<int> Free() const;
    // Where the buffer is behind the picture.
    const std::vector<SDL_Rect>& Behind(int buffer) const { return buffers_[buffer].behind; }
    // The buffer last committed, which holds the picture as last shown; none since the reset.
    std::optional<int> Newest() const { return newest_; }
    // What changed since the last commit: the damage of the next one.
    const std::vector<SDL_Rect>& Changed() const { return pending_; }
    // The buffer was brought up to date and committed: the compositor holds it.
    void Committed(int buffer);
    // The compositor let go of the buffer.
    void Released(int buffer) { buffers_[buffer].held = false; }

private:
    struct Buffer {
        std::vector<SDL_Rect> behind;
        bool held = false;
    };
    // Rectangles beyond this many (a buffer the compositor held for many frames) are merged
    // into the whole picture; a frame of the scene changes a few hundred.
    static constexpr std::size_t kMostRectangles = 2048;
    static void Note(std::vector<SDL_Rect>& rects, const SDL_Rect& changed, const SDL_Rect& whole);

    std::vector<Buffer> buffers_;
    std::vector<SDL_Rect> pending_;
    std::optional<int> newest_;
    SDL_Rect whole_{};
};

}  // namespace glimmer
