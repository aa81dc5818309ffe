#include "scene/Form1.h"

namespace glimmer {

// interim: the scene work fills these in
void Form1::FrameTick() {}
void Form1::SwimFish(int) {}
void Form1::CrawlBottomFish(int) {}
void Form1::RiseBubbles() {}

}  // namespace glimmer
