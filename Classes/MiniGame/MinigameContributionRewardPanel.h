// The rewards of the mini-game ranking by band (slot 73), built once from
// the ranking reward table: medals for the first three rows, then the rank
// bands and the top-percentage bands, each with its gold and its item.
// Nodes: "window", "title", "close", "list"; in each row "rankIcon" or
// "rank", "gold", "goldLabel", "item", "itemLabel".
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

class MinigameContributionRewardPanel : public PanelBase {
public:
    static constexpr int kMedalRows = 3;

    // A missing table row leaves the table empty (logged).
    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowAsModal(); }

    const RowPool& Rows() const { return rows_; }

private:
    RowPool rows_;
};
