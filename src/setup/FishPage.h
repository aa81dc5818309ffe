#pragma once

#include <array>
#include <string>

class QLabel;
class QLineEdit;
class QScrollBar;
class QWidget;

namespace glimmer {

// The page "Fish": for each of the nine fish kinds a thumbnail, a speed bar and a frequency
// bar with their value boxes. Index i belongs to fish kind i + 1.
struct FishPage {
    static constexpr int kKinds = 9;

    // The thumbnails "thumb1.bmp" .. "thumb9.bmp" come from the installation folder.
    FishPage(QWidget* page, const std::string& installFolder);

    std::array<QLabel*, kKinds> pictures;
    std::array<QScrollBar*, kKinds> HSBSpeed;
    std::array<QLineEdit*, kKinds> txtSpeed;
    std::array<QScrollBar*, kKinds> hsbFreq;
    std::array<QLineEdit*, kKinds> txtFreq;
};

}  // namespace glimmer
