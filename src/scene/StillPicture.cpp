/*
 * Loads pictures as one-frame sprites and places them, both for StillPicture and for overlays that
 * keep the sprite themselves.
 */
#include "scene/StillPicture.h"

namespace glimmer {

Sprite LoadPicture(DrawingControl& drawing, const std::string& installFolder, std::string_view file, int keyMode) {
    const Sprite sprite = drawing.CreateSprite();
    drawing.LoadSpriteFrame(sprite, 1, installFolder + std::string(file), keyMode);
    return sprite;
}

void PlacePicture(DrawingControl& drawing, Sprite sprite, Position at) {
    drawing.SetSpriteY(sprite, at.y);
    drawing.SetSpriteX(sprite, at.x);
}

// Has to run before Draw, which uses sprite_; a second call would create another sprite.
void StillPicture::Load(DrawingControl& drawing, const std::string& installFolder) {
    sprite_ = LoadPicture(drawing, installFolder, file_, keyMode_);
    PlacePicture(drawing, sprite_, at_);
}

}  // namespace glimmer
