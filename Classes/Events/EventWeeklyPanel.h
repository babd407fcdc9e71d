// The weekly tab of the event window: the weekly event rankings in the
// order they follow each other, this week first, the ranking's rewards,
// the time left of the week and the button that opens the ranking window.
#pragma once

#include <string>
#include <vector>

#include "Classes/Panels/PanelBase.h"
#include "platform/engine/Fwd.h"

class EventWeeklyPanel : public PanelBase {
public:
    static constexpr int kRewardSlots = 3;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float dt) override;

    void updateEventRanking();
    void updateLeftTime(float dt);

    // The ranking shown i weeks after the current one, among count rows.
    static int NextRanking(int dataId, int count);

private:
    std::vector<std::string> names_;  // by built row
    eng::Label* time_ = nullptr;
    float accumulator_ = 0;
};
