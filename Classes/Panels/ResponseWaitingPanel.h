// The full-screen waiting overlay on the controller.
#pragma once

#include "platform/engine/Node.h"

class ResponseWaitingPanel : public eng::Layer {
public:
    bool init() override;
    void Init(eng::Node* parent);
    void ShowPanel() { setVisible(true); }
    void HidePanel(bool) { setVisible(false); }
};
