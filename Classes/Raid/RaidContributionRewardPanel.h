// What a raid pays for contribution (slot 50): a header row, then one row
// per reward step of the raid type's reward table with the total damage it
// takes (or the last blow) and up to two rewards. Sends no request.
// Nodes: "window", "list", "close"; per row "damage", "name0", "icon0",
// "count0", "name1", "icon1", "count1", "info".
#pragma once

#include <cstdint>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

class RaidContributionRewardPanel : public PanelBase {
public:
    static constexpr int kRows = 100;  // the header and 99 steps

    // Stored only; the next show from hidden refills the table.
    void SetData(int16_t raidId, int8_t raidType);
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // The table refresh.
    void UpdateUi(float dt) override;

    int16_t RaidId() const { return raidId_; }
    int8_t RaidType() const { return raidType_; }
    // Rows in the list, the header included.
    size_t ShownRows() const { return shown_; }
    eng::ui::Widget* Row(size_t i) const { return rows_.At(i); }
    // The data id the row's information button opens.
    int16_t InfoDataId(size_t i) const { return i < size_t(kRows) ? infoIds_[i] : int16_t(0); }

private:
    void fillRow(eng::ui::Widget* row, size_t i, const struct RaidRewardRow& step);

    int16_t raidId_ = 0;
    int8_t raidType_ = 0;
    eng::Node* window_ = nullptr;
    RowPool rows_;
    int16_t infoIds_[kRows] = {};
    size_t shown_ = 0;
};
