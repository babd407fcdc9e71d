// The ranking of one guild territory region (slot 58): up to ten guilds with
// their place and score under the region's name and stage range, and the top
// guild's reward line. It reads the region's record; it sends nothing.
#pragma once

#include <array>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

class GuildOccupationRankingPanel : public PanelBase {
public:
    static constexpr int kRows = 10;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float dt) override;
    // Stores the region and its first stage, shows the panel and reports
    // the ranking looked at.
    void SetRegionId(int16_t regionId, int16_t firstStage);

    int16_t RegionId() const { return regionId_; }
    const RowPool& Rows() const { return rows_; }

private:
    std::string title_;
    RowPool rows_;
    // What each guild row shows.
    std::array<std::string, kRows> names_{}, scores_{};
    int16_t regionId_ = 0;
    int16_t firstStage_ = 0;
};
