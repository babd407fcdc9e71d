// The package shop (slot 15): a window with seven tab buttons down the left
// ("tab0".."tab6", captions "tabCaption0"...) and, on the right, the shown
// tab's packages over that tab's scenery and NPC figure. Tab t lists the
// products of display type t + 1. The frame's tab window makes each tab's
// page once, when it first shows, hides the page before as the chosen one
// shows, hands the
// goods messages to the current tab only, marks each tab button from the
// product rows (new, 1+1 or best), and sets the currency bar while shown,
// giving it back to what lies beneath when it hides. A tab that cannot be
// built is left out: its button is hidden and it is never selected again.
#pragma once

#include <array>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelHear.h"
#include "Classes/Panels/PanelShapes.h"

namespace skel {
class SkeletonNode;
}
class PackageMonthlyPanel;

class PackageShopPanel : public PanelBase {
public:
    enum TabType : int32_t {
        TAB_MONTHLY = 0,
        TAB_GROWTH = 1,
        TAB_LIMITED = 2,
        TAB_EQUIPMENT = 3,
        TAB_LEVEL_UP = 4,
        TAB_ENHANCE = 5,
        TAB_RESOURCE = 6,
    };
    static constexpr int kTabCount = 7;
    // The sprite set the shop's pictures come from, dropped when the shop
    // closes over the lobby.
    static constexpr int kShopSheet = 2;

    ~PackageShopPanel() override;
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void HidePanel(bool fromManager) override;
    void UpdateUi(float dt) override;
    PANEL_HEARS(PackageShopPanel)

    // The opener's tab, shown at the next ShowPanel; a tab out of range or
    // one that could not be built is logged and the current one kept.
    void SetTab(int tab);
    void changeTab(int tab);
    void updateNpcAnimation(int tab);
    void updateMark();
    // The mark of the tab of display type d from the product rows of the
    // running market: new, else 1+1, else best.
    void setIsEvent(int32_t displayType);

    int CurrentTab() const { return currentTab_; }
    // The tab's panel; null until the tab first showed.
    PanelBase* TabPanel(int tab) const { return tabs_.Page(tab); }
    PackageMonthlyPanel* MonthlyTab() const;
    eng::ui::Button* TabButton(int tab) const;
    eng::Label* TabLabel(int tab) const;
    eng::Node* SelectImage(int tab) const;
    // Which of the tab's three marks shows: "new", "1+1", "best" or "".
    const char* TabMark(int tab) const;
    skel::SkeletonNode* NpcFigure() const { return npcFigure_; }
    float NpcTouchTimer() const { return npcTouchTimer_; }
    eng::NineSliceSprite* Background() const { return background_; }
    eng::Node* Backboard() const { return backboard_; }
    eng::Node* LargeBestMark() const { return largeBestMark_; }
    // The back button's and the NPC's touches, as their handlers run them.
    void onBack();
    void onNpcTouched();

private:
    static bool inRange(int tab) { return tab >= 0 && tab < kTabCount; }
    // The selection image and the marks under each tab button.
    void buildTabMarks();
    // Each message's handler.
    void onGoods(const PacketBase& packet);
    void onPackageShopOpen(const PacketBase& packet);

    TabWindow tabs_;
    int currentTab_ = TAB_MONTHLY;
    skel::SkeletonNode* npcFigure_ = nullptr;
    float npcTouchTimer_ = 0;
    eng::Node* rootWindow_ = nullptr;
    eng::Node* contentArea_ = nullptr;
    eng::NineSliceSprite* background_ = nullptr;
    eng::Node* backboard_ = nullptr;
    eng::Node* largeBestMark_ = nullptr;
    // The scenery's: as built until a tab's scenery shows.
    bool backboardShown_ = true;
    bool largeBestShown_ = false;
    std::array<bool, kTabCount> bestFlags_{}, newFlags_{}, onePlusOneFlags_{};
};
