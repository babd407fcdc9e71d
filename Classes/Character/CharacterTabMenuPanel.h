// The character screen: status, equipment, enhancement, enchant, skill,
// skin and stamp tabs. It hangs on the world scene; the HUD root makes it on
// first need.
#pragma once

#include <cstdint>

#include "Classes/Hud/HudDisplay.h"

class CharacterTabMenuPanel : public HudDisplay {
public:
    enum TabType : int8_t {
        TAB_STATUS = 0,
        TAB_EQUIPMENT = 1,
        TAB_ENHANCEMENT = 2,
        TAB_ENCHANT = 3,
        TAB_SKILL = 4,
        TAB_SKIN = 5,
        TAB_STAMP = 6,
    };

    CharacterTabMenuPanel() : HudDisplay(kZOrder) {}
    // Opens on the tab stored to open.
    void ShowPanel() override;
    // Changes the open tab while shown.
    virtual void ChangeTabMenu(int tab);
    // The tab the next showing opens.
    void SetTabToOpen(int tab) { tabToOpen_ = tab; }
    int GetTabToOpen() const { return tabToOpen_; }
    int GetCurrentTab() const { return currentTab_; }

private:
    static constexpr int kZOrder = 100;
    int tabToOpen_ = TAB_STATUS;
    int currentTab_ = TAB_STATUS;
};
