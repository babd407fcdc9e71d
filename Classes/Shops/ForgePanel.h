// The forge of the lobby: the smith's menu of the private store (state 0,
// marked while badge 26 counts a free refresh) and crafting (state 1). The
// to-do and random-quest links open either; the store's and crafting's
// answers pass on to them.
#pragma once

#include <cstdint>

#include "Classes/Panels/NpcMenuPanel.h"
#include "Classes/Panels/PanelHear.h"

class ForgePanel : public NpcMenuPanel {
public:
    enum ActionState : int32_t { kMenu = -1, kPrivateStore = 0, kCraft = 1 };
    static constexpr int32_t kNpcId = 1;

    ForgePanel();

    // When built and hidden: shown, swallowing, the forge's currencies.
    void ShowPanel() override;
    // Every frame while the slot holds it: the children's clocks and the
    // private-store mark.
    void UpdateUi(float dt) override;
    PANEL_HEARS(ForgePanel)

protected:
    // An entry without its child (crafting not built) does nothing.
    bool entryAllowed(int i) override;
    void leaveMenu() override;

private:
    // Each message's handler.
    void onStore(const PacketBase& packet);
    void onCrafted(const PacketBase& packet);
    void onTodayWorkGo(const PacketBase& packet);
    void onRandomQuestGo(const PacketBase& packet);
};
