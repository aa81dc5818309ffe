/*
 * Draws two notice pictures that explain the settings. Each starts with Panel, which paints the
 * frame, card and headings and returns the context, and then adds miniature dialog parts, icons
 * and text at fixed pixel positions. Later shapes cover earlier ones, so the order of the calls
 * matters. The helpers share one cairo context and leave their font, colour and line width set, so
 * a drawing step must set what it needs or rely on the step before it.
 */
#include "Notices.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace glimmer::art {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Colour kInk = Rgb(0x17324d), kSoftInk = Rgb(0x3f5a74), kAccent = Rgb(0xe0782a);
constexpr Colour kDialogBlue = Rgb(0x0000c0), kDialogFace = Rgb(0xece9e2), kNavy = Rgb(0x000080);

// The point x, y is the left end of the baseline, not the top corner, so letters rise above y.
void Text(cairo_t* cr, double x, double y, const std::string& words, double size, Colour colour, bool bold = false) {
    UseFont(cr, size, bold);
    SetColour(cr, colour);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, words.c_str());
}

void CentredText(cairo_t* cr, double y, const std::string& words, double size, Colour colour, bool bold = false) {
    // The font must be chosen before measuring, because the extents depend on it. Text then sets
    // the same font again for drawing.
    UseFont(cr, size, bold);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, words.c_str(), &extents);
    // Centres by the advance, the distance the pen moves, and not by the inked width. Words wider
    // than the notice would start left of its edge.
    Text(cr, (kNoticeWidth - extents.x_advance) / 2, y, words, size, colour, bold);
}

// A light card on a deep-water frame, with a title band.
Context Panel(Surface& picture, const std::string& title, const std::string& subtitle) {
    Context context = DrawOn(picture);
    cairo_t* cr = context.get();
    Pattern water(cairo_pattern_create_linear(0, 0, 0, kNoticeHeight));
    AddStop(water.get(), 0, Rgb(0x1f6f9a));
    AddStop(water.get(), 1, Rgb(0x0e3656));
    cairo_set_source(cr, water.get());
    cairo_paint(cr);
    TraceRoundedRectangle(cr, 10, 10, kNoticeWidth - 20, kNoticeHeight - 20, 14);
    Pattern card(cairo_pattern_create_linear(0, 10, 0, kNoticeHeight - 10));
    AddStop(card.get(), 0, Rgb(0xfbfdff));
    AddStop(card.get(), 1, Rgb(0xe3eef6));
    cairo_set_source(cr, card.get());
    cairo_fill(cr);
    CentredText(cr, 50, title, 25, kInk, true);
    CentredText(cr, 76, subtitle, 15, kSoftInk);
    // The context goes back to the caller, who draws the notice's contents over the card with it.
    return context;
}

// A window of the settings dialog in miniature: blue frame, the three tabs, a page.
void DialogWindow(cairo_t* cr, double x, double y, double width, double height, int activeTab) {
    // The shadow comes first, shifted by 4 and 5, and the window then covers all but its right and
    // lower edges.
    TraceRoundedRectangle(cr, x + 4, y + 5, width, height, 4);
    SetColour(cr, Rgb(0x000000, 0.18));
    cairo_fill(cr);
    cairo_rectangle(cr, x, y, width, height);
    SetColour(cr, kDialogBlue);
    cairo_fill(cr);
    Text(cr, x + 8, y + 15, "Glimmerdeep Control Box", 11, Rgb(0xffffff), true);
    // Leaves 4 pixels of blue at the sides and below, and 22 above for the title: a height of 190
    // gives a face from 22 to 186.
    cairo_rectangle(cr, x + 4, y + 22, width - 8, height - 26);
    SetColour(cr, kDialogFace);
    cairo_fill(cr);
    const char* tabs[] = {"Settings", "Tune the Screensaver", "Fish"};
    double tabX = x + 8;
    // Tabs are as wide as their words plus 7 pixels on either side, with a gap of 2 between them.
    // An activeTab outside 0 to 2 highlights none.
    for (int tab = 0; tab < 3; ++tab) {
        UseFont(cr, 10, true);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, tabs[tab], &extents);
        const double tabWidth = extents.x_advance + 14;
        cairo_rectangle(cr, tabX, y + 26, tabWidth, 18);
        SetColour(cr, tab == activeTab ? Rgb(0xfff4c8) : Rgb(0xd6d2c8));
        cairo_fill_preserve(cr);
        SetColour(cr, Rgb(0x8a867c));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        Text(cr, tabX + 7, y + 39, tabs[tab], 10, tab == activeTab ? kNavy : Rgb(0x3a3a3a), true);
        tabX += tabWidth + 2;
    }
}

