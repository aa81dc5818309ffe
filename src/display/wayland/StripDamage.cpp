#include "display/wayland/StripDamage.h"

#include <algorithm>
#include <limits>

namespace glimmer {

namespace {

struct Span {
    int left, right;
};
using Spans = std::vector<Span>;

// Sorted, with spans that overlap or touch made one.
Spans Merged(Spans spans) {
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
    Spans merged;
    for (const Span& span : spans) {
        if (!merged.empty() && span.left <= merged.back().right)
            merged.back().right = std::max(merged.back().right, span.right);
        else
            merged.push_back(span);
    }
    return merged;
}

// The spans of the rectangles in each strip.
std::vector<Spans> SpansByStrip(const std::vector<SDL_Rect>& rects, int stripHeight, int strips) {
    std::vector<Spans> spans(static_cast<std::size_t>(strips));
    for (const SDL_Rect& rect : rects) {
        if (rect.w <= 0 || rect.h <= 0) continue;
        const int first = std::max(rect.y / stripHeight, 0);
        const int end = std::min((rect.y + rect.h - 1) / stripHeight + 1, strips);
        for (int k = first; k < end; ++k) spans[static_cast<std::size_t>(k)].push_back({rect.x, rect.x + rect.w});
    }
    for (Spans& strip : spans) strip = Merged(std::move(strip));
    return spans;
}

// How many spans two strips' spans make together.
std::size_t CountTogether(const Spans& a, const Spans& b) {
    Spans both = a;
    both.insert(both.end(), b.begin(), b.end());
    return Merged(std::move(both)).size();
}

// Whether a gap lies within one span: closing it leaves the count together with them as it is.
bool Inside(int left, int right, const Spans& spans) {
    return std::any_of(spans.begin(), spans.end(), [&](const Span& s) { return s.left <= left && right <= s.right; });
}

}  // namespace

std::vector<SDL_Rect> StripDamage(const std::vector<SDL_Rect>& changed, const std::vector<SDL_Rect>& last, int height,
                                  int strips, std::size_t most) {
    if (height <= 0 || strips <= 0) return {};
    const int stripHeight = (height + strips - 1) / strips;
    std::vector<Spans> spans = SpansByStrip(changed, stripHeight, strips);
    const std::vector<Spans> before = SpansByStrip(last, stripHeight, strips);
    std::vector<std::size_t> together(spans.size());
    std::size_t own = 0, both = 0;
    for (std::size_t k = 0; k < spans.size(); ++k) {
        own += spans[k].size();
        both += together[k] = CountTogether(spans[k], before[k]);
    }
    while (own > most || both > most) {
        // The narrowest gap, of those whose closing makes fewer rectangles where there are too many.
        std::size_t strip = 0, gap = 0;
        int narrowest = std::numeric_limits<int>::max();
        for (std::size_t k = 0; k < spans.size(); ++k)
            for (std::size_t i = 0; i + 1 < spans[k].size(); ++i) {
                const int left = spans[k][i].right, right = spans[k][i + 1].left;
                if (right - left < narrowest && (own > most || !Inside(left, right, before[k]))) {
                    narrowest = right - left;
                    strip = k;
                    gap = i;
                }
            }
        if (narrowest == std::numeric_limits<int>::max()) break;
        Spans& closing = spans[strip];
        closing[gap].right = closing[gap + 1].right;
        closing.erase(closing.begin() + static_cast<std::ptrdiff_t>(gap) + 1);
        --own;
        both -= together[strip];
        both += together[strip] = CountTogether(closing, before[strip]);
    }
    std::vector<SDL_Rect> damage;
    for (std::size_t k = 0; k < spans.size(); ++k) {
        const int top = static_cast<int>(k) * stripHeight;
        for (const Span& span : spans[k])
            damage.push_back({span.left, top, span.right - span.left, std::min(stripHeight, height - top)});
    }
    return damage;
}

}  // namespace glimmer
