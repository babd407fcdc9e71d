// The community box of the HUD: the short chat and the party.
#pragma once

#include "Classes/Hud/HudDisplay.h"

class CommunityTabPanel : public HudDisplay {
public:
    CommunityTabPanel() : HudDisplay(100) {}

    // Shows or hides the short chat inside the box.
    void SetVisibleChattingPanel(bool visible) { chattingVisible_ = visible; }
    bool IsVisibleChattingPanel() const { return chattingVisible_; }

private:
    bool chattingVisible_ = true;
};
