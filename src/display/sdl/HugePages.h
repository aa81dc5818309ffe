#pragma once

namespace glimmer {

// Has SDL back its large blocks (the pictures' pixels, a few megabytes each) with huge pages
// where the system gives them on request: a picture is then made with a page fault every 2 MB
// instead of every 4 KB, which on a virtual machine took half of the time to the first frame.
// Once per process; blocks SDL took before stay valid.
void BackLargeSdlBlocksWithHugePages();

}  // namespace glimmer
