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

    // The switch of a row shows on or off.
    static void SetOnOff(eng::Node* row, bool on);

    // The rows, one per item that has its row, in item order.
    size_t RowCount() const { return rows_.Filled(); }
    eng::ui::Widget* Row(size_t i) const { return rows_.At(i); }

private:
    void flip(int type, eng::Node* row);
    void close();

    RowPool rows_;
    TodayWorkPanel* owner_ = nullptr;
};
