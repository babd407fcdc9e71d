// A running scene without the game: the engine set up as the game's launch
// sets it (1280 x 720, show-all), for tests of the stand-in itself.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "tests/support/Headless.h"

namespace eng::test {

inline Scene* startBareScene(Headless& h) {
    Engine& e = h.engine();
    if (!e.glView()) e.setGlView(GlView::create("test"));
    e.glView()->setDesignResolution(1280, 720, ResolutionPolicy::ShowAll);
    e.setFrameInterval(1.0 / 60);
    Scene* s = create<Scene>();
    e.runScene(s);
    e.startFrames();
    return s;
}

}  // namespace eng::test
