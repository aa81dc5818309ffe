#pragma once

#include <array>
#include <string>

#include "model/FishTable.h"

class QLabel;
class QLineEdit;
class QScrollBar;
class QWidget;

namespace glimmer {

// The page "Fish": for each fish kind a thumbnail, a speed bar and a bar of the seconds it
// stays away (shown as its frequency), with their value boxes. Index i belongs to fish kind i + 1.
struct FishPage {
    // The thumbnails (ThumbnailFile) come from the installation folder.
    FishPage(QWidget* page, const std::string& installFolder);

    std::array<QLabel*, kFishCount> thumbnails;
    std::array<QScrollBar*, kFishCount> speedBars;
    std::array<QLineEdit*, kFishCount> speedValues;
    std::array<QScrollBar*, kFishCount> waitBars;
    std::array<QLineEdit*, kFishCount> waitValues;
};

}  // namespace glimmer
