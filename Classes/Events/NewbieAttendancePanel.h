// The newbie attendance board (slot 31): the seven rewards of the newbie period, the seventh large, with the days
// attended checked. The lobby opens it after the daily board on the attendance answer (today's check half a second
// later), the drop-down menu with every attended day at once. A day of 0 (outside the period) closes it instead.
#pragma once

#include "Classes/Events/AttendancePanelParts.h"
#include "Classes/Panels/PanelBase.h"

class NewbieAttendancePanel : public PanelBase {
public:
    static constexpr int kDays = 7;

    void Init(eng::Node* parent) override;
    // Nothing shows when the marking closed the board.
    void ShowPanel() override { ShowAnew(); }
    void UpdateUi(float dt) override;

    // Set before every show by its opener: true from the menu.
    void SetFromButton(bool fromButton) { ticks_.fromButton = fromButton; }
    void markTodayReward();

private:
    // One day's cell; false, with the line, when the days stop here.
    bool buildDay(eng::Node* frame, eng::Node* inner, int i);

    AttendanceTicks ticks_;
};
