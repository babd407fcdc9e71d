// The tutorial overlay on the controller, above every scene; it blocks touches.
#pragma once

#include "platform/engine/Node.h"

class TutorialPanel : public eng::Layer {
public:
    bool init() override;
    void Init(eng::Node* parent);
    void UpdateUi(float dt) {}
    // Starts a tutorial; the scripts come with the tutorials work.
    void SetTutorialType(int type) {}
};
