// A display the HUD root owns and hands messages: an embedded panel whose
// root node covers its parent. Each display's own class fills in its nodes,
// its per-frame update and its messages; until then it shows and hides
// with the root's switching and takes what the root hands it.
#pragma once

#include "Classes/Panels/PanelBase.h"

class HudDisplay : public PanelBase {
public:
    // The root node the size of parent, at the display's z-order on parent;
    // built hidden.
    void Init(eng::Node* parent) override;
    // Shown without swallowing: the battle field under it keeps its touches.
    void ShowPanel() override { ShowEmbedded(); }

protected:
    explicit HudDisplay(int zOrder) : zOrder_(zOrder) {}

private:
    int zOrder_;
};
