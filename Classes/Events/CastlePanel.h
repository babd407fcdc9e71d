// The lobby's castle (slot 8, fixed z-order 110): the castle picture with its
// NPC's talk box, a menu of the quest board and, once that content is
// released, the kingdom quests, the kingdom income box, and a back button.
// The quest board and the kingdom quests are made the first time their view
// opens; the income box with the castle. Every message the castle hears goes
// to the views that exist, shown or not, and each of them gets every frame's
// time. Back steps from a view to the menu and from the menu out.
// Nodes: "background", "back", "menu0" and "menu1" (with "menuLabel0",
// "menuLabel1" and the badges "badge0", "badge1").
#pragma once

#include <array>

#include "Classes/Panels/PanelBase.h"

class KingdomIncomeInfoPanel;
class KingdomQuestPanel;
class NpcDialoguePanel;
class QuestPanel;
class CastlePanel : public PanelBase {
public:
    enum ActionState : int32_t { ACTION_MENU = -1, ACTION_QUEST = 0, ACTION_KINGDOM_QUEST = 1 };
    static constexpr int kZOrder = 110;
    static constexpr int32_t kNpcId = 7;

    CastlePanel();
    ~CastlePanel() override;

    void Init(eng::Node* parent) override;
    // When built and hidden: refreshed, the income box shown, visible and
    // swallowing, the castle's random-quest action reported and the castle's
    // currency frames; the view stays as it was.
    void ShowPanel() override;
    // Shown, then on the kingdom quests (ongoing: on their accepted tab).
    void ShowKingdomQuestPanel(bool ongoing);
    // Every frame while the castle exists: the views' time, then the badges.
    void UpdateUi(float dt) override;
    PANEL_HEARS(CastlePanel)
    // A touch no button took: the NPC says another line.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    void changeActionState(ActionState state, bool ongoing);
    void updateActionState(bool ongoing);
    void updateNotification();

    // What the menu and back buttons do (after their click), for the tests.
    void TouchMenu(int entry);
    void TouchBack();

    ActionState actionState() const { return actionState_; }
    int menuEntryCount() const { return entryCount_; }
    // Null until made.
    QuestPanel* questPanel() const { return quest_; }
    KingdomQuestPanel* kingdomQuestPanel() const { return kingdom_; }
    KingdomIncomeInfoPanel* incomePanel() const { return income_; }
    NpcDialoguePanel* talkBox() const { return talkBox_; }

private:
    // The mission, kingdom quest and quota messages to both quest views;
    // the tax to the income box.
    void handQuestViews(const PacketBase& packet);
    struct MenuEntry {
        eng::ui::Button* button = nullptr;
        eng::Sprite* badge = nullptr;
    };

    QuestPanel* questView();
    KingdomQuestPanel* kingdomView();

    eng::Node* background_ = nullptr;
    NpcDialoguePanel* talkBox_ = nullptr;
    QuestPanel* quest_ = nullptr;
    KingdomQuestPanel* kingdom_ = nullptr;
    KingdomIncomeInfoPanel* income_ = nullptr;
    ActionState actionState_ = ACTION_MENU;
    int entryCount_ = 1;
    std::array<MenuEntry, 2> menu_{};
};
