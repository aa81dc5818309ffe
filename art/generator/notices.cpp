/*
 * Paints two help notices with cairo, one on tuning the speed and one on what the settings offer.
 * Both painters first have the shared card drawn, keep the context it returns, and then place
 * miniature drawings and lines of text at fixed pixel positions, so moving one item means moving
 * its neighbours by hand. The helpers work together only through the cairo context: the font,
 * colour and line width that one leaves behind are still current when the next begins.
 */
#include "notices.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace glimmer::art {
namespace {

constexpr double pi = std::numbers::pi;
constexpr Colour ink = rgb(0x17324d), softInk = rgb(0x3f5a74), accent = rgb(0xe0782a);
constexpr Colour dialogBlue = rgb(0x0000c0), dialogFace = rgb(0xece9e2), navy = rgb(0x000080);

// The point (x, y) is the left end of the baseline, not a top corner, so the letters rise above y.
void text(cairo_t* cr, double x, double y, const std::string& words, double size, Colour colour, bool bold = false)
{
    useFont(cr, size, bold);
    setColour(cr, colour);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, words.c_str());
}

void centredText(cairo_t* cr, double y, const std::string& words, double size, Colour colour, bool bold = false)
{
    // The font has to be set before measuring, since cairo measures with the current one. A line
    // whose advance is 100 pixels less than noticeWidth starts at x = 50. A line wider than the
    // notice gets a negative start and is cut at both sides.
    useFont(cr, size, bold);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, words.c_str(), &extents);
    text(cr, (noticeWidth - extents.x_advance) / 2, y, words, size, colour, bold);
}

// A light card on a deep-water frame, with a title band.
Context panel(Surface& picture, const std::string& title, const std::string& subtitle)
{
    // Returned at the end so that the caller can go on drawing over the card. The caller has to
    // hold on to it for as long as it uses the pointer taken from it.
    Context context = drawOn(picture);
    cairo_t* cr = context.get();
    Pattern water(cairo_pattern_create_linear(0, 0, 0, noticeHeight));
    addStop(water.get(), 0, rgb(0x1f6f9a));
    addStop(water.get(), 1, rgb(0x0e3656));
    cairo_set_source(cr, water.get());
    cairo_paint(cr);
    traceRoundedRectangle(cr, 10, 10, noticeWidth - 20, noticeHeight - 20, 14);
    Pattern card(cairo_pattern_create_linear(0, 10, 0, noticeHeight - 10));
    addStop(card.get(), 0, rgb(0xfbfdff));
    addStop(card.get(), 1, rgb(0xe3eef6));
    cairo_set_source(cr, card.get());
    cairo_fill(cr);
    centredText(cr, 50, title, 25, ink, true);
    centredText(cr, 76, subtitle, 15, softInk);
    return context;
}

// A window of the settings dialog in miniature: blue frame, the three tabs, a page.
void dialogWindow(cairo_t* cr, double x, double y, double width, double height, int activeTab)
{
    // The shadow is the window's own shape moved 4 right and 5 down. It is painted first, so only
    // the strips at the right and bottom stay visible.
    traceRoundedRectangle(cr, x + 4, y + 5, width, height, 4);
    setColour(cr, rgb(0x000000, 0.18));
    cairo_fill(cr);
    cairo_rectangle(cr, x, y, width, height);
    setColour(cr, dialogBlue);
    cairo_fill(cr);
    text(cr, x + 8, y + 15, "Glimmerdeep Control Box", 11, rgb(0xffffff), true);
    // Leaves 22 pixels of blue above for the title and 4 on the other three sides; the 26 taken
    // off the height is 22 + 4.
    cairo_rectangle(cr, x + 4, y + 22, width - 8, height - 26);
    setColour(cr, dialogFace);
    cairo_fill(cr);
    const char* tabs[] = {"Settings", "Tune the Screensaver", "Fish"};
    double tabX = x + 8;
    for (int tab = 0; tab < 3; ++tab) {
        // Set before measuring, because the title has left size 11 current. It must match the size
        // and weight used for the label below, or the label would no longer fit its tab.
        useFont(cr, 10, true);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, tabs[tab], &extents);
        // The 14 is 7 pixels of padding on each side of the label, which is why the label starts
        // at tabX + 7.
        const double tabWidth = extents.x_advance + 14;
        cairo_rectangle(cr, tabX, y + 26, tabWidth, 18);
        setColour(cr, tab == activeTab ? rgb(0xfff4c8) : rgb(0xd6d2c8));
        cairo_fill_preserve(cr);
        setColour(cr, rgb(0x8a867c));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        text(cr, tabX + 7, y + 39, tabs[tab], 10, tab == activeTab ? navy : rgb(0x3a3a3a), true);
        tabX += tabWidth + 2;
    }
}

