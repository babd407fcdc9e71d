// The lobby's temple (slot 19, fixed z-order): the temple picture with its
// NPC and the player's figure, a back button and a menu of two entries, the
// paladin view and the guild's donation view. It switches between the menu
// and the views, picks the world scene's currency frames for each and hands
// both views their server messages whatever is shown. Only its back button in
// the menu closes it, so every opening starts on the menu.
#pragma once

#include <array>
#include <memory>

#include "Classes/Panels/PanelBase.h"

class NpcDialoguePanel;
class PaladinPanel;
class UiCreature;

class TemplePanel : public PanelBase {
public:
    enum ActionState : int { ACTION_MENU = -1, ACTION_PALADIN = 0, ACTION_DONATION = 1 };
    static constexpr int kZOrder = 110;
    static constexpr int kNpcId = 9;
    static constexpr int16_t kFigureCostume = 200;

    TemplePanel();
    ~TemplePanel() override;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // The donation view's per-frame work, while the temple exists.
    void UpdateUi(float dt) override;
    PANEL_HEARS(TemplePanel)
    // Any touch no button takes: the NPC says another line.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    void changeActionState(ActionState state);
    void updateActionState();

    // --- for the tests ---
    ActionState actionState() const { return actionState_; }
    NpcDialoguePanel* npcTalkBox() const { return npc_; }
    PaladinPanel* paladinPanel() const { return paladin_; }
    PanelBase* donationPanel() const { return donation_; }
    UiCreature* figure() const { return figure_.get(); }

private:
    bool menuShown(int entry) const;
    // What it hears.
    void onPaladinNews(const PacketBase& packet);
    void onDonationNews(const PacketBase& packet);
    struct MenuEntry {
        eng::ui::Button* button = nullptr;
        eng::Node* label = nullptr;
    };

    void dressFigure();
    void onBack();
    void onMenu(int tag);

    eng::Node* background_ = nullptr;
    NpcDialoguePanel* npc_ = nullptr;
    PaladinPanel* paladin_ = nullptr;
    PanelBase* donation_ = nullptr;
    ActionState actionState_ = ACTION_MENU;
    std::array<MenuEntry, 2> menu_{};
    std::unique_ptr<UiCreature> figure_;
};

// The guild's donation view, built under the temple's background (hidden)
// with its own Init (Classes/Guild/DonationPanel.cpp); null when it cannot
// be made.
PanelBase* MakeTempleDonationView();
