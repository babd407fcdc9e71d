#pragma once

#include "platform/engine/Node.h"

// The first scene after launch and after every restart.
class LogoScene : public eng::ColourLayer {
public:
    bool init() override;
    void goNextScene();
};
