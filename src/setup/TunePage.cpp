/*
 * Lays out the page for the frame divider: a bar with its value box, surrounded by fixed guide
 * texts. Only the bar and the value box are kept as members, because the dialog binds them to the
 * setting later; until then the bar has no range of its own from here.
 */
#include "setup/TunePage.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "setup/Controls.h"
#include "setup/Twips.h"

namespace glimmer {

using namespace controls;

TunePage::TunePage(QWidget* page) {
    QGroupBox* tune = Frame(page, "Frame22", "Tune the Screensaver  ( If the objects are moving too fast or too slow)",
                            Twips(105, 480, 8235, 3135), Font("MS Sans Serif", 8.25, true));
    tune->setToolTip("If the fish are moving too fast no matter  what setting use this to adjust");
    Label(tune,
          "This only slows down how fast your PC reads through the code of THIS screen saver.  "
          "It will not effect ANY other part of your PC.",
          Twips(135, 330, 7725, 495));
    // BindBar gives the bar the setting's range and loaded value.
    frameDividerBar = ScrollBar(tune, "hsbTunePC", Qt::Horizontal, Twips(150, 900, 7275, 375));
    // The bar ends at 150 + 7275 = 7425, so the box at 7515 stands just to its right and ends at
    // 8130, inside the frame's width of 8235.
    frameDividerValue = ValueBox(tune, "txtTunePC", Twips(7515, 885, 615, 405), Font("MS Sans Serif", 9.75, true));
    Label(tune, "Pentium 1, 150 MHz >>>>>>>>>>>>>>>>>>>>>>Pentium 4, 2.0 GHz >>>>>>>>> Dual Processors",
          Twips(330, 1305, 7125, 285));
    Label(tune, "Guide:", Twips(930, 1680, 705, 225), ArialBold());
    Label(tune,
          "Pentium 1 , 150 MHz setting should be 0" + QString(14, ' ') +
              "Pentium 4, 1.9 GHz setting should be around 7-10",
          Twips(960, 1935, 3720, 465));
    Label(tune,
          "Knowing your CPU speed (Ex: Pentium 1.9 GHz) is not important. Simply select a setting and run the "
          "screensaver.  When you find a setting pleasing, use it.",
          Twips(975, 2520, 6900, 480), ArialBold());
    // A child of the page, not of the frame, so its place counts from the page: the frame ends at
    // 480 + 3135 = 3615 and this text starts below it at 3810.
    Label(page,
          "Not all computers are the same.  Some are old and slow, some are new and blazing fast!  This feature "
          "lets you tune the screensaver to the type of computer you have so the objects will move the way they "
          "were designed to.",
          Twips(180, 3810, 8190, 945), Font("MS Sans Serif", 12));
}

}  // namespace glimmer
