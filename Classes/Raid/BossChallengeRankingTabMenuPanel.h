// The boss challenge's ranking window (slot 38): one always-selected tab
// with the boss challenge list and the refresh note ("refreshNote").
#pragma once

#include "Classes/Raid/SingleRankingWindow.h"

class BossChallengeRankingTabMenuPanel : public SingleRankingWindow {
public:
    void Init(eng::Node* parent) override;
    // The first show selects the only tab for good, then the list shows.
    void UpdateUi(float dt) override;
    PANEL_HEARS(BossChallengeRankingTabMenuPanel);

private:
    void onList(const PacketBase& p);
    void onOpen(const PacketBase& p);
};
