// The auto-play switches: attack, potion, dash and skill, each stored on the
// phone at once. A change of attack, potion or skill is reported to the arena
// server with all three; dash stays on the phone. In a raid attack and dash
// cannot be changed. Nodes: the boxes "attack", "potion", "dash", "skill",
// each with its mark "<box>Mark" and its caption "<box>Caption".
#pragma once

#include "Classes/Dialogs/ConfirmPanel.h"

class ShowAutoOptionPanel : public ConfirmPanel {
public:
    // Each mark shows while its switch is on.
    void UpdateUi(float) override;
    void requestAutoMode();

protected:
    DialogRow Frame() override;
    void initSubUi() override;
};
