/*
 * Lays out pictures on one labelled sheet. CellsOf makes a cell for the composed scene and for
 * each picture, Arrange gives the cells their places and returns the height, and only then can the
 * sheet be created and each cell painted. Cells point at the images rather than copying them, so
 * the gallery and the scene must outlive them.
 */
#include "ContactSheet.h"

#include <algorithm>

namespace glimmer::art {
namespace {

constexpr int kSheetWidth = 1700;
constexpr int kGap = 14;
constexpr int kLabelHeight = 16;
constexpr int kChecker = 8;
constexpr int kTinyWidth = 24;  // pictures narrower than this are also shown enlarged
constexpr int kEnlargement = 8;

struct Cell {
    std::string label;
    const Surface* image;
    int zoom;
    int x = 0, y = 0;
    // At least 90, to give the label under a narrow picture some room.
    int Width() const { return std::max(WidthOf(*image) * zoom, 90); }
    int Height() const { return HeightOf(*image) * zoom + kLabelHeight; }
};

std::vector<Cell> CellsOf(const Gallery& gallery, const Surface& composedScene) {
    std::vector<Cell> cells{{"composed scene", &composedScene, 1}};
    for (const Picture& picture : gallery.Pictures()) {
        // A picture 23 wide is shown 184 wide; one of 24 keeps its size.
        const bool tiny = WidthOf(picture.image) < kTinyWidth;
        cells.push_back({picture.file + (tiny ? " (x8)" : ""), &picture.image, tiny ? kEnlargement : 1});
    }
    return cells;
}

// Rows from left to right; returns the height the sheet needs.
int Arrange(std::vector<Cell>& cells) {
    int x = kGap, y = kGap, rowHeight = 0;
    for (Cell& cell : cells) {
        // The second test keeps a picture wider than the sheet from wrapping when it is already
        // first in its row, which would only add an empty row.
        if (x + cell.Width() > kSheetWidth - kGap && x > kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        cell.x = x;
        cell.y = y;
        x += cell.Width() + kGap;
        rowHeight = std::max(rowHeight, cell.Height());
    }
    // The last row has not been closed by a wrap, so its height is added here.
    return y + rowHeight + kGap;
}

void PaintChecker(cairo_t* cr, int x, int y, int width, int height) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, width, height);
    cairo_clip(cr);
    SetColour(cr, Rgb(0xcfcfcf));
    cairo_paint(cr);
    SetColour(cr, Rgb(0x9a9a9a));
    // Odd rows start one square further in. Squares may stick out at the right and bottom, where
    // the clip cuts them off.
    for (int row = 0; row * kChecker < height; ++row)
        for (int column = row % 2; column * kChecker < width; column += 2)
            cairo_rectangle(cr, x + column * kChecker, y + row * kChecker, kChecker, kChecker);
    cairo_fill(cr);
    cairo_restore(cr);
}

void PaintCell(cairo_t* cr, const Cell& cell) {
    const int width = WidthOf(*cell.image) * cell.zoom, height = HeightOf(*cell.image) * cell.zoom;
    PaintChecker(cr, cell.x, cell.y, width, height);
    cairo_save(cr);
    cairo_translate(cr, cell.x, cell.y);
    cairo_scale(cr, cell.zoom, cell.zoom);
    cairo_set_source_surface(cr, cell.image->get(), 0, 0);
    // Nearest keeps the enlarged pixels as hard-edged blocks instead of blurring them.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);

    UseFont(cr, 11);
    SetColour(cr, Rgb(0xf0f0f0));
    cairo_move_to(cr, cell.x, cell.y + height + kLabelHeight - 4);
    cairo_show_text(cr, cell.label.c_str());
}

}  // namespace

Surface ContactSheet(const Gallery& gallery, const Surface& composedScene) {
    std::vector<Cell> cells = CellsOf(gallery, composedScene);
    const int height = Arrange(cells);
    Surface sheet = NewSurface(kSheetWidth, height, 1);
    Context cr = DrawOn(sheet);
    SetColour(cr.get(), Rgb(0x2a2d31));
    cairo_paint(cr.get());
    for (const Cell& cell : cells) PaintCell(cr.get(), cell);
    return sheet;
}

}  // namespace glimmer::art
