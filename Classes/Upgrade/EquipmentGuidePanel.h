// The equipment guide (slot 5): a collection book listing every base piece of
// the tables by tab (weapons, armor, accessories), kind and grade in 42
// cells, marking the pieces not collected, those whose reward is still to
// claim and those worn as their slot's look; the tab and grade marks of the
// claimable rewards. It owns the kind and grade drop lists and the detail of
// a touched piece, and hears the detail's answers (400, 403, 406) and the
// lists' events (10025 to 10027).
#pragma once

#include <array>

#include "Classes/Panels/PanelBase.h"

class EquipmentGuideDetailPanel;
class EquipmentGradeDropListPanel;
class EquipmentTypeDropListPanel;
// One cell of the list; its nodes belong to the scene.
struct EquipmentGuideSlot {
    eng::NineSliceSprite* icon = nullptr;
    int16_t dataId = 0;
    // What the cell shows, applied by its rows.
    bool iconShown = true, equipped = true, cover = true, reward = true;
};

class EquipmentGuidePanel : public PanelBase {
public:
    enum TabType : int32_t { TAB_WEAPON = 0, TAB_ARMOR = 1, TAB_ACCESSORY = 2 };
    static constexpr int kTabCount = 3;
    static constexpr int kSlotCount = 42;

    EquipmentGuidePanel();
    ~EquipmentGuidePanel() override;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // Rebuilds the list and the marks.
    void UpdateUi(float) override;
    PANEL_HEARS(EquipmentGuidePanel)
    // Shown on a tab; one outside 0 to 2 is logged and taken as 0.
    void ShowEquipmentGuidePanel(int8_t tab);
    void changeTab(int32_t tab);
    void resetList();
    void updateNotification();

    int32_t CurrentTab() const { return currentTab_; }
    int32_t TabEquipmentType(int32_t tab) const { return tab >= 0 && tab < kTabCount ? tabTypes_[size_t(tab)] : 0; }
    int32_t Grade() const { return grade_; }
    int32_t WeaponType() const { return weaponType_; }
    bool OneHand() const { return oneHand_; }
    // The data ids the cells show, in cell order, up to the first empty one.
    std::vector<int16_t> ListedIds() const;
    EquipmentGuideDetailPanel* Detail() const { return detail_; }
    EquipmentTypeDropListPanel* KindList() const { return kindList_; }
    EquipmentGradeDropListPanel* GradeList() const { return gradeList_; }

private:
    // What it hears.
    void onGuideAnswer(const PacketBase& packet);
    void handDropLists(const PacketBase& packet);
    void onKindChosen(const PacketBase& packet);
    void onGradeChosen(const PacketBase& packet);
    void buildSlots(eng::Node* inner);
    void onSlot(int index);
    // The kind position of an EquipmentTypeChosenEvent on the current tab.
    void applyKind(int position);

    eng::Node* window_ = nullptr;
    std::vector<EquipmentGuideSlot*> slots_;
    std::array<eng::Label*, kTabCount> tabLabels_{};
    std::array<bool, kTabCount> tabMarks_{};
    int32_t currentTab_ = TAB_WEAPON;
    std::array<int32_t, kTabCount> tabTypes_{1, 2, 5};
    int32_t grade_ = 3;
    int32_t weaponType_ = 2;
    bool oneHand_ = true;
    // A list longer than the cells is logged once per guide.
    bool overflowLogged_ = false;
    EquipmentGuideDetailPanel* detail_ = nullptr;
    EquipmentTypeDropListPanel* kindList_ = nullptr;
    EquipmentGradeDropListPanel* gradeList_ = nullptr;
};
