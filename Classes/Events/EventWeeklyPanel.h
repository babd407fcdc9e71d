// The weekly tab of the event window: the weekly event rankings in the
// order they follow each other, this week first, the ranking's rewards,
// the time left of the week and the button that opens the ranking window.
#pragma once

#include "Classes/Panels/PanelBase.h"

class EventWeeklyPanel : public PanelBase {
public:
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float dt) override { updateLeftTime(dt); }

    void updateEventRanking();
    void updateLeftTime(float dt);

    // The ranking after dataId among count: 1 after the last.
    static int NextRanking(int dataId, int count) { return dataId + 1 > count ? 1 : dataId + 1; }

private:
    std::vector<std::string> names_;  // by built row
    eng::Label* time_ = nullptr;
    float accumulator_ = 0;
};
