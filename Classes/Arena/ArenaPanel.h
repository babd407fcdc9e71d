// The arena of the lobby: the arena character's menu of duel search, duel
// league, revenge and ranker cut (state 3, only while that content is
// released or has no release row). Each opening returns to the talk menu,
// marks the arena open (badge 4) and celebrates a league promotion seen for
// the first time.
#pragma once

#include <cstdint>

#include "Classes/Panels/NpcMenuPanel.h"

class ArenaPanel : public NpcMenuPanel {
public:
    enum ActionState : int32_t { kMenu = -1, kSearch = 0, kLeague = 1, kRevenge = 2, kRankerCut = 3 };
    static constexpr int32_t kNpcId = 6;

    ArenaPanel();

    void ShowPanel() override;
    // Per frame while visible: the league page's clock and the ranker-cut mark.
    void UpdateUi(float dt) override;
    PANEL_HEARS(ArenaPanel);
    // Every message handed to it is logged first, then heard by its rows.
    void ProcessPacket(const PacketBase* packet) override;

    // Opens the promotion when the league stands above the last grade seen.
    void showLeagueUpAnimationPanel();

protected:
    bool entryBuilt(int i) const override;
    bool entryAllowed(int i) override;
    void backPressed() override;
    void leaveMenu() override;
    void talkMenuShown() override;

private:
    // What each message does.
    void toSearch(const PacketBase& p);
    void onDuelFinished(const PacketBase& p);
    void onRankingList(const PacketBase& p);
    void onBattleEntered(const PacketBase& p);
    void onDuelRefused(const PacketBase& p);
    void onToDoLink(const PacketBase& p);
    void onQuestLink(const PacketBase& p);
};
