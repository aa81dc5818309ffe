/*
 * Lays the composed scene and the gallery's pictures out on one sheet, each over a checkerboard
 * that shows its transparency, with its label underneath. cellsOf collects the cells, arrange
 * gives them their places and returns the height, and only then can the sheet be created and
 * painted.
 */
#include "contact_sheet.hpp"

#include <algorithm>

namespace glimmer::art {
namespace {

constexpr int sheetWidth = 1700;
constexpr int gap = 14;
constexpr int labelHeight = 16;
constexpr int checker = 8;
constexpr int tinyWidth = 24;  // pictures narrower than this are also shown enlarged
constexpr int enlargement = 8;

struct Cell {
    std::string label;
    // Borrowed: the gallery and the scene must outlive the cells.
    const Surface* image;
    int zoom;
    int x = 0, y = 0;
    // At least 90 wide, to give the label some room under a narrow picture.
    int width() const { return std::max(widthOf(*image) * zoom, 90); }
    int height() const { return heightOf(*image) * zoom + labelHeight; }
};

std::vector<Cell> cellsOf(const Gallery& gallery, const Surface& composedScene)
{
    std::vector<Cell> cells{{"composed scene", &composedScene, 1}};
    for (const Picture& picture : gallery.pictures()) {
        const bool tiny = widthOf(picture.image) < tinyWidth;
        cells.push_back({picture.file + (tiny ? " (x8)" : ""), &picture.image, tiny ? enlargement : 1});
    }
    return cells;
}

// Rows from left to right; returns the height the sheet needs.
int arrange(std::vector<Cell>& cells)
{
    int x = gap, y = gap, rowHeight = 0;
    for (Cell& cell : cells) {
        // Wraps when the cell would pass 1686: after three cells of 500 x is 1556, so one of 200
        // starts a new row. The second test keeps a cell too wide for the sheet from leaving an
        // empty row before it.
        if (x + cell.width() > sheetWidth - gap && x > gap) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        cell.x = x;
        cell.y = y;
        x += cell.width() + gap;
        rowHeight = std::max(rowHeight, cell.height());
    }
    // The last row has not been added to y yet.
    return y + rowHeight + gap;
}

void paintChecker(cairo_t* cr, int x, int y, int width, int height)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, width, height);
    // Trims the squares that overhang the right and bottom edges when the size is no multiple of
    // 8.
    cairo_clip(cr);
    setColour(cr, rgb(0xcfcfcf));
    cairo_paint(cr);
    setColour(cr, rgb(0x9a9a9a));
    // Odd rows start one column later, which staggers the squares.
    for (int row = 0; row * checker < height; ++row)
        for (int column = row % 2; column * checker < width; column += 2)
            cairo_rectangle(cr, x + column * checker, y + row * checker, checker, checker);
    cairo_fill(cr);
    cairo_restore(cr);
}

void paintCell(cairo_t* cr, const Cell& cell)
{
    // Measures the picture and not the cell, so a narrow picture's checkerboard stops at its own
    // edge.
    const int width = widthOf(*cell.image) * cell.zoom, height = heightOf(*cell.image) * cell.zoom;
    paintChecker(cr, cell.x, cell.y, width, height);
    cairo_save(cr);
    // Move first, then scale; the other way round the zoom would multiply the cell's position too.
    cairo_translate(cr, cell.x, cell.y);
    cairo_scale(cr, cell.zoom, cell.zoom);
    cairo_set_source_surface(cr, cell.image->get(), 0, 0);
    // Keeps the enlarged pixels as sharp blocks.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);

    // Outside the save and restore, so labels are not enlarged with the picture.
    useFont(cr, 11);
    setColour(cr, rgb(0xf0f0f0));
    cairo_move_to(cr, cell.x, cell.y + height + labelHeight - 4);
    cairo_show_text(cr, cell.label.c_str());
}

}  // namespace

Surface contactSheet(const Gallery& gallery, const Surface& composedScene)
{
    std::vector<Cell> cells = cellsOf(gallery, composedScene);
    const int height = arrange(cells);
    Surface sheet = newSurface(sheetWidth, height);
    Context cr = drawOn(sheet);
    setColour(cr.get(), rgb(0x2a2d31));
    cairo_paint(cr.get());
    for (const Cell& cell : cells) paintCell(cr.get(), cell);
    return sheet;
}

}  // namespace glimmer::art
