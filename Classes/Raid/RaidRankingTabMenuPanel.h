// The raid ranking window (slot 39): one tab with the raid list, pointed at
// a raid by each open event.
#pragma once

#include "Classes/Raid/SingleRankingWindow.h"

class RaidRankingTabMenuPanel : public SingleRankingWindow {
public:
    void Init(eng::Node* parent) override;
    // Shows the list, which asks when its time has come.
    void UpdateUi(float dt) override;
    void ProcessPacket(const PacketBase* packet) override;
};
