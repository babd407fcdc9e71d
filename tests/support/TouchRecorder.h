// A layer put on the scene that writes down where each touch it is given
// began: what a test taps past the panels above it arrives here.
#pragma once

#include <vector>

#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Node.h"
#include "platform/engine/Touch.h"

namespace eng::test {

struct TouchRecorder {
    std::vector<eng::Vec2> began;
    eng::Layer* layer = nullptr;
    explicit TouchRecorder(eng::Node* scene, int z = 1) {
        layer = eng::create<eng::Layer>();
        scene->addChild(layer, z);
        eng::TouchListener* l = eng::TouchListener::create();
        l->onTouchBegan = [this](eng::Touch* t, eng::Event*) {
            began.push_back(t->location());
            return true;
        };
        eng::dispatcher().addListener(l, layer);
    }
    TouchRecorder(const TouchRecorder&) = delete;
    TouchRecorder& operator=(const TouchRecorder&) = delete;
};

}  // namespace eng::test
