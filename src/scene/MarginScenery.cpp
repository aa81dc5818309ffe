/*
 * Fills the margins around the stage with picture strips, loading only as much of each as the
 * screens show. Load and DrawBehind fit the strips to the current margins, while DrawPlants only
 * draws, so DrawBehind has to run first in a frame.
 */
#include "scene/MarginScenery.h"

#include <algorithm>

#include "model/StageGeometry.h"
#include "scene/StillPicture.h"

namespace glimmer {

void MarginScenery::Load(DrawingControl& drawing, const std::string& installFolder) {
    installFolder_ = installFolder;
    LoadInView(drawing);
}

std::int32_t MarginScenery::Reach(const Piece& piece, ViewMargins margins) {
    const bool beside = piece.edge == Edge::Left || piece.edge == Edge::Right;
    return beside ? std::min(margins.across, kWidestMargin) : std::min(margins.down, kDeepestMargin);
}

void MarginScenery::LoadInView(DrawingControl& drawing) {
    const ViewMargins margins = drawing.Margins();
    for (Piece& piece : pieces_) {
        const std::int32_t reach = Reach(piece, margins);
        // Strips only grow: after margins shrink, the larger strip stays, still touching the
        // stage.
        if (reach <= piece.loaded) continue;
        // The strip of the picture next to the stage, as wide (or deep) as it shows, and where it lies.
        PicturePart part;
        Position at{};
        switch (piece.edge) {
            case Edge::Left:
                // The left picture's right end meets the stage: a reach of 100 takes its last 100
                // columns and places them at X -100.
                part = {kWidestMargin - reach, 0, reach, kStageHeight};
                at = {-reach, 0};
                break;
            case Edge::Right:
                part = {0, 0, reach, kStageHeight};
                at = {kStageWidth, 0};
                break;
            case Edge::Top:
                part = {0, kDeepestMargin - reach, kStageWidth, reach};
                at = {0, -reach};
                break;
            case Edge::Bottom:
                part = {0, 0, kStageWidth, reach};
                at = {0, kStageHeight};
                break;
        }
        // Sprite 0 means none created yet; a strip that grows reloads frame 1 of the sprite it
        // has.
        if (piece.sprite == 0) piece.sprite = drawing.CreateSprite();
        drawing.LoadSpriteFramePart(piece.sprite, 1, installFolder_ + std::string(piece.file), piece.keyMode, part);
        PlacePicture(drawing, piece.sprite, at);
        piece.loaded = reach;
    }
}

void MarginScenery::Draw(DrawingControl& drawing, bool plants) const {
    const ViewMargins margins = drawing.Margins();
    // Reach is asked again because a loaded strip's margin may since have closed to 0.
    for (const Piece& piece : pieces_)
        if (piece.plants == plants && piece.sprite != 0 && Reach(piece, margins) > 0) drawing.DrawSprite(piece.sprite);
}

void MarginScenery::DrawBehind(DrawingControl& drawing) {
    LoadInView(drawing);
    Draw(drawing, false);
}

void MarginScenery::DrawPlants(DrawingControl& drawing) const { Draw(drawing, true); }

}  // namespace glimmer