void Arrow(cairo_t* cr, double fromX, double toX, double y, Colour colour) {
    // The sign lets one set of offsets serve both directions. From 230 to 120 it is -1: the shaft
    // ends at 128 and the head reaches from 132 to its tip at 120, so the two overlap by 4 and no
    // gap shows.
    const double direction = toX > fromX ? 1 : -1;
    cairo_move_to(cr, fromX, y);
    cairo_line_to(cr, toX - direction * 8, y);
    cairo_set_line_width(cr, 4);
    SetColour(cr, colour);
    cairo_stroke(cr);
    cairo_move_to(cr, toX, y);
    cairo_line_to(cr, toX - direction * 12, y - 8);
    cairo_line_to(cr, toX - direction * 12, y + 8);
    cairo_close_path(cr);
    // The head is filled with the colour set for the shaft.
    cairo_fill(cr);
}

// The horizontal bar with its thumb, as the dialog shows it.
void ScrollBar(cairo_t* cr, double x, double y, double width, double thumbAt) {
    cairo_rectangle(cr, x, y, width, 16);
    SetColour(cr, Rgb(0xf4f2ec));
    cairo_fill_preserve(cr);
    SetColour(cr, Rgb(0x8a867c));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (const double end : {x, x + width - 16}) {
        cairo_rectangle(cr, end, y, 16, 16);
        SetColour(cr, Rgb(0xd6d2c8));
        cairo_fill_preserve(cr);
        SetColour(cr, Rgb(0x8a867c));
        cairo_stroke(cr);
    }
    // The thumb's travel is the width less two end buttons of 16 and the thumb's own 20, 52 in
    // all. With x = 66, width 330 and thumbAt 0.15 it stands at 66 + 16 + 41.7 = 123.7. A thumbAt
    // from 0 to 1 keeps it between the buttons.
    const double thumb = x + 16 + thumbAt * (width - 52);
    TraceRoundedRectangle(cr, thumb, y + 1, 20, 14, 2);
    SetColour(cr, kAccent);
    cairo_fill(cr);
}

void SpeakerIcon(cairo_t* cr, double x, double y) {
    cairo_move_to(cr, x, y + 8);
    cairo_line_to(cr, x + 7, y + 8);
    cairo_line_to(cr, x + 15, y + 2);
    cairo_line_to(cr, x + 15, y + 22);
    cairo_line_to(cr, x + 7, y + 16);
    cairo_line_to(cr, x, y + 16);
    cairo_close_path(cr);
    SetColour(cr, kSoftInk);
    cairo_fill(cr);
    for (const double r : {6.0, 11.0}) {
        cairo_arc(cr, x + 16, y + 12, r, -0.8, 0.8);
        // Ends the arc's sub-path, so that the second sound wave isn't joined to the first by a
        // line.
        cairo_new_sub_path(cr);
    }
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void BubblesIcon(cairo_t* cr, double x, double y) {
    const double circles[][3] = {{x + 6, y + 18, 5}, {x + 16, y + 9, 4}, {x + 10, y + 2, 2.5}, {x + 20, y + 20, 3}};
    for (const auto& c : circles) {
        // Starts each circle afresh, so that no line links the bubbles when all of them are filled
        // and outlined together.
        cairo_new_sub_path(cr);
        cairo_arc(cr, c[0], c[1], c[2], 0, 2 * kPi);
    }
    FillAndOutline(cr, Rgb(0x8fd0f0), Rgb(0x2f7ab0), 1.5);
}

void CalendarIcon(cairo_t* cr, double x, double y) {
    TraceRoundedRectangle(cr, x + 1, y, 22, 24, 3);
    FillAndOutline(cr, Rgb(0xfffdf6), kSoftInk, 1.5);
    cairo_rectangle(cr, x + 1, y, 22, 7);
    SetColour(cr, Rgb(0xd04040));
    cairo_fill(cr);
    Text(cr, x + 6, y + 21, "12", 10, Rgb(0xd04040), true);
}

void MessageIcon(cairo_t* cr, double x, double y) {
    TraceRoundedRectangle(cr, x, y + 2, 26, 17, 4);
    FillAndOutline(cr, Rgb(0xfff2a0), kSoftInk, 1.5);
    cairo_move_to(cr, x + 6, y + 19);
    cairo_line_to(cr, x + 4, y + 25);
    cairo_line_to(cr, x + 12, y + 19);
    // The speech bubble's tail sets no colour or width of its own; it takes what the context holds
    // after FillAndOutline. The path stays open at the top, where it meets the bubble.
    cairo_stroke(cr);
    Text(cr, x + 5, y + 15, "Hi!", 10, kInk, true);
}

void MouseIcon(cairo_t* cr, double x, double y) {
    TraceRoundedRectangle(cr, x + 5, y + 2, 15, 22, 7);
    FillAndOutline(cr, Rgb(0xf4f4f4), kSoftInk, 1.5);
    cairo_move_to(cr, x + 12.5, y + 3);
    cairo_line_to(cr, x + 12.5, y + 10);
    cairo_stroke(cr);
}

// One entry in the list of settings. The icon is a plain function that draws at the given left and
// top position, so any of the icon painters above fits.
struct Offer {
    void (*icon)(cairo_t*, double, double);
    const char* line;
};

}  // namespace

