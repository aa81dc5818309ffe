#include "display/sdl/PictureCache.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "display/sdl/BitmapCheck.h"
#include "display/sdl/InTwo.h"
#include "display/sdl/MemoryPages.h"
#include "display/sdl/PictureScale.h"
#include "model/StageGeometry.h"
#include "platform/StandardError.h"
#include "scene/DrawingControl.h"

namespace glimmer {

namespace {

constexpr SDL_Color kKeyColour{255, 0, 255, 255};  // magenta: transparent in a bitmap without alpha
// No picture of the scene is larger than the stage (the water behind everything); a quarter
// more is left for a picture drawn a little larger. A header that claims more is damaged, or
// made to cost memory: a few bytes of run-length packing may claim gigabytes of pixels.
constexpr BitmapSize kLargest{kStageWidth * 5 / 4, kStageHeight * 5 / 4};
// And all of them together no more than ten stages (the installation folder's take about five),
// so that a hundred pictures each as large as may be do not cost a hundred stages.
constexpr std::int64_t kAllPixels = std::int64_t{10} * kStageWidth * kStageHeight;
// How many times finer than the scene's own pictures each set is drawn.
constexpr int kSets[] = {1, 2, 3};

// The file of a set: the scene's own file, or the one of that name in the set's sub-folder.
std::string SetFile(const std::string& fileName, int fineness) {
    if (fineness == 1) return fileName;
    const std::filesystem::path path(fileName);
    return (path.parent_path() / (std::to_string(fineness) + "x") / path.filename()).string();
}

// Every picture that is not opaque is blended over what lies under it: with its alpha channel,
// or with its key colour made transparent before it is scaled, so that no magenta bleeds into
// its edges.
PixelsWanted WantedOf(int keyMode) {
    const bool opaque = keyMode == KeyModeOpaque;
    return {opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
            opaque ? std::nullopt : std::optional(kKeyColour)};
}

// A side of a picture of the scene (in logical pixels) at that scale.
int ScaledSide(int logical, double scale) { return std::max(1, static_cast<int>(std::lround(logical * scale))); }

}  // namespace

PictureCache::PictureCache(Uint32 pixelFormat) : pixelFormat_(pixelFormat) {
    // The pictures are SDL's surfaces, a few megabytes each.
    BackLargeSdlBlocksWithHugePages();
}

void PictureCache::SetTargetFormat(Uint32 pixelFormat) {
    if (pixelFormat != pixelFormat_) scaled_.clear();
    pixelFormat_ = pixelFormat;
}

PictureId PictureCache::Load(const std::string& fileName, int keyMode) { return Load(fileName, keyMode, {}); }

PictureId PictureCache::Load(const std::string& fileName, int keyMode, PicturePart part) {
    const auto key = std::make_tuple(fileName, keyMode, part);
    if (const auto found = ids_.find(key); found != ids_.end()) return found->second;
    PictureId id = kNoPicture;
    BitmapSize size;
    auto problem = BitmapProblem(fileName, kLargest, &size);
    if (part == PicturePart{}) part = {0, 0, size.width, size.height};
    if (!problem && (part.x < 0 || part.y < 0 || part.width <= 0 || part.height <= 0 ||
                     part.x + part.width > size.width || part.y + part.height > size.height))
        problem = "the part asked for is not inside its " + std::to_string(size.width) + " x " +
                  std::to_string(size.height) + " pixels";
    const std::int64_t pixels = std::int64_t{part.width} * part.height;
    if (!problem && allPixels_ + pixels > kAllPixels)
        problem = "the scene's pictures together would claim more than " + std::to_string(kAllPixels) + " pixels";
    if (problem) {
        Report("cannot read the picture", fileName, *problem);
    } else {
        id = static_cast<PictureId>(sources_.size());
        sources_.push_back({fileName, keyMode, size, part});
        allPixels_ += pixels;
    }
    // A file that failed keeps its entry, so it is reported and tried only once.
    ids_.emplace(key, id);
    return id;
}

bool PictureCache::Opaque(PictureId picture) const {
    return picture >= 0 && picture < static_cast<PictureId>(sources_.size()) &&
           sources_[static_cast<std::size_t>(picture)].keyMode == KeyModeOpaque;
}

PictureHandle& PictureCache::At(PictureId picture, double scale) {
    std::vector<PictureHandle>& pictures = scaled_[scale];
    pictures.resize(sources_.size());
    return pictures[static_cast<std::size_t>(picture)];
}

bool PictureCache::Known(PictureId picture) const {
    return picture >= 0 && picture < static_cast<PictureId>(sources_.size());
}

const Picture* PictureCache::Picture(PictureId picture, double scale) {
    if (!Known(picture)) return nullptr;
    PictureHandle& held = At(picture, scale);
    if (!held && !sources_[static_cast<std::size_t>(picture)].unreadable) Keep(picture, scale, Decode(picture, scale));
    return held.get();
}

void PictureCache::ReadAhead(const std::vector<PictureId>& pictures, double scale) {
    std::vector<PictureHandle>& held = scaled_[scale];
    held.resize(sources_.size());
    std::vector<PictureId> toRead;
    for (PictureId picture : pictures)
        if (Known(picture) && !held[static_cast<std::size_t>(picture)] &&
            !sources_[static_cast<std::size_t>(picture)].unreadable &&
            std::find(toRead.begin(), toRead.end(), picture) == toRead.end())
            toRead.push_back(picture);
    if (toRead.empty()) return;
    std::vector<Decoded> decoded(toRead.size());
    // Two at a time at most: a large picture is held twice while it is read and scaled.
    InTwo(toRead.size(), [&](std::size_t k) { decoded[k] = Decode(toRead[k], scale); });
    for (std::size_t k = 0; k < toRead.size(); ++k) Keep(toRead[k], scale, std::move(decoded[k]));
}

SDL_Point PictureCache::Size(PictureId picture, double scale) const {
    if (!Known(picture)) return {};
    const PicturePart& part = sources_[static_cast<std::size_t>(picture)].part;
    return {ScaledSide(part.width, scale), ScaledSide(part.height, scale)};
}

void PictureCache::LetGo(PictureId picture) {
    for (auto& [scale, pictures] : scaled_)
        if (picture >= 0 && picture < static_cast<PictureId>(pictures.size()))
            pictures[static_cast<std::size_t>(picture)].reset();
}

void PictureCache::KeepScales(const std::set<double>& scales) {
    std::erase_if(scaled_, [&](const auto& entry) { return !scales.contains(entry.first); });
}

PictureCache::Rows PictureCache::ReadFinestNeeded(const Source& source, double scale,
                                                  std::optional<RowSpan> shown) const {
    // The smallest set at least as fine as the scale, then the finer ones, then the coarser
    // ones from the finest down; the scene's own file is always there to fall back on. A finer
    // file that is not exactly that many times the size of the scene's own (one left from
    // another version of the pictures, or one whose header claims more than it is) is passed
    // over before any of its pixels is decoded.
    std::vector<int> order;
    for (int fineness : kSets)
        if (fineness >= scale) order.push_back(fineness);
    for (auto fineness = std::rbegin(kSets); fineness != std::rend(kSets); ++fineness)
        if (*fineness < scale) order.push_back(*fineness);
    const PicturePart& part = source.part;
    const PixelsWanted wanted = WantedOf(source.keyMode);
    const auto read = [&](const std::string& file, BitmapSize size, int fineness) {
        // Of a picture not kept whole, only the part kept is read; of the rows shown, only those
        // they are scaled from and those the filter reaches around them.
        SDL_Rect area{part.x * fineness, part.y * fineness, part.width * fineness, part.height * fineness};
        const int whole = area.h;
        int first = 0;
        if (shown) {
            const double perRow = static_cast<double>(whole) / shown->height;
            const int reach = static_cast<int>(std::ceil(2 * perRow)) + 2;
            first = std::max(0, static_cast<int>(std::floor(shown->top * perRow)) - reach);
            const int end = std::min(whole, static_cast<int>(std::ceil(shown->bottom * perRow)) + reach);
            area.y += first;
            area.h = end - first;
        }
        const bool entire = area.w == size.width && area.h == size.height;
        return Rows{entire ? ReadBitmap(file, size, wanted) : ReadBitmap(file, size, wanted, area), first, whole};
    };
    for (int fineness : order) {
        const std::string file = SetFile(source.fileName, fineness);
        const BitmapSize size{source.size.width * fineness, source.size.height * fineness};
        Rows rows = read(file, size, fineness);
        if (rows.pixels || fineness == 1) return rows;
    }
    return {};
}

PictureCache::Rows PictureCache::ReadPremultiplied(const Source& source, double scale, Decoded& failed,
                                                   std::optional<RowSpan> shown) const {
    Rows rows = ReadFinestNeeded(source, scale, shown);
    if (!rows.pixels) {
        failed = {nullptr, "cannot read the picture", SDL_GetError()};
    } else if (source.keyMode != KeyModeOpaque && !Premultiply(*rows.pixels)) {
        failed = {nullptr, "cannot convert the picture", SDL_GetError()};
        rows.pixels.reset();
    }
    return rows;
}

PictureCache::Decoded PictureCache::Decode(PictureId picture, double scale) const {
    const Source& source = sources_[static_cast<std::size_t>(picture)];
    Decoded decoded;
    SurfaceHandle loaded = ReadPremultiplied(source, scale, decoded).pixels;
    if (!loaded) return decoded;

    const SDL_Point size = Size(picture, scale);
    // Each step lets go of the picture before it: a large one is held at most twice at a time.
    if (size.x != loaded->w || size.y != loaded->h) loaded = ScaledPicture(std::move(loaded), size.x, size.y);
    if (loaded && source.keyMode == KeyModeOpaque && loaded->format->format != pixelFormat_)
        loaded.reset(SDL_ConvertSurfaceFormat(loaded.get(), pixelFormat_, 0));
    PictureHandle ready = loaded ? Picture::Of(std::move(loaded)) : nullptr;
    if (!ready) return {nullptr, "cannot convert the picture", SDL_GetError()};
    return {std::move(ready), {}, {}};
}

void PictureCache::ComposeFromFiles(const std::vector<Straight>& draws, double scale, SDL_Surface& onto) {
    struct Band {
        SDL_Rect rows;
        std::vector<std::pair<PictureId, Decoded>> failed;
    };
    const int half = onto.h / 2;
    Band bands[] = {{{0, 0, onto.w, half}, {}}, {{0, half, onto.w, onto.h - half}, {}}};
    // Each band touches only its own rows of `onto`, and nothing of the cache.
    InTwo(std::size(bands), [&](std::size_t k) {
        Band& band = bands[k];
        SDL_FillRect(&onto, &band.rows, SDL_MapRGB(onto.format, 0, 0, 0));
        for (const Straight& draw : draws) {
            if (!Known(draw.picture) || sources_[static_cast<std::size_t>(draw.picture)].unreadable) continue;
            const SDL_Point size = Size(draw.picture, scale);
            const SDL_Rect at{draw.at.x, draw.at.y, size.x, size.y};
            const int top = std::max(band.rows.y, at.y) - at.y;
            const int bottom = std::min(band.rows.y + band.rows.h, at.y + at.h) - at.y;
            if (top >= bottom) continue;
            Decoded failed;
            const Rows rows = ReadPremultiplied(sources_[static_cast<std::size_t>(draw.picture)], scale, failed,
                                                RowSpan{top, bottom, at.h});
            if (rows.pixels && DrawScaled(*rows.pixels, rows.first, rows.whole, onto, at, band.rows)) continue;
            if (rows.pixels) failed = {nullptr, "cannot draw the picture", SDL_GetError()};
            band.failed.emplace_back(draw.picture, std::move(failed));
        }
    });
    for (Band& band : bands)
        for (auto& [picture, failed] : band.failed)
            if (!sources_[static_cast<std::size_t>(picture)].unreadable) Keep(picture, scale, std::move(failed));
}

void PictureCache::Keep(PictureId picture, double scale, Decoded decoded) {
    Source& source = sources_[static_cast<std::size_t>(picture)];
    if (!decoded.picture) {
        Report(decoded.what, source.fileName, decoded.reason);
        source.unreadable = true;
    }
    At(picture, scale) = std::move(decoded.picture);
}

void PictureCache::SetFolderMissing() { reportedReasons_.insert(std::strerror(ENOENT)); }

void PictureCache::Report(const std::string& what, const std::string& fileName, const std::string& reason) {
    if (!reportedReasons_.insert(reason).second) return;
    SayOnStandardError(what, ' ', fileName, ": ", reason);
}

}  // namespace glimmer
