// An on-screen back button in the upper left corner: a tap does what the
// device's back key does in the world scene. It is visible from Init on and
// sits in no slot of the manager. Its button is the node "back".
#pragma once

#include "Classes/Panels/PanelBase.h"

class BackButtonPanel : public PanelBase {
public:
    BackButtonPanel() = default;
    void Init(eng::Node* parent) override;
    void ShowPanel() override {}
    // Keeps what it is given and does nothing else.
    void OnKeyReleased(int keyCode, eng::Event* event);

    int lastKeyCode() const { return lastKeyCode_; }

private:
    int32_t lastKeyCode_ = 0;
    eng::Event* lastKeyEvent_ = nullptr;
};
