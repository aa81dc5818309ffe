#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/AssetNames.h"
#include "scene/DrawingControl.h"

namespace glimmer {

// The scenery beyond the stage on screens of other shapes than 4:3: to either side the water,
// the sea floor and its rocks go on, with plants standing in front of the fish; above more
// water, below more sand. Only the sides the screens show are loaded, and of each picture only
// the strip beside the stage that shows: a 4:3 screen loads none of it.
class MarginScenery {
public:
    // At load: the pictures of the sides in view.
    void Load(DrawingControl& drawing, const std::string& installFolder);
    // In the water's layer: the scenery around the stage, loading first what screens that came
    // or changed their size show more of.
    void DrawBehind(DrawingControl& drawing);
    // In the plants' layer: the plants beside the stage.
    void DrawPlants(DrawingControl& drawing) const;

private:
    enum class Edge { Left, Right, Top, Bottom };
    struct Piece {
        std::string_view file;
        int keyMode;
        Edge edge;
        bool plants;              // drawn in the plants' layer, in front of most fish
        Sprite sprite = 0;        // 0 until loaded
        std::int32_t loaded = 0;  // how far beyond the stage the part loaded reaches
    };
    // How far beyond the stage the screens show the piece's side.
    static std::int32_t Reach(const Piece& piece, ViewMargins margins);
    void LoadInView(DrawingControl& drawing);
    void Draw(DrawingControl& drawing, bool plants) const;

    std::string installFolder_;
    std::array<Piece, 6> pieces_{{
        {kLeftMarginPicture, KeyModeOpaque, Edge::Left, false},
        {kRightMarginPicture, KeyModeOpaque, Edge::Right, false},
        {kTopMarginPicture, KeyModeOpaque, Edge::Top, false},
        {kBottomMarginPicture, KeyModeOpaque, Edge::Bottom, false},
        {kLeftMarginPlantsPicture, KeyModeTransparent, Edge::Left, true},
        {kRightMarginPlantsPicture, KeyModeTransparent, Edge::Right, true},
    }};
};

}  // namespace glimmer
