// The NPC conversation about the player's random quest: the quest's NPC
// talks in the shared talk box, a quest window shows the quest, its progress
// and reward and one action (claim the reward when done, otherwise go where
// it is done), and a back button closes it. The quest box of the HUD makes
// it on first use on the current scene and keeps it as its child panel.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Server/CommonData/PackageRewardData.h"

class NpcDialoguePanel;
class RandomQuest;

// The player's random quest; null without a player.
const RandomQuest* HeldRandomQuest();
// Starts a tutorial the stored settings do not mark done yet.
void StartTutorialOnce(int type);

class RandomQuestDialogPanel : public PanelBase {
public:
    // The quest the game starts with: claimed where it is given.
    static constexpr int16_t kFirstQuest = 1;

    void Init(eng::Node* parent) override;
    // Nothing before Init or while shown; else refreshed, shown, swallowing.
    void ShowPanel() override;
    // Hides the talk box too; closing it while no quest is held starts its
    // tutorial once.
    void HidePanel(bool fromManager) override;
    // Everything from the held quest; no quest or no row leaves it as it is.
    void UpdateUi(float dt) override;

    void updateRewardInfo(PackageRewardData reward);

    NpcDialoguePanel* GetTalkBox() const { return talkBox_; }

private:
    void claim();
    void go();

    NpcDialoguePanel* talkBox_ = nullptr;
    // What the texts show, kept while no quest is held.
    struct Texts {
        std::string npc, quest, progress;
        std::string reward = "reward desc x 100";
    };
    Texts texts_;
    eng::Label* progress_ = nullptr;  // coloured by the quest's state
    eng::Sprite* rewardIcon_ = nullptr;
    // Which of claim and go show, claim disabled on the first quest still open;
    // both as built until a quest is read.
    enum Stage { kUnread, kInProgress, kDone, kFirstOpen };
    Stage stage_ = kUnread;
};
