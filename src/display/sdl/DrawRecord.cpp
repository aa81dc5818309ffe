#include "display/sdl/DrawRecord.h"

#include <algorithm>

namespace glimmer {

namespace {

// Sprites drawn over one another with nothing ever covering the stage pile up; beyond this
// many draws the oldest are forgotten, and what the screens show is drawn over instead.
constexpr std::size_t kMostShownDraws = 4096;

// Pairs, in order, the draws of the two lists that draw the same; the others changed.
void Compare(const std::vector<Drawn>& before, const std::vector<Drawn>& now, Change& change) {
    // Where each sprite is drawn last in the new list: a draw of the old list whose sprite is
    // still drawn further on is passed by the new draws before it.
    Sprite highest = 0;
    for (const Drawn& drawn : now) highest = std::max(highest, drawn.sprite);
    std::vector<std::size_t> lastDrawn(static_cast<std::size_t>(highest) + 1, 0);
    for (std::size_t j = 0; j < now.size(); ++j)
        if (now[j].sprite >= 0) lastDrawn[static_cast<std::size_t>(now[j].sprite)] = j;
    const auto drawnAfter = [&](const Drawn& drawn, std::size_t j) {
        return drawn.sprite >= 0 && drawn.sprite <= highest && lastDrawn[static_cast<std::size_t>(drawn.sprite)] > j;
    };

    std::size_t i = 0, j = 0;
    while (i < before.size() && j < now.size()) {
        if (before[i].SameAs(now[j])) {
            ++i;
            ++j;
        } else if (before[i].sprite == now[j].sprite) {
            change.gone.push_back(i++);
            change.come.push_back(j++);
        } else if (drawnAfter(before[i], j)) {
            change.come.push_back(j++);
        } else {
            change.gone.push_back(i++);
        }
    }
    for (; i < before.size(); ++i) change.gone.push_back(i);
    for (; j < now.size(); ++j) change.come.push_back(j);
}

std::size_t StillBottom(const std::vector<Drawn>& shown) {
    if (shown.empty() || !shown.front().coversStage || !shown.front().still) return 0;
    std::size_t count = 1;
    while (count < shown.size() && shown[count].still) ++count;
    return count;
}

}  // namespace

void DrawRecord::Add(const Drawn& drawn) {
    // An opaque picture drawn again right over itself changes nothing.
    const Drawn* topmost = !frame_.empty()     ? &frame_.back()
                           : !flipped_.empty() ? &flipped_.back()
                           : !shown_.empty()   ? &shown_.back()
                                               : nullptr;
    if (drawn.opaque && topmost && topmost->SameAs(drawn)) return;
    frame_.push_back(drawn);
}

bool DrawRecord::Flip() {
    if (frame_.empty()) return false;
    // A draw over the whole stage hides every draw before it.
    const auto cover = std::find_if(frame_.rbegin(), frame_.rend(), [](const Drawn& d) { return d.coversStage; });
    if (cover != frame_.rend()) flipped_.clear();
    flipped_.insert(flipped_.end(), cover != frame_.rend() ? std::prev(cover.base()) : frame_.begin(), frame_.end());
    frame_.clear();
    return true;
}

Change DrawRecord::Present() {
    Change change;
    if (!flipped_.empty() && flipped_.front().coversStage) {
        if (shownFromBlack_)
            Compare(shown_, flipped_, change);
        else
            change.everything = true;
        shown_.swap(flipped_);
        shownFromBlack_ = true;
    } else {
        // The new draws go over the picture shown.
        shown_.insert(shown_.end(), flipped_.begin(), flipped_.end());
        if (shown_.size() > kMostShownDraws) {
            shown_.erase(shown_.begin(), shown_.end() - static_cast<std::ptrdiff_t>(flipped_.size()));
            shownFromBlack_ = false;
        }
        change.firstNew = shown_.size() - flipped_.size();
        for (std::size_t j = change.firstNew; j < shown_.size(); ++j) change.come.push_back(j);
    }
    flipped_.clear();
    change.fromBlack = shownFromBlack_;
    if (shownFromBlack_) change.stillBottom = StillBottom(shown_);
    return change;
}

}  // namespace glimmer
