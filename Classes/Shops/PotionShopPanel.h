// The potion shop of the lobby: the alchemist's menu of the potion decks
// (state 0) and skill-book crafting (state 1, shown once the hell fields are
// released and opened only while a skill needs skill books). The first
// visits open the decks at once with tutorial 5; stepping back uploads the
// client settings when they changed.
#pragma once

#include <cstdint>

#include "Classes/Panels/NpcMenuPanel.h"
#include "Classes/Panels/PanelHear.h"

class PotionShopPanel : public NpcMenuPanel {
public:
    enum ActionState : int32_t { kMenu = -1, kPotionDeck = 0, kSkillBook = 1 };
    static constexpr int32_t kNpcId = 4;
    static constexpr int kTutorialType = 5;  // TUTORIAL_POTION_SHOP_AND_PETS

    PotionShopPanel();

    // When built and hidden: shown, swallowing, the potion shop's
    // currencies; the decks and tutorial 5 while that tutorial is not done.
    void ShowPanel() override;
    PANEL_HEARS(PotionShopPanel)

protected:
    bool entryShown(int i) const override;
    bool entryAllowed(int i) override;
    void backPressed() override;
    void leaveMenu() override;

private:
    // Each message's handler.
    void onDecks(const PacketBase& packet);
    void onCrafted(const PacketBase& packet);
    void onRandomQuestGo(const PacketBase& packet);
};
