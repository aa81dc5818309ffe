/*
 * Keeps a small model of each sprite and a list of the calls made. Methods that change something
 * record the call and update the sprite's state, while the position getters and FrameDue only read
 * that state and leave no record. Frame timing comes from the clock handed to the constructor, so
 * it moves only as that clock does. Apart from 0 for calls without a sprite, a sprite number must
 * come from CreateSprite, since looking up an unknown one throws.
 */
#include "support/RecordingDrawingControl.h"

#include <algorithm>

namespace glimmer::testing {

// The one place that heeds `recording`, so switching it off leaves sprite state correct. The
// operation is kept as a view, so callers must pass text that outlives the list, such as a
// literal.
void RecordingDrawingControl::Record(std::string_view operation, Sprite sprite, std::vector<long long> numbers,
                                     std::string text) {
    if (recording) calls.push_back({operation, sprite, std::move(numbers), std::move(text)});
}

bool RecordingDrawingControl::InitDisplay(int width, int height, int bitsPerPixel, const std::string& text) {
    Record("InitDisplay", 0, {width, height, bitsPerPixel}, text);
    // A depth missing from the map opens; a listed one gives its stored answer.
    const auto result = initDisplayResults.find(bitsPerPixel);
    return result == initDisplayResults.end() || result->second;
}

Sprite RecordingDrawingControl::CreateSprite() {
    // Numbers start at 1, which leaves 0 free to mean "no sprite".
    const Sprite sprite = nextSprite_++;
    // This adds the sprite's entry, which the other methods rely on. The step time starts now, so
    // the first frame stays for its full delay.
    sprites_[sprite].lastStep = clock_.Now();
    Record("CreateSprite", sprite);
    return sprite;
}

void RecordingDrawingControl::LoadSpriteFrame(Sprite sprite, int frame, const std::string& fileName, int keyMode) {
    Record("LoadSpriteFrame", sprite, {frame, keyMode}, fileName);
    KeepFrame(sprite, frame, fileName, keyMode);
}

void RecordingDrawingControl::LoadSpriteFramePart(Sprite sprite, int frame, const std::string& fileName, int keyMode,
                                                  PicturePart part) {
    // The part is only recorded; the kept frame state names the file, as for a whole picture.
    Record("LoadSpriteFramePart", sprite, {frame, keyMode, part.x, part.y, part.width, part.height}, fileName);
    KeepFrame(sprite, frame, fileName, keyMode);
}

void RecordingDrawingControl::KeepFrame(Sprite sprite, int frame, const std::string& fileName, int keyMode) {
    SpriteState& state = At(sprite);
    // Frames count from 1. Loading frame 3 first makes the lists three long, with empty names for
    // frames 1 and 2.
    const auto index = static_cast<std::size_t>(frame - 1);
    if (state.frameFiles.size() <= index) {
        // Both lists grow together, so the one size check above covers both.
        state.frameFiles.resize(index + 1);
        state.keyModes.resize(index + 1);
    }
    state.frameFiles[index] = fileName;
    state.keyModes[index] = keyMode;
}

void RecordingDrawingControl::SetSpriteFrame(Sprite sprite, int frame) {
    Record("SetSpriteFrame", sprite, {frame});
    At(sprite).frame = frame;
}

void RecordingDrawingControl::SetFrameDelay(Sprite sprite, int delay) {
    Record("SetFrameDelay", sprite, {delay});
    At(sprite).delay = delay;
}

void RecordingDrawingControl::SetSpriteX(Sprite sprite, std::int32_t x) {
    Record("SetSpriteX", sprite, {x});
    At(sprite).x = x;
}

void RecordingDrawingControl::SetSpriteY(Sprite sprite, std::int32_t y) {
    Record("SetSpriteY", sprite, {y});
    At(sprite).y = y;
}

std::int32_t RecordingDrawingControl::GetSpriteX(Sprite sprite) { return At(sprite).x; }
std::int32_t RecordingDrawingControl::GetSpriteY(Sprite sprite) { return At(sprite).y; }

void RecordingDrawingControl::MoveSpriteX(Sprite sprite, std::int32_t dx) {
    Record("MoveSpriteX", sprite, {dx});
    At(sprite).x += dx;
}

void RecordingDrawingControl::MoveSpriteY(Sprite sprite, std::int32_t dy) {
    Record("MoveSpriteY", sprite, {dy});
    // Upwards is positive here, unlike in SetSpriteY: with y at 100, a move by 30 gives 70.
    At(sprite).y -= dy;
}

bool RecordingDrawingControl::FrameDue(Sprite sprite) {
    const SpriteState& state = At(sprite);
    // A frame is due at exactly its delay, and with a delay of 0 it is due at once.
    return clock_.Now() - state.lastStep >= std::chrono::milliseconds(state.delay);
}

void RecordingDrawingControl::NextFrame(Sprite sprite) {
    Record("NextFrame", sprite);
    SpriteState& state = At(sprite);
    // After the last loaded frame comes frame 1: with three frames, 3 goes to 1. A sprite without
    // frames stays at 1.
    state.frame = state.frame >= static_cast<int>(state.frameFiles.size()) ? 1 : state.frame + 1;
    // Counted from now and not from when the step was due, so a late step pushes back the next
    // one.
    state.lastStep = clock_.Now();
}

void RecordingDrawingControl::DrawSprite(Sprite sprite) {
    const SpriteState& state = At(sprite);
    // Position and frame are copied into the call, so later moves do not change what was drawn.
    Record("DrawSprite", sprite, {state.x, state.y, state.frame});
}

void RecordingDrawingControl::SetTextFont(const std::string& fontName, int size, int weight, bool italic,
                                          bool underline, bool strikeout) {
    // The three flags are kept as 0 or 1 after size and weight.
    Record("SetTextFont", 0, {size, weight, italic, underline, strikeout}, fontName);
}

void RecordingDrawingControl::DrawText(const std::string& text, std::int32_t x, std::int32_t y, std::uint32_t color) {
    Record("DrawText", 0, {x, y, color}, text);
}

void RecordingDrawingControl::FlipDisplay() { Record("FlipDisplay", 0); }

Sprite RecordingDrawingControl::SpriteLoadedFrom(std::string_view fileName) const {
    // The map is ordered by number, so the earliest created sprite wins. The empty check must come
    // first, because front() on an empty list is undefined.
    const auto found = std::ranges::find_if(sprites_, [&](const auto& sprite) {
        return !sprite.second.frameFiles.empty() && sprite.second.frameFiles.front() == fileName;
    });
    return found == sprites_.end() ? 0 : found->first;
}

// Returns copies, so the result stays usable after ClearCalls.
std::vector<RecordingDrawingControl::Call> RecordingDrawingControl::CallsOf(std::string_view operation) const {
    std::vector<Call> found;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(found),
                 [&](const Call& call) { return call.operation == operation; });
    return found;
}

int RecordingDrawingControl::CountOf(std::string_view operation) const {
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const Call& call) { return call.operation == operation; }));
}

}  // namespace glimmer::testing