// Draws a horizontal arrow with its tip at toX, pointing left when toX is smaller or equal. The
// shaft stops 8 pixels before the tip and the head begins 12 before it, so they overlap by 4 and
// show no gap. From 230 to 120, the shaft ends at 128 and the head spans 132 to 120.
void arrow(cairo_t* cr, double fromX, double toX, double y, Colour colour)
{
    const double direction = toX > fromX ? 1 : -1;
    cairo_move_to(cr, fromX, y);
    cairo_line_to(cr, toX - direction * 8, y);
    cairo_set_line_width(cr, 4);
    setColour(cr, colour);
    cairo_stroke(cr);
    cairo_move_to(cr, toX, y);
    cairo_line_to(cr, toX - direction * 12, y - 8);
    cairo_line_to(cr, toX - direction * 12, y + 8);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// The horizontal bar with its thumb, as the dialog shows it.
void scrollBar(cairo_t* cr, double x, double y, double width, double thumbAt)
{
    cairo_rectangle(cr, x, y, width, 16);
    setColour(cr, rgb(0xf4f2ec));
    cairo_fill_preserve(cr);
    setColour(cr, rgb(0x8a867c));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (const double end : {x, x + width - 16}) {
        cairo_rectangle(cr, end, y, 16, 16);
        setColour(cr, rgb(0xd6d2c8));
        cairo_fill_preserve(cr);
        setColour(cr, rgb(0x8a867c));
        cairo_stroke(cr);
    }
    // thumbAt runs from 0 at the left button to 1 at the right one and is not clamped. The 52 is
    // two 16-pixel buttons plus the 20-pixel thumb. With x = 66, width = 330 and thumbAt = 0.15,
    // the thumb starts at 66 + 16 + 41.7 = 123.7.
    const double thumb = x + 16 + thumbAt * (width - 52);
    traceRoundedRectangle(cr, thumb, y + 1, 20, 14, 2);
    setColour(cr, accent);
    cairo_fill(cr);
}

void speakerIcon(cairo_t* cr, double x, double y)
{
    cairo_move_to(cr, x, y + 8);
    cairo_line_to(cr, x + 7, y + 8);
    cairo_line_to(cr, x + 15, y + 2);
    cairo_line_to(cr, x + 15, y + 22);
    cairo_line_to(cr, x + 7, y + 16);
    cairo_line_to(cr, x, y + 16);
    cairo_close_path(cr);
    setColour(cr, softInk);
    cairo_fill(cr);
    for (const double r : {6.0, 11.0}) {
        cairo_arc(cr, x + 16, y + 12, r, -0.8, 0.8);
        // Without a new sub-path, cairo would join the end of the first sound wave to the start of
        // the second with a straight line.
        cairo_new_sub_path(cr);
    }
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void bubblesIcon(cairo_t* cr, double x, double y)
{
    const double circles[][3] = {{x + 6, y + 18, 5}, {x + 16, y + 9, 4}, {x + 10, y + 2, 2.5}, {x + 20, y + 20, 3}};
    for (const auto& c : circles) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, c[0], c[1], c[2], 0, 2 * pi);
    }
    // All four circles are in one path by now, so a single call fills and outlines them together.
    fillAndOutline(cr, rgb(0x8fd0f0), rgb(0x2f7ab0), 1.5);
}

void calendarIcon(cairo_t* cr, double x, double y)
{
    traceRoundedRectangle(cr, x + 1, y, 22, 24, 3);
    fillAndOutline(cr, rgb(0xfffdf6), softInk, 1.5);
    // Painted after the card's outline, so the square corners of this red band cover the card's
    // rounded ones at the top.
    cairo_rectangle(cr, x + 1, y, 22, 7);
    setColour(cr, rgb(0xd04040));
    cairo_fill(cr);
    text(cr, x + 6, y + 21, "12", 10, rgb(0xd04040), true);
}

void messageIcon(cairo_t* cr, double x, double y)
{
    traceRoundedRectangle(cr, x, y + 2, 26, 17, 4);
    fillAndOutline(cr, rgb(0xfff2a0), softInk, 1.5);
    // The tail starts and ends on the bubble's lower edge, y + 2 + 17 = y + 19, and is left open
    // there. It is stroked with the line width and colour current after the call above.
    cairo_move_to(cr, x + 6, y + 19);
    cairo_line_to(cr, x + 4, y + 25);
    cairo_line_to(cr, x + 12, y + 19);
    cairo_stroke(cr);
    text(cr, x + 5, y + 15, "Hi!", 10, ink, true);
}

void mouseIcon(cairo_t* cr, double x, double y)
{
    traceRoundedRectangle(cr, x + 5, y + 2, 15, 22, 7);
    fillAndOutline(cr, rgb(0xf4f4f4), softInk, 1.5);
    cairo_move_to(cr, x + 12.5, y + 3);
    cairo_line_to(cr, x + 12.5, y + 10);
    cairo_stroke(cr);
}

