// The pet hall: the pet character talking, and behind its talk box the pet
// tab menu. Back steps from the tab menu to the character and from the
// character out, freeing the slot, so the next hall starts on the shop tab.
#pragma once

#include <cstdint>

#include "Classes/Panels/NpcMenuPanel.h"

class MyPetTabMenuPanel;

class MyPetPanel : public NpcMenuPanel {
public:
    enum ActionState : int32_t { kTalk = -1, kTabMenu = 0 };
    static constexpr int32_t kNpcId = 8;

    MyPetPanel();

    void Init(eng::Node* parent) override;
    // When built and hidden: shown, swallowing, and the pet currency frame.
    void ShowPanel() override;
    PANEL_HEARS(MyPetPanel)

    MyPetTabMenuPanel* TabMenu() const;

protected:
    void leaveMenu() override;

private:
    // The lists and answers of the hall, handed to its tab menu.
    void handMenu(const PacketBase& packet);
    // The to-do and quest links to the pets open the tab menu and hand it on.
    void followToDoLink(const PacketBase& packet);
    void followQuestLink(const PacketBase& packet);
};
