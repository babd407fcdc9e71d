// The daily attendance board (slot 30): the basic attendance's rewards, at
// most 28, seven a row, with the days attended ticked. Opened by the lobby
// on the attendance answer (earlier days at once, today half a second later)
// or from the option panel (every day up to today at once). Sends nothing.
#pragma once

#include "Classes/Events/AttendancePanelParts.h"
#include "Classes/Panels/PanelBase.h"

class AttendancePanel : public PanelBase {
public:
    static constexpr int kMaxCells = 28;
    static constexpr int kPerRow = 7;

    void Init(eng::Node* parent) override;
    // Every showing ticks the days again, shown or not.
    void ShowPanel() override { ShowAnew(); }
    void UpdateUi(float dt) override;

    // Set before every show by its opener: true from the option panel.
    void SetFromButton(bool fromButton) { ticks_.fromButton = fromButton; }
    void markTodayReward();

private:
    void buildCells(eng::Node* window);

    AttendanceTicks ticks_;
};
