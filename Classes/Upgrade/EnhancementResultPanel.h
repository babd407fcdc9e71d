// The summary of one automatic enhancement run: for every step tried, a row
// of its failures and a row of its success, and below the list the gold and
// the scrolls the run spent. Its 50 rows are built once and refilled from
// each answer; the answer is read while it is handed over and never kept.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

class EnhancementResultPanel : public PanelBase {
public:
    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowAsModal(); }
    // Fills from the pending answer, if any, and forgets it.
    void UpdateUi(float dt) override;
    // Fills the list and the costs from an answer and shows the list.
    void SetData(const PacketBase* message);

private:
    void setConsumedCost();
    void setScrollPosition(bool both, bool secondOnly);

    RowPool rows_;
    // The list's lines of the last answer, applied by the row's bindings.
    struct Line {
        std::string text;
        Look look;
    };
    std::vector<Line> lines_;
    // What the cost box shows, applied by its rows, at first the first
    // scroll slot alone: that slot keeps what an earlier run put there.
    std::string first_ = "0", second_ = "0", firstIcon_ = "enhancement_scroll.png";
    bool both_ = false, secondOnly_ = false;  // as setScrollPosition was last asked
    const PacketBase* pending_ = nullptr;
    int64_t gold_ = 0, scrolls_ = 0, accessoryScrolls_ = 0, highScrolls_ = 0;
};
