// The ranker-cut ranking window (slot 83): four tabs, total, normal, hard
// and nightmare, each a ranking list of the ranker-cut type with the tab as
// its sub-key, made on its tab's first use or its first answer. Nodes:
// "frame" (the lists' host), "window", "tab0".."tab3",
// "close".
#pragma once

#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelShapes.h"

class RankingListPanel;

class RankerCutRankingTabMenuPanel : public SelfClosingPopup {
public:
    enum TabType : int32_t { TAB_TOTAL = 0, TAB_NORMAL = 1, TAB_HARD = 2, TAB_NIGHTMARE = 3, kTabCount = 4 };

    RankerCutRankingTabMenuPanel() : SelfClosingPopup(false) {}
    // Selects the current tab again (its list asks when its time has come).
    void UpdateUi(float) override { changeTab(current_); }
    PANEL_HEARS(RankerCutRankingTabMenuPanel);

    // Logs and does nothing for a tab outside 0..3.
    void changeTab(int tab);
    int CurrentTab() const { return current_; }
    // Null until the tab's list is made.
    RankingListPanel* List(int tab) const;

protected:
    bool Build() override;

private:
    // A ranker cut list goes to the list of its sub-key, made for it.
    void onList(const PacketBase& p);
    void onOpen(const PacketBase& p);
    void settleTab(int tab);

    TabWindow tabs_;
    int current_ = TAB_TOTAL;
};
