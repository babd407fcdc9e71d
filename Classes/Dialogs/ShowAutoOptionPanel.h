// The auto-play switches: attack, potion, dash and skill, each stored on the
// phone at once. A change of attack, potion or skill is reported to the arena
// server with all three; dash stays on the phone. In a raid attack and dash
// cannot be changed. Nodes: the boxes "attack", "potion", "dash", "skill", each
// with its caption "<box>Caption" and its mark "<box>Mark", shown while on.
#pragma once

#include "Classes/Dialogs/ConfirmPanel.h"

class ShowAutoOptionPanel : public ConfirmPanel {
public:
    void requestAutoMode();

protected:
    DialogRow Frame() override;
};