// Pairs an icon painter with its label. The painters share one signature, taking the top left
// corner of the icon, so the loop over the offers can call them alike.
struct Offer {
    void (*icon)(cairo_t*, double, double);
    const char* line;
};

}  // namespace

Surface paintTuneNotice()
{
    Surface picture = newSurface(noticeWidth, noticeHeight);
    Context context = panel(picture, "Fish too fast or too slow?", "Tune the screen saver to suit your computer");
    cairo_t* cr = context.get();

    // Tab 1 is the middle one, counted from 0, and is the page that the text below tells the
    // reader to choose.
    dialogWindow(cr, 40, 100, 420, 190, 1);
    traceRoundedRectangle(cr, 52, 158, 396, 118, 4);
    setColour(cr, navy);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    text(cr, 60, 154, "Tune the Screensaver  ( If the objects are moving too fast or too slow)", 10, navy, true);
    scrollBar(cr, 66, 190, 330, 0.15);
    traceRoundedRectangle(cr, 406, 186, 32, 24, 2);
    setColour(cr, rgb(0xffffff));
    cairo_fill_preserve(cr);
    setColour(cr, rgb(0x8a867c));
    cairo_stroke(cr);
    text(cr, 415, 203, "6", 14, ink, true);

    // The directions must agree with the advice at the bottom: left is faster, right is slower.
    arrow(cr, 230, 120, 232, rgb(0x2f9a5a));
    arrow(cr, 250, 360, 232, accent);
    text(cr, 74, 262, "faster", 14, rgb(0x2f9a5a), true);
    text(cr, 362, 262, "slower", 14, accent, true);

    centredText(cr, 318, "Open the settings and choose the page", 15, ink);
    centredText(cr, 340, "\u201cTune the Screensaver\u201d.", 15, ink, true);
    centredText(cr, 368, "Move the bar to the right if the fish rush by,", 14, softInk);
    centredText(cr, 388, "to the left if they crawl. Then watch them again.", 14, softInk);
    return picture;
}

// The fish picture must have a width above zero, because its height on the notice is found by
// dividing by that width.
Surface paintSettingsNotice(const Surface& fish, const Surface& aquarium)
{
    Surface picture = newSurface(noticeWidth, noticeHeight);
    Context context = panel(picture, "Make the aquarium your own", "Everything can be set in the screen saver's settings");
    cairo_t* cr = context.get();

    // A monitor showing the aquarium.
    traceRoundedRectangle(cr, 30, 104, 176, 134, 8);
    setColour(cr, rgb(0x2a2f36));
    cairo_fill(cr);
    paintPictureInto(cr, aquarium, 42, 116, 152, 110);
    // Stand and foot share one path and one fill. Both are centred on x = 118, the middle of the
    // monitor: 30 + 176 / 2.
    cairo_rectangle(cr, 104, 238, 28, 18);
    cairo_rectangle(cr, 80, 256, 76, 6);
    setColour(cr, rgb(0x2a2f36));
    cairo_fill(cr);

    text(cr, 226, 124, "Open them from your desktop's", 14, ink);
    text(cr, 226, 143, "screen saver settings: choose", 14, ink);
    text(cr, 226, 162, "Glimmerdeep, then Settings.", 14, ink, true);
    text(cr, 226, 190, "Or start it with:", 14, softInk);
    traceRoundedRectangle(cr, 226, 198, 120, 24, 4);
    setColour(cr, rgb(0x1d2b38));
    cairo_fill(cr);
    text(cr, 234, 215, "Pelmora1 /c", 14, rgb(0x9fe8a8), true);

    const Offer offers[] = {{speakerIcon, "Sound and its volume"}, {bubblesIcon, "Bubbles on or off"},
                            {calendarIcon, "Calendar and clock"},   {messageIcon, "Your own message"},
                            {mouseIcon, "Mouse sensitivity"}};
    for (int i = 0; i < 5; ++i) {
        // Even entries go left, odd ones right, and the integer division moves down a row after
        // every two. Entry 4 lands at x = 40, y = 278 + 2 * 38 = 354, which leaves the right half
        // of the third row free for the fish.
        const double x = i % 2 == 0 ? 40 : 262, y = 278 + (i / 2) * 38;
        offers[i].icon(cr, x, y);
        text(cr, x + 36, y + 18, offers[i].line, 14, ink);
    }
    // Scaled to 30 pixels wide with its proportions kept: a picture of 40 by 20 becomes 30 by 15.
    paintPictureInto(cr, fish, 262, 356, 30, 30.0 * heightOf(fish) / widthOf(fish));
    text(cr, 298, 368, "Each fish's speed", 14, ink);
    text(cr, 298, 386, "and how often it comes", 14, ink);
    return picture;
}

}  // namespace glimmer::art
