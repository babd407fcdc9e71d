// The settings view of the daily to-do list: every item with an on/off
// switch that sets whether it is listed and counted for the lobby's badge,
// stored at once. The to-do popup builds it inside its own frame and hands
// it a pointer back; closing it brings the popup's content back.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

class TodayWorkPanel;

class TodayWorkSettingPanel : public PanelBase {
public:
    void SetTodayWorkPanel(TodayWorkPanel* owner) { owner_ = owner; }

    void Init(eng::Node* parent) override;
    void ShowPanel() override;

private:
    void flip(int type);
    void close();

    RowPool rows_;
    std::vector<int> types_;  // by row: the items that have their row
    TodayWorkPanel* owner_ = nullptr;
};
