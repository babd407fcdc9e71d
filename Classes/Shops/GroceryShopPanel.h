// The grocery shop of the lobby: the grocer's menu of one entry, the random
// store (state 0), which the to-do links open; the store's answers pass on
// to it.
#pragma once

#include <cstdint>

#include "Classes/Panels/NpcMenuPanel.h"
#include "Classes/Panels/PanelHear.h"

class GroceryShopPanel : public NpcMenuPanel {
public:
    enum ActionState : int32_t { kMenu = -1, kRandomStore = 0 };
    static constexpr int32_t kNpcId = 3;

    GroceryShopPanel();

    // When built and hidden: shown, swallowing, the grocery's currencies.
    void ShowPanel() override;
    // Every frame while the slot holds it: the random store's clock.
    void UpdateUi(float dt) override;
    PANEL_HEARS(GroceryShopPanel)

protected:
    bool entryAllowed(int i) override;
    void leaveMenu() override;

private:
    // Each message's handler.
    void onStore(const PacketBase& packet);
    void onTodayWorkGo(const PacketBase& packet);
};
