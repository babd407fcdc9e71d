// The duel target search, a child panel of the arena: the player and the
// opponent the game server found side by side, the search for another one
// for gold, the start, the revenge of a battle record (mode 1, no search),
// the entrance cost on the start button, the time-saving and automatic
// entrance switches and the fatigue box. Nodes: "mask", "playerBox" and
// "targetBox" (each with its "...Name", "...Points" and the slots
// "...Slot0".."...Slot4"), "emblem", "winReward", "rewardCount",
// "searchCostIcon", "searchCost", "next", "deckSetting", "timeSaving",
// "timeSavingOff", "autoEntrance", "autoEntranceOff", "start",
// "entranceCost", "help", "fatigueBox", "fatigueDesc", "fatigueGauge".
#pragma once

#include <memory>

#include "Classes/Arena/UiFighterBox.h"
#include "Classes/Panels/PanelBase.h"

struct AppearanceProperty;
struct CommonRuleData;
struct PotionSlotProperty;
struct PremiumBenefitsData;
class SearchDuelTargetPanel : public PanelBase {
public:
    enum DuelMode : int32_t { kNormal = 0, kRevenge = 1 };
    static constexpr int8_t kTimeSavingSetting = 1;  // ChangeUserSettingsRes kind
    static constexpr int kBoxes = 2;

    // What the fatigue box shows for a duel count.
    struct FatigueLook {
        eng::Color3B color;
        int32_t penaltyPercent = 0;
        float gaugePercent = 0;
    };
    // The shown entrance cost; discount is the premium row of the player's
    // level, or null.
    static int32_t EntranceCost(const CommonRuleData& rules, int8_t timeSaving, int8_t autoEntrance,
                                const PremiumBenefitsData* discount);
    // The first step whose rating the count does not exceed, above the last
    // the last penalty in red; a last rating of 0 or less gives 0 %.
    static FatigueLook Fatigue(const CommonRuleData& rules, int32_t count);

    SearchDuelTargetPanel();
    ~SearchDuelTargetPanel() override;

    void Init(eng::Node* parent) override;
    // Refreshes the player's box and the switches; in normal mode searches
    // an opponent, disables the start until the answer and may begin the
    // automatic entrance. Shown without swallowing.
    void ShowPanel() override;
    // Back to normal mode, the revenge target forgotten.
    void HidePanel(bool fromManager) override;
    // The player's box, as at this opening.
    void UpdateUi(float dt) override;
    PANEL_HEARS(SearchDuelTargetPanel);

    void changeDuelMode(long long unused = 0);
    void updateTarget(int level, const char* name, const AppearanceProperty& look, const int16_t* wornEquipment,
                      int16_t costumeId, int16_t weaponLookId, int16_t shieldLookId, int points,
                      const PotionSlotProperty& potions);
    void updatePotionSlot(int boxIndex, const PotionSlotProperty& potions);
    void requestDuelTarget(bool again);
    void startDuel(bool automatic);
    void updateEntranceCost();
    void updateTimeSaving();
    void updateDuelAuto();
    void updateFatigue();

    // What the buttons do, for hosts and tests that press them.
    void TouchTimeSaving();
    void TouchAutoEntrance();

    int32_t GetDuelMode() const { return duelMode_; }
    int64_t GetRevengeRecordId() const { return revengeRecordId_; }
    int32_t GetFatigueCount() const { return fatigueCount_; }
    const FighterBox& Box(int i) const { return *boxes_[i == 0 ? 0 : 1]; }

    // Where a message keeps the opponent's fields (66 and 112 differ).
    struct TargetLayout;

private:
    // What each message the arena hands on does.
    void onTargetFound(const PacketBase& p);
    void onStartRefused(const PacketBase& p);
    void onDuelFinished(const PacketBase& p);
    void onRevengeTarget(const PacketBase& p);
    void onSettingChanged(const PacketBase& p);
    void onAutoEntrance(const PacketBase& p);
    void showTarget(const PacketBase& packet, const TargetLayout& layout);
    void startAutoEntrance();

    // What the boxes' labels, the costs, the reward and the switches show;
    // until filled, what they were built with.
    struct View {
        std::string names[kBoxes], points[kBoxes];
        std::string searchCost, rewardCount = "99", entranceCost, fatigue, fatigueGauge = "0/0";
        float fatiguePercent = 0;
        bool normal = true;  // the search's cost and its button, the win reward
        bool timeSavingOff = true, autoEntranceOff = true;
        // Off from a search until its target comes.
        bool startOn = true;
    };

    int32_t duelMode_ = kNormal;
    int64_t revengeRecordId_ = 0;
    View view_;
    std::unique_ptr<FighterBox> boxes_[kBoxes];
    eng::Label* fatigueDesc_ = nullptr;
    int32_t fatigueCount_ = 0;
};
