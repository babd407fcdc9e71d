// Tab 4 of the character screen: the character's skills under four kind
// tabs with their levels and what still locks their next level, the chosen
// skill's detail with its costs and the upgrade, and on the action-skill tab
// the board of the deck in use with its four slots. It shows what the skill
// models hold; it sends only from its buttons, and refreshes on the skill
// messages the screen hands it.
#pragma once

#include <array>
#include <memory>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

namespace skel {
class SkeletonNode;
}
class CommonData;

class CharacterSkillPanel : public PanelBase {
public:
    enum SkillTabType : int8_t { TAB_BASIC = 0, TAB_ACTION = 1, TAB_POTION = 2, TAB_ASSIST = 3 };
    static constexpr int kTabCount = 4;
    static constexpr int kSlotCount = 4;

    CharacterSkillPanel();
    ~CharacterSkillPanel() override;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // The lists and the detail; not per frame.
    void UpdateUi(float dt) override;
    PANEL_HEARS(CharacterSkillPanel)

    void changeTab(int tab);
    void updateSelectedWidget();
    void updateDetailUi();
    void showSuccessSkillUpgradeAnim();
    void updateActionSkillDeckTitle();
    void updateActionSkillSlot();
    void updateActionSkillEquipedWidget();
    // Whether the selected skill (not the argument) is an action skill.
    bool isActionSkill(int16_t skillId) const;
    bool isActionSkillEquip(int16_t skillId) const;

    // The list tab of a skill table kind, -1 for a kind no tab lists.
    static int TabOfSkillType(int32_t skillType);
    // The skill ids one tab lists: the character's rows of its kinds in
    // table order, one per run of rows of the same group.
    static std::vector<int16_t> SkillsOfTab(const CommonData& tables, int tab);
    // The last slot open at that level (0..3) and which slots stay locked,
    // with the three level limits of slots 1, 2 and 3.
    struct SlotOpening {
        int openIndex = 0;
        std::array<bool, kSlotCount> locked{};
    };
    static SlotOpening OpenSlots(int32_t level, int32_t s2, int32_t s3, int32_t s4);
    // Filled share of the action-count bar, 0..100; 0 without a requirement.
    static float ActionCountPercent(int32_t actionCount, int32_t requiredCount);

    int currentTab() const { return currentTab_; }
    int16_t selectedSkillId() const { return selectedSkillId_; }
    int emptySlotIndex() const { return emptySlotIndex_; }
    bool noFreeSlot() const { return noFreeSlot_; }
    // The ids listed on a tab, in list order.
    std::vector<int16_t> listedSkills(int tab) const;
    skel::SkeletonNode* upgradeEffect() const { return upgradeEffect_; }

private:
    // What it hears.
    void onSkillList(const PacketBase& packet);
    void onSkillUpgraded(const PacketBase& packet);
    void onActionSkillChanged(const PacketBase& packet);
    void onActionDeckChanged(const PacketBase& packet);
    // What a list row shows, filled by refreshCell and applied by its
    // pool's bindings.
    struct SkillCell {
        int16_t skillId = 0;
        std::string level = "Lv. 1";
        bool equipped = false;
        bool locked = false;
        std::string lockLine1, lockLine2;
        bool highlighted = false;
        // Placed by the lines it shows, which a binding cannot say.
        eng::Label* lockLine1Label = nullptr;
    };
    // What a deck slot shows, filled by updateActionSkillSlot.
    struct SlotView {
        bool next = false;
        bool lock = false;
        std::string lockText;
        bool icon = false;
        std::string iconImage = "potion_hps.png";
        bool mismatch = false;
        bool weapon = false;
        std::string weaponText = "RANGED";
    };
    // What the detail window shows, filled by updateDetailUi.
    struct DetailView {
        std::string level, name, desc, equipLabel, sp, cost, remainingSp, actionCount;
        float actionPercent = 100;
        bool actionCountShown = true;
        std::array<std::string, 2> ability;
        std::array<bool, 2> abilityShown{true, true};
        bool help = false;
        bool spBox = true;
        bool costBox = true;
        bool max = false;
    };

    void buildList(int tab, eng::Node* leftFrame);
    void buildDeckBoard(eng::Node* leftFrame);
    void createDetailUi(eng::Node* rightFrame);
    // One row's level and lock lines; false when the refresh must end here.
    bool refreshCell(SkillCell& cell);
    // The tab's row so indexed; null past its rows.
    const SkillCell* cellAt(int tab, size_t i) const;
    void selectSkill(int16_t skillId);
    void onUpgrade();
    void onEquip();
    void onDeckStep(int by);
    void onSlot(int slot);

    eng::Node* baseFrame_ = nullptr;
    eng::Node* leftFrame_ = nullptr;
    eng::Node* rightFrame_ = nullptr;
    int currentTab_ = TAB_BASIC;
    std::array<eng::ui::ListView*, kTabCount> listViews_{};
    std::array<std::vector<std::unique_ptr<SkillCell>>, kTabCount> cells_;
    std::array<RowPool, kTabCount> rowPools_;
    std::array<eng::ui::Button*, kSlotCount> slotButtons_{};
    std::array<SlotView, kSlotCount> slotViews_{};
    DetailView detail_;
    std::string deckTitle_;
    TabBar tabs_;
    eng::Sprite* detailIcon_ = nullptr;
    eng::Label* detailLevelLabel_ = nullptr;
    eng::Label* detailNameLabel_ = nullptr;
    std::array<eng::Label*, 2> abilityLines_{};
    eng::ui::Button* upgradeButton_ = nullptr;
    eng::Sprite* costIcon_ = nullptr;
    int16_t selectedSkillId_ = 0;
    int emptySlotIndex_ = -1;
    bool noFreeSlot_ = false;
    skel::SkeletonNode* upgradeEffect_ = nullptr;
};
