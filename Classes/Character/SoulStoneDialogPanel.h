// What the two soul-stone dialogs of the status upgrade panel share: the
// full-screen mask, the explaining NPC, the soul stone's window with the
// stones needed, and Yes and No. A dialog whose soul stone row is missing
// stops building before its buttons; it is not complete, and it never
// shows, so no swallowing mask without a way out is ever on the screen.
// Nodes: "mask", "stoneWindow" (with "stones", the stones needed), "yes", "no".
#pragma once

#include "Classes/Panels/PanelBase.h"

class NpcDialoguePanel;

class SoulStoneDialogPanel : public PanelBase {
public:
    // While complete and hidden: UpdateUi(0), shown, swallowing.
    void ShowPanel() override { if (IsComplete()) ShowAsModal(); }
    // Every widget was built, the buttons (built last) included.
    bool IsComplete() const { return Named("yes") && Named("no"); }

protected:
    // The mask on parent, the NPC saying descAlias and the stone window at
    // stoneAt of the mask; false, logged, when the soul stone row is missing.
    bool buildFrame(eng::Node* parent, const std::string& descAlias, const eng::Vec2& stoneAt);
    // Yes (yes runs after the click) and No (hides); the dialog is complete.
    void buildButtons(std::function<void()> yes);

    NpcDialoguePanel* npc_ = nullptr;
};
