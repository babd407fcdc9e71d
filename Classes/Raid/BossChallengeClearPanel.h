// The boss challenge's clear (slot 115): the clear animation, then the field
// difficulty and the clear time, then the stage's reward fading in; a touch
// anywhere from 0.5 s on returns the player to the lobby.
#pragma once

#include "Classes/Panels/PanelBase.h"

class BossChallengeClearPanel : public PanelBase {
public:
    void SetData(int32_t minutes, int32_t seconds) { clearTime_ = {minutes, seconds}; }
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float dt) override;

private:
    struct { int32_t minutes = 0, seconds = 0; } clearTime_;
    std::string rewardCount_ = "x1";
};
