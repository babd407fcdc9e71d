// What a raid pays for contribution (slot 50): a header row, then one row
// per reward step of the raid type's reward table with the total damage it
// takes (or the last blow) and up to two rewards. Sends no request.
// Nodes: "window", "list", "close"; per row "damage", "name0", "icon0",
// "count0", "name1", "icon1", "count1", "info" (tagged with the data id it
// opens).
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

struct RaidRewardData;

class RaidContributionRewardPanel : public PanelBase {
public:
    // Stored only; the next show from hidden refills the table.
    void SetData(int16_t raidId, int8_t raidType) {
        raidId_ = raidId;
        raidType_ = raidType;
    }
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // The table refresh.
    void UpdateUi(float dt) override;

    int16_t RaidId() const { return raidId_; }

private:
    int16_t raidId_ = 0;
    int8_t raidType_ = 0;
    // The table of the last refresh, read by the rows' bindings as it fills them.
    const RaidRewardData* table_ = nullptr;
    RowPool rows_;
};
