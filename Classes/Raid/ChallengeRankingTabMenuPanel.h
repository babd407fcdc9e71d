// The challenge tower's ranking window (slot 54): one tab, the tower list of
// sub-key 1, opened by the tower panel's ranking button.
#pragma once

#include "Classes/Raid/SingleRankingWindow.h"

class ChallengeRankingTabMenuPanel : public SingleRankingWindow {
public:
    static constexpr int16_t kTowerSubKey = 1;

    void Init(eng::Node* parent) override;
    void UpdateUi(float dt) override { changeTab(current_); }
    PANEL_HEARS(ChallengeRankingTabMenuPanel);
    // Shows tab t's list again (it asks when its time has come); a tab the
    // window does not have is ignored.
    void changeTab(int tab);
    int CurrentTab() const { return current_; }

private:
    // The tower list of its sub-key goes to the list.
    void onList(const PacketBase& p);
    void onOpen(const PacketBase& p);

    int current_ = 0;
};
