// The temple's paladin view: the twelve paladin skills with their levels and
// a detail pop-up each, the total paladin level, what the next upgrade costs
// and the upgrade button, which asks through the kind-7 confirmation. The
// answer (290) names the skill that rose; the view congratulates and plays
// the level-up on that skill's icon. It reads the levels from the player's
// SkillUpgradeManager and the costs from the paladin cost table.
#pragma once

#include <array>

#include "Classes/Panels/PanelBase.h"
#include "Server/CommonData/StampPetGuildTables.h"

namespace skel {
class SkeletonNode;
}
class SkillUpgradeManager;

class PaladinPanel : public PanelBase {
public:
    static constexpr int kSkillCount = 12;
    static constexpr int16_t kFirstSkillId = 21001;
    // A step above 19 is the last level of a skill.
    static constexpr int16_t kLastLevel = 20;
    static constexpr int32_t kMaxTotalLevel = kSkillCount * kLastLevel;
    // The upgrade kind the confirmation and the request carry.
    static constexpr int8_t kPaladinUpgradeKind = 11;

    PaladinPanel();
    ~PaladinPanel() override;

    void Init(eng::Node* parent) override;
    // Refreshes and shows; does not swallow touches (the temple under it does).
    void ShowPanel() override { ShowEmbedded(); }
    // Closes the pop-ups, rewrites the cost and the twelve slots; not per frame.
    void UpdateUi(float dt) override;
    PANEL_HEARS(PaladinPanel)

    void hideAllPaladinSkillPopup();
    void showPaladinSkill(int index);
    // True when a cost for the next upgrade was found and shown.
    bool checkUpgradeCost();
    void updateList();
    void showSuccessSkillUpgradeAnim(int16_t skillId);

    // The sum of the steps of the twelve paladin skills (0 for a skill
    // without a record).
    static int32_t TotalLevel(const SkillUpgradeManager& upgrades);

    // --- for the tests ---
    const PaladinUpgradeCostData& upgradeCost() const { return upgradeCost_; }
    bool isMaxTotal() const { return isMaxTotal_; }
    bool isMaxLevel(int index) const { return valid(index) && slots_[size_t(index)].isMaxLevel; }
    skel::SkeletonNode* levelUpAnimation(int index) const {
        return valid(index) ? slots_[size_t(index)].levelUp : nullptr;
    }

private:
    // What it hears.
    void onSkillUpgraded(const PacketBase& packet);
    // A slot's nodes the view still touches, and what its labels show.
    struct PaladinSkillSlot {
        eng::ui::Button* icon = nullptr;
        skel::SkeletonNode* levelUp = nullptr;
        eng::Label* iconLevel = nullptr;
        eng::Label* popupLevel = nullptr;
        int16_t skillId = 0;
        bool isMaxLevel = false;
        std::string level = "Lv.0", current = "attack +1", next = "attack +2";
    };
    // What the cost plate and the total show.
    struct CostView {
        std::string icon = "soul_stone.png", amount = "999", total = "Total Level: 99";
    };

    static bool valid(int index) { return index >= 0 && index < kSkillCount; }
    void buildSlots(eng::Node* inner);
    // The next upgrade's cost into the view; false without one.
    bool readUpgradeCost();
    void onUpgrade();

    eng::Node* window_ = nullptr;
    std::array<PaladinSkillSlot, kSkillCount> slots_{};
    CostView cost_;
    int openPopup_ = -1;  // the slot whose pop-up shows
    PaladinUpgradeCostData upgradeCost_{};
    bool isMaxTotal_ = false;
};
