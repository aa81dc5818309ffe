/*
 * Each change is clipped to the surface and noted in the list of every buffer as well as in the
 * pending list for the next commit. Committing a buffer empties its own list and the pending one,
 * while the other buffers keep theirs until their turn comes.
 */
#include "display/wayland/BufferDamage.h"

namespace glimmer {

BufferDamage::BufferDamage(int buffers) : buffers_(static_cast<std::size_t>(buffers)) {}

void BufferDamage::Reset(int width, int height) {
    whole_ = {0, 0, width, height};
    for (Buffer& buffer : buffers_) buffer = {{whole_}, false};
    pending_ = {whole_};
    newest_.reset();
}

void BufferDamage::Note(std::vector<SDL_Rect>& rects, const SDL_Rect& changed, const SDL_Rect& whole) {
    // A list that already holds the whole picture takes nothing more, as every list does right
    // after Reset.
    if (rects.size() == 1 && SDL_RectEquals(&rects.front(), &whole)) return;
    if (rects.size() >= kMostRectangles)
        rects = {whole};
    else
        rects.push_back(changed);
}

void BufferDamage::Add(const SDL_Rect& changed) {
    SDL_Rect clipped{};
    if (!SDL_IntersectRect(&changed, &whole_, &clipped)) return;
    for (Buffer& buffer : buffers_) Note(buffer.behind, clipped, whole_);
    Note(pending_, clipped, whole_);
}

std::optional<int> BufferDamage::Free() const {
    for (std::size_t k = 0; k < buffers_.size(); ++k)
        if (!buffers_[k].held) return static_cast<int>(k);
    return std::nullopt;
}

void BufferDamage::Committed(int buffer) {
    buffers_[buffer].behind.clear();
    buffers_[buffer].held = true;
    pending_.clear();
    newest_ = buffer;
}

}  // namespace glimmer
