// Where the character screen's frames stand: the base frame in the screen's
// root node, the left and right frames inside the base frame. The screen
// writes them once it is built; every panel shown inside it (its tabs and
// the panels hosted beside the inventory) lays its content over them.
#pragma once

#include "platform/engine/Types.h"

struct CharacterFrames {
    // The screen's own frames on a root of the design size (1280 x 720).
    eng::Size baseSize{1160, 610}, leftSize{527, 590}, rightSize{606, 590};
    eng::Vec2 basePos{0.535f * 1280, 0.45f * 720}, leftPos{0.237f * 1160, 0.5f * 610},
        rightPos{0.728f * 1160, 0.5f * 610};
};
