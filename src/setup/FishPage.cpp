/*
 * Builds the fish page from a table of places in twips: the dividing lines first, then for each
 * fish kind a thumbnail and two captioned bars with their value boxes. The constructor only
 * creates and places the controls; it sets no ranges or values. Every control has the page as its
 * parent, which deletes it, so the arrays of FishPage hold plain pointers that must not outlive
 * the page.
 */
#include "setup/FishPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollBar>

#include "model/AssetNames.h"
#include "setup/Controls.h"
#include "setup/Twips.h"

namespace glimmer {

using namespace controls;

namespace {

// Where the controls of one fish kind sit, in twips; bars and value boxes are 240 high.
struct FishControlsPlace {
    const char* thumbnailName;
    std::array<int, 4> thumbnail;                                 // left, top, width, height
    std::array<int, 3> speedBar, speedValue, waitBar, waitValue;  // left, top, width
};

// A row's position is its fish index, so swapping two rows would put each kind's controls in the
// other's place. Bar and value box have their own tops, which can differ: 870 and 885 in the first
// row are one pixel apart at 96 dots per inch.
constexpr std::array<FishControlsPlace, kFishCount> kPlaces{{
    {"Picture5", {435, 840, 660, 675}, {1185, 870, 2040}, {3285, 885, 345}, {1185, 1290, 2040}, {3285, 1290, 345}},
    {"Picture6", {435, 1905, 660, 360}, {1185, 1785, 2040}, {3285, 1785, 345}, {1185, 2235, 2040}, {3285, 2235, 345}},
    {"Picture7", {435, 2715, 660, 600}, {1185, 2760, 2040}, {3285, 2760, 345}, {1185, 3195, 2040}, {3285, 3195, 345}},
    {"Picture8", {435, 3675, 660, 540}, {1185, 3750, 2040}, {3285, 3750, 345}, {1185, 4185, 2040}, {3285, 4185, 345}},
    {"Picture9", {435, 4755, 660, 510}, {1185, 4740, 2040}, {3285, 4740, 345}, {1185, 5160, 2040}, {3285, 5175, 345}},
    {"Picture10", {4365, 900, 660, 525}, {5115, 825, 2040}, {7215, 840, 345}, {5115, 1260, 2040}, {7215, 1260, 345}},
    {"Picture11", {4350, 1755, 660, 525}, {5115, 1830, 2085}, {7275, 1830, 375}, {5115, 2250, 2085}, {7275, 2250, 375}},
    {"Picture12", {4365, 2760, 660, 675}, {5145, 2775, 2070}, {7290, 2775, 375}, {5145, 3210, 2070}, {7290, 3210, 375}},
    {"Picture18", {4350, 3570, 660, 855}, {5130, 3780, 2070}, {7275, 3780, 375}, {5130, 4200, 2070}, {7275, 4215, 375}},
}};

constexpr int kBarHeight = 240;
// The small caption just above each bar.
constexpr int kCaptionHeight = 165;

Twips Strip(const std::array<int, 3>& place) { return Twips(place[0], place[1], place[2], kBarHeight); }

// A bar with its top at 870 gets a caption from 705 to 870, ending where the bar begins.
Twips CaptionAbove(const std::array<int, 3>& bar) {
    return Twips(bar[0], bar[1] - kCaptionHeight, bar[2], kCaptionHeight);
}

QLabel* Thumbnail(QWidget* page, const char* name, const std::array<int, 4>& place, const std::string& file) {
    auto* picture = new QLabel(page);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setGeometry(Pixels(Twips(place[0], place[1], place[2], place[3]), picture));
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The bitmap's pixels are pixels at 96 dots per inch, as the layout's are.
    const QPixmap bitmap(QString::fromStdString(file));
    // At 144 dots per inch the scale is 1.5, so a bitmap 40 pixels wide is shown 60 wide. A bitmap
    // that could not be loaded is null and is passed on unscaled, which leaves the frame empty.
    const double scale = picture->logicalDpiX() / 96.0;
    picture->setPixmap(scale == 1 || bitmap.isNull()
                           ? bitmap
                           : bitmap.scaled(bitmap.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return picture;
}

QString Indexed(const char* name, int index) { return QString("%1(%2)").arg(name).arg(index); }

}  // namespace

FishPage::FishPage(QWidget* page, const std::string& installFolder) {
    Line(page, 4110, 675, 4110, 5445);
    for (const int y : {1575, 2550, 3510, 4485}) Line(page, 180, y, 8520, y);

    // Tab follows the order of creation, so each kind's speed bar comes before its wait bar.
    for (int i = 0; i < kFishCount; ++i) {
        const FishControlsPlace& place = kPlaces[i];
        // ThumbnailFile counts the kinds from 1, the arrays and control names from 0. No separator
        // is added between folder and file name.
        thumbnails[i] = Thumbnail(page, place.thumbnailName, place.thumbnail, installFolder + ThumbnailFile(i + 1));
        Label(page, "Speed: Slow >>>>> Fast", CaptionAbove(place.speedBar), ArialSmall());
        speedBars[i] = ScrollBar(page, Indexed("HSBSpeed", i), Qt::Horizontal, Strip(place.speedBar));
        speedValues[i] = ValueBox(page, Indexed("txtSpeed", i), Strip(place.speedValue), Font("Small Fonts", 6.75));
        Label(page, "Frequency: More >>>> Less", CaptionAbove(place.waitBar), ArialSmall());
        // The bar holds the wait, which grows to the right, so its caption runs from More to Less.
        waitBars[i] = ScrollBar(page, Indexed("hsbFreq", i), Qt::Horizontal, Strip(place.waitBar));
        waitValues[i] = ValueBox(page, Indexed("txtFreq", i), Strip(place.waitValue));
    }
}

}  // namespace glimmer
