// What a tower sweep earned (slot 72): gold, experience, up to three items and
// one equipment piece as rows of a list, and a confirm button that closes
// it. Filled and shown by GetSweepRewardRes. Nodes: "title", "list",
// "confirm"; rows with "icon", "name", "value".
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

class ChallengeTowerSweepResultPanel : public PanelBase {
public:
    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowAsModal(); }
    PANEL_HEARS(ChallengeTowerSweepResultPanel);
    void onSweepReward(const PacketBase& p);

    // Fills row index with a consumable item; nothing for an id or count of 0.
    void updateWidget(int index, int16_t itemId, int32_t count);

private:
    static constexpr size_t kRows = 10;
    // What a reward row shows; a row whose item has no record keeps its last.
    struct Line {
        std::string icon = "transparent_10x10.png";
        float scale = 1;
        std::string name, value;
    };
    RowPool rows_;
    Line lines_[kRows];
};
