// The main ranking window (slot 40): four tabs, each with its ranking list
// made on first use (hero level, duel, guild and event, the league lists of
// the player's own league), a help button per tab but the first, and a
// close button. Nodes: "frame" (the lists' host), "window", "tab0".."tab3",
// "guildHelp", "duelHelp", "eventHelp", "close".
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelShapes.h"

class RankingListPanel;

// The tab strip of the ranking windows: tab i at (0.126 + 0.24 i, y) of the
// window the strip lies on, captions of size 23 a little below the middle.
TabStrip RankingTabs(const eng::Size& window, float y);

class RankingTabMenuPanel : public PanelBase {
public:
    static constexpr int kTabCount = 4;
    // The random quest whose link opens the event tab.
    static constexpr int16_t kEventRankingQuestDataId = 137;

    void Init(eng::Node* host) override;
    void ShowPanel() override { ShowAsModal(); }
    // Selects the current tab again (its list asks when its time has come).
    void UpdateUi(float dt) override;
    PANEL_HEARS(RankingTabMenuPanel);

    // Makes the tab's list on first use; logs and does nothing for a tab
    // outside 0..3.
    RankingListPanel* initTab(int tab);
    void changeTab(int tab);
    int CurrentTab() const { return current_; }
    RankingListPanel* List(int tab) const;

private:
    // A list answer goes to its tab's list, made for it.
    void onRankingList(const PacketBase& p);
    void onGuildList(const PacketBase& p);
    void toList(int tab, const PacketBase& p);
    void onQuestLink(const PacketBase& p);
    void onEventRankingOpen(const PacketBase& p);
    // What a selected tab changes beside its list: captions, help, quest.
    void settleTab(int tab);

    TabWindow tabs_;
    int current_ = 0;
};
