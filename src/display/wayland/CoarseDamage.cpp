#include "display/wayland/CoarseDamage.h"

#include <algorithm>
#include <limits>

namespace glimmer {

namespace {

struct Box {
    int left, top, right, bottom;
};

Box Around(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

long long Area(const Box& box) {
    return static_cast<long long>(box.right - box.left) * static_cast<long long>(box.bottom - box.top);
}

// Overlapping or side by side.
bool Touch(const Box& a, const Box& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Merges the two boxes whose bounding box adds the least area.
void MergeCheapestPair(std::vector<Box>& boxes) {
    std::size_t first = 0, second = 1;
    long long leastAdded = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const long long added = Area(Around(boxes[i], boxes[j])) - Area(boxes[i]) - Area(boxes[j]);
            if (added < leastAdded) {
                leastAdded = added;
                first = i;
                second = j;
            }
        }
    boxes[first] = Around(boxes[first], boxes[second]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
}

// Past this many boxes the cheapest pair merges at once, so that the search for it stays short
// however scattered the changes are.
constexpr std::size_t kMostKept = 16;

}  // namespace

std::vector<SDL_Rect> CoarseDamage(const std::vector<SDL_Rect>& changed, std::size_t most) {
    std::vector<Box> boxes;
    for (const SDL_Rect& rect : changed) {
        if (rect.w <= 0 || rect.h <= 0) continue;
        Box box{rect.x, rect.y, rect.x + rect.w, rect.y + rect.h};
        // A box that grew may touch boxes it did not before.
        for (auto other = boxes.begin(); other != boxes.end();) {
            if (Touch(*other, box)) {
                box = Around(box, *other);
                boxes.erase(other);
                other = boxes.begin();
            } else {
                ++other;
            }
        }
        boxes.push_back(box);
        if (boxes.size() > kMostKept) MergeCheapestPair(boxes);
    }
    while (boxes.size() > std::max<std::size_t>(most, 1)) MergeCheapestPair(boxes);
    std::vector<SDL_Rect> damage;
    for (const Box& box : boxes) damage.push_back({box.left, box.top, box.right - box.left, box.bottom - box.top});
    return damage;
}

}  // namespace glimmer