Surface PaintTuneNotice(int deviceScale) {
    Surface picture = NewSurface(kNoticeWidth, kNoticeHeight, deviceScale);
    Context context = Panel(picture, "Fish too fast or too slow?", "Tune the screen saver to suit your computer");
    cairo_t* cr = context.get();

    // Tab 1, counted from 0, is the tuning page that this notice is about.
    DialogWindow(cr, 40, 100, 420, 190, 1);
    TraceRoundedRectangle(cr, 52, 158, 396, 118, 4);
    SetColour(cr, kNavy);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Text(cr, 60, 154, "Tune the Screensaver  ( If the objects are moving too fast or too slow)", 10, kNavy, true);
    // The thumb's place and the 6 beside the bar are fixed artwork, not read from any setting.
    ScrollBar(cr, 66, 190, 330, 0.15);
    TraceRoundedRectangle(cr, 406, 186, 32, 24, 2);
    SetColour(cr, Rgb(0xffffff));
    cairo_fill_preserve(cr);
    SetColour(cr, Rgb(0x8a867c));
    cairo_stroke(cr);
    Text(cr, 415, 203, "6", 14, kInk, true);

    // The arrows must agree with the advice at the bottom: left is faster and right is slower.
    // Their colours match the words below them.
    Arrow(cr, 230, 120, 232, Rgb(0x2f9a5a));
    Arrow(cr, 250, 360, 232, kAccent);
    Text(cr, 74, 262, "faster", 14, Rgb(0x2f9a5a), true);
    Text(cr, 362, 262, "slower", 14, kAccent, true);

    CentredText(cr, 318, "Open the settings and choose the page", 15, kInk);
    CentredText(cr, 340, "\u201cTune the Screensaver\u201d.", 15, kInk, true);
    CentredText(cr, 368, "Move the bar to the right if the fish rush by,", 14, kSoftInk);
    CentredText(cr, 388, "to the left if they crawl. Then watch them again.", 14, kSoftInk);
    return picture;
}

Surface PaintSettingsNotice(const Surface& fish, const Surface& aquarium, int deviceScale) {
    Surface picture = NewSurface(kNoticeWidth, kNoticeHeight, deviceScale);
    Context context =
        Panel(picture, "Make the aquarium your own", "Everything can be set in the screen saver's settings");
    cairo_t* cr = context.get();

    // A monitor showing the aquarium.
    TraceRoundedRectangle(cr, 30, 104, 176, 134, 8);
    SetColour(cr, Rgb(0x2a2f36));
    cairo_fill(cr);
    // Leaves a dark border of 12 pixels on all sides of the screen: 176 - 24 = 152 and 134 - 24 =
    // 110.
    PaintPictureInto(cr, aquarium, 42, 116, 152, 110);
    // Neck and foot are both centred under the monitor, at x = 118, and filled as one path.
    cairo_rectangle(cr, 104, 238, 28, 18);
    cairo_rectangle(cr, 80, 256, 76, 6);
    SetColour(cr, Rgb(0x2a2f36));
    cairo_fill(cr);

    Text(cr, 226, 124, "Open them from your desktop's", 14, kInk);
    Text(cr, 226, 143, "screen saver settings: choose", 14, kInk);
    Text(cr, 226, 162, "Glimmerdeep, then Settings.", 14, kInk, true);
    Text(cr, 226, 190, "Or start it with:", 14, kSoftInk);
    TraceRoundedRectangle(cr, 226, 198, 120, 24, 4);
    SetColour(cr, Rgb(0x1d2b38));
    cairo_fill(cr);
    Text(cr, 234, 215, "Pelmora1 /c", 14, Rgb(0x9fe8a8), true);

    const Offer offers[] = {{SpeakerIcon, "Sound and its volume"},
                            {BubblesIcon, "Bubbles on or off"},
                            {CalendarIcon, "Calendar and clock"},
                            {MessageIcon, "Your own message"},
                            {MouseIcon, "Mouse sensitivity"}};
    // The count must match the entries in offers.
    for (int i = 0; i < 5; ++i) {
        // Fills two columns row by row, using whole-number division for the row: entry 3 lands at
        // 262, 316 and entry 4 at 40, 354. That leaves the right half of the third row free for
        // the fish.
        const double x = i % 2 == 0 ? 40 : 262, y = 278 + (i / 2) * 38;
        offers[i].icon(cr, x, y);
        Text(cr, x + 36, y + 18, offers[i].line, 14, kInk);
    }
    // The height follows from the fish's proportions at a width of 30: a picture of 104 by 80
    // becomes about 23 high. Starting with 30.0 keeps the fraction, and the fish picture must not
    // have a width of zero.
    PaintPictureInto(cr, fish, 262, 356, 30, 30.0 * HeightOf(fish) / WidthOf(fish));
    Text(cr, 298, 368, "Each fish's speed", 14, kInk);
    Text(cr, 298, 386, "and how often it comes", 14, kInk);
    return picture;
}

}  // namespace glimmer::art
