// The boss challenge's clear (slot 115): the clear animation, then the field
// difficulty and the clear time, then the stage's reward fading in; a touch
// anywhere from 0.5 s on returns the player to the lobby. Nodes:
// "difficulty", "clearTime" (values), "difficultyCaption", "clearTimeCaption",
// "rewardStrip", "rewardIcon", "rewardCount", "clearAnimation", "close".
#pragma once

#include <cstdint>
#include <string>

#include "Classes/Panels/PanelBase.h"

class BossChallengeClearPanel : public PanelBase {
public:
    static constexpr float kRecordAt = 0.167f;
    static constexpr float kRewardFade = 0.34f;
    static constexpr float kCloseAfter = 0.333f;

    void SetData(int32_t minutes, int32_t seconds);
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float dt) override;

private:
    void updateRewardList();
    void runAnimationAction();
    void close();

    int32_t minutes_ = 0;
    int32_t seconds_ = 0;
    std::string rewardCount_ = "x1";
    eng::Node* animation_ = nullptr;  // made on the first showing, kept
};
