#pragma once

class QLineEdit;
class QScrollBar;
class QWidget;

namespace glimmer {

// The page "Tune the Screensaver": the frame divider of the scene and the guide to it.
struct TunePage {
    explicit TunePage(QWidget* page);

    QScrollBar* frameDividerBar;
    QLineEdit* frameDividerValue;
};

}  // namespace glimmer
