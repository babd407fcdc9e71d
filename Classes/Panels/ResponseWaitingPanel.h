// The response-waiting overlay: a mask over the whole visible area with a
// turning spinner, swallowing every touch while a request waits for its
// answer. One for the run, owned by the game controller above every scene
// (z-order 120); showing and hiding only switch visibility and swallowing.
#pragma once

#include "Classes/Panels/PanelBase.h"

class ResponseWaitingPanel : public PanelBase {
public:
    static constexpr int kZOrder = 120;

    void Init(eng::Node* parent) override;
    // Nothing before Init or while shown.
    void ShowPanel() override;

    eng::NineSliceSprite* mask() const { return mask_; }

private:
    eng::NineSliceSprite* mask_ = nullptr;
};
