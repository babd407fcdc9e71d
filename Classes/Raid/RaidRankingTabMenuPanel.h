// The raid ranking window (slot 39): one tab with the raid list, pointed at
// a raid by each open event.
#pragma once

#include "Classes/Raid/SingleRankingWindow.h"

class RaidRankingTabMenuPanel : public SingleRankingWindow {
public:
    void Init(eng::Node* parent) override;
    PANEL_HEARS(RaidRankingTabMenuPanel);

private:
    void onList(const PacketBase& p);
    void onOpen(const PacketBase& p);
};
