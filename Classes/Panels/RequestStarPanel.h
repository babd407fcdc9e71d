// The one-time request for a store rating: a framed pop-up with stars, a
// short text and an NPC beside it, and two buttons that both close it (the
// go-review one, "goReview", opens the store page first; "nextTime"). The
// opener stores the asked flag before showing it, so whichever button closes
// it the player is not asked again.
#pragma once

#include "Classes/Panels/PanelBase.h"

class RequestStarPanel : public PanelBase {
public:
    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowAsModal(); }
};
