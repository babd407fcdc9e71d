// The reward window of the temple's donation ranking (opened by nothing yet).
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

// The reward window of the donation ranking: a title and four framed rows.
class DonationRankingRewardPanel : public PanelBase {
public:
    static constexpr int kRows = 4;

    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowAsModal(); }

    const RowPool& Rows() const { return rows_; }

private:
    RowPool rows_;
};
