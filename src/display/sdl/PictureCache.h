#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "display/sdl/BitmapCheck.h"
#include "display/sdl/Picture.h"
#include "scene/DrawingControl.h"

namespace glimmer {

// Names one picture of the scene: a file and the way it is drawn.
using PictureId = int;
constexpr PictureId kNoPicture = -1;

// The pictures of the scene: one per file and way of drawing it, however many sprites show it
// (the 400 bubbles share three), held once for each scale a screen shows the stage at and
// made ready to be drawn onto the stage (see Picture).
//
// Beside each file of the installation folder the sub-folders 2x/ and 3x/ may hold the same
// picture drawn two and three times as large. For a scale the smallest set at least that
// fine is read (the largest there is when none is), and scaled once to exactly that scale.
class PictureCache {
public:
    // pixelFormat: the SDL pixel format of the stage the pictures are drawn onto.
    explicit PictureCache(Uint32 pixelFormat);

    // Pictures made for another format are made again.
    void SetTargetFormat(Uint32 pixelFormat);
    // Files that do not exist go unnamed: their folder is missing, which has been said.
    void SetFolderMissing();

    // The picture of a bitmap file, drawn the `keyMode` way: KeyModeTransparent with the
    // bitmap's alpha channel, or keyed on magenta when it has none; KeyModeOpaque covering
    // everything. kNoPicture when the file is missing, not a bitmap or its header claims more
    // than a picture of the scene can need (more than the stage and a quarter on a side, or
    // more than ten stages with the pictures loaded before), so that the pictures cost memory
    // in proportion to the stage; standard error names the first file that fails for each
    // distinct reason.
    PictureId Load(const std::string& fileName, int keyMode);
    // The same for only a part of the picture (in its pixels at scale 1): only the part is read
    // (see ReadBitmap) and made ready; kNoPicture also when the part is not inside it.
    PictureId Load(const std::string& fileName, int keyMode, PicturePart part);
    // Whether the picture covers everything under it.
    bool Opaque(PictureId picture) const;
    // The picture at `scale` device pixels a logical pixel, read on first use (and again after
    // it was let go of); nullptr when it cannot be read.
    const glimmer::Picture* Picture(PictureId picture, double scale);
    // A picture to draw straight from its file, its top left corner at `at` (device pixels).
    struct Straight {
        PictureId picture;
        SDL_Point at;
    };
    // Composes `onto`, whose pixels are not cleared yet, from black and the pictures at `scale`
    // drawn straight from their files, in order: for pictures drawn only once (into the still
    // bottom), which are then never held scaled. Its upper and lower halves are composed at
    // once, each reading only the rows of each picture that show in it. A picture that cannot
    // be read is left out, and said as for Picture.
    void ComposeFromFiles(const std::vector<Straight>& draws, double scale, SDL_Surface& onto);
    // Reads the pictures of the list not yet read at `scale`, two at a time: the first frame
    // needs many, some large.
    void ReadAhead(const std::vector<PictureId>& pictures, double scale);
    // The size of the picture at `scale`, known from its file's header without reading it.
    SDL_Point Size(PictureId picture, double scale) const;
    // Lets go of the picture at every scale: it is read again when next drawn.
    void LetGo(PictureId picture);
    // Lets go of the pictures made for any other scales.
    void KeepScales(const std::set<double>& scales);

private:
    struct Source {
        std::string fileName;  // as the scene names it: the picture at scale 1
        int keyMode;
        BitmapSize size;   // of the file, at scale 1
        PicturePart part;  // what is kept of it, at scale 1
        bool unreadable = false;
    };

    // A picture read and made ready at a scale, or why it could not be.
    struct Decoded {
        PictureHandle picture;
        std::string what, reason;
    };
    bool Known(PictureId picture) const;
    // Device rows [top, bottom) of a picture `height` device rows high at a scale.
    struct RowSpan {
        int top, bottom, height;
    };
    // Rows of a picture's file: from row `first` on, of `whole` rows.
    struct Rows {
        SurfaceHandle pixels;
        int first = 0;
        int whole = 0;
    };
    // The pixels of the file of the set chosen for the scale, premultiplied where they blend:
    // all of them, or those that `shown` rows at the scale are scaled from. No pixels when they
    // cannot be read, and `failed` says why. Touches nothing of the cache.
    Rows ReadPremultiplied(const Source& source, double scale, Decoded& failed,
                           std::optional<RowSpan> shown = std::nullopt) const;
    // Touches nothing of the cache, so that several pictures can be read at once.
    Decoded Decode(PictureId picture, double scale) const;
    // Holds a picture read, or says why it could not be and does not try it again.
    void Keep(PictureId picture, double scale, Decoded decoded);
    // The file of the set chosen for the scale, read whole or the rows `shown` need.
    Rows ReadFinestNeeded(const Source& source, double scale, std::optional<RowSpan> shown) const;
    // Many files missing for one reason (an empty installation folder) make one line.
    void Report(const std::string& what, const std::string& fileName, const std::string& reason);

    Uint32 pixelFormat_;
    // By file, key mode and part (empty for the whole).
    std::map<std::tuple<std::string, int, PicturePart>, PictureId> ids_;
    std::vector<Source> sources_;  // picture n is element n
    std::int64_t allPixels_ = 0;   // of the sources at scale 1
    PictureHandle& At(PictureId picture, double scale);
    // For each scale, the pictures read so far by their id; nullptr before one is read, after
    // it is let go of, or when it cannot be read.
    std::map<double, std::vector<PictureHandle>> scaled_;
    std::set<std::string> reportedReasons_;
};

}  // namespace glimmer
