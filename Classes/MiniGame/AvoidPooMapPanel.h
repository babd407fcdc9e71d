// The avoid-the-droppings game (slot 76): a walker at the bottom of a forest
// dodges falling arrows and fireballs for 180 s with five lives, and catches
// the twenty rewards the start answer (420) scheduled, 7.5 to 8.5 s apart.
// The rail below shows the rewards, stepping with their falls. The end sends
// the catches in catch order (422) 0.5 s later; the finish answer (423)
// lists the granted rewards in the reward list, whose confirm closes slot 76.
// The best is the seconds survived, at most 180.
// Nodes: "timePlate", "time", "ready", "railPicture", "rail", "railEdge".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/MiniGame/AvoidPooGetRewardListPanel.h"
#include "Classes/MiniGame/MiniGameMapPanel.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Types.h"

class AvoidPooCharacter;
class FallingObject;
namespace pondglass {
class Joystick;
}

class AvoidPooMapPanel : public MiniGameMapPanel {
public:
    static constexpr int kObstacleCount = 60, kStartObstacles = 40, kObstacleStep = 10;
    static constexpr int kRewardCount = kMiniGameRewardCount;
    static constexpr float kSlotWidth = 107;
    static constexpr int kTimeLimit = 180;
    static constexpr int kFirstStepAt = 141, kSecondStepAt = 54;  // seconds left
    static constexpr float kFirstStepFall = 3.065f, kSecondStepFall = 1.905f;
    static constexpr float kEndDelay = 0.5f;
    static constexpr float kRewardGapLow = 7.5f, kRewardGapHigh = 8.5f;

    struct ScheduledReward {
        int slot = 0;
        float fallTime = 0;
        std::string icon;
    };

    AvoidPooMapPanel() : MiniGameMapPanel(3) {}
    ~AvoidPooMapPanel() override;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float dt) override;
    // 420 schedules the rewards, 423 shows the reward list (both after the hall).
    PANEL_HEARS(AvoidPooMapPanel)
    int32_t CurrentScore() const override;

    void runActionReadyStartText();
    void playStartEffectSound();
    void setIsGameStart(bool started) { started_ = started; }
    void runFallingAction();
    void recycleFallingObejctsList();
    // True on a hit or a catch; at most one of either a frame.
    bool collisionWithObejct();
    void stopActions();
    void saveBestScore();
    void sendFinishMinigameReq();
    void updateNextRewardInfo();
    void moveScrollViewInnerContainer();
    void setFallingObjectsList();
    void setFallingRewardsList();

    int GetTimeLeft() const { return timeLeft_; }
    int GetDifficultyLevel() const { return level_; }
    int GetActiveObstacles() const { return active_; }
    int GetCollectedCount() const { return collected_; }
    bool IsGameStarted() const { return started_; }
    bool IsGameOver() const { return over_; }
    const MiniGameRewards& GetRewardBlock() const { return rewards_; }
    const MiniGameRewards& GetCollectedBlock() const { return caught_; }
    const std::array<ScheduledReward, kRewardCount>& GetSchedule() const { return schedule_; }
    const std::vector<FallingObject*>& GetObstacles() const { return obstacles_; }
    const std::vector<FallingObject*>& GetRewards() const { return fallingRewards_; }
    AvoidPooCharacter* GetCharacter() const { return character_; }
    pondglass::Joystick* GetJoystick() const { return joystick_; }
    eng::ui::ScrollView* GetRail() const { return rail_; }
    eng::Sprite* GetSlotIcon(int slot) const;
    AvoidPooGetRewardListPanel* GetRewardList() const { return rewardList_; }

private:
    void started(const PacketBase& packet);
    void finished(const PacketBase& packet);
    void endGame();
    void raiseObstacles(int count, float fallTime);
    void walk();
    void buildRail(eng::Node* railPicture);

    int timeLeft_ = kTimeLimit;
    float accumulator_ = 0;
    int active_ = kStartObstacles;
    int level_ = 0;
    bool started_ = false;
    bool over_ = false;
    bool moving_ = false;
    int collected_ = 0;
    MiniGameRewards rewards_{};
    MiniGameRewards caught_{};
    std::array<ScheduledReward, kRewardCount> schedule_{};
    std::array<eng::Sprite*, kRewardCount> slotIcons_{};
    pondglass::Joystick* joystick_ = nullptr;
    AvoidPooCharacter* character_ = nullptr;
    eng::Size characterSize_;
    std::vector<FallingObject*> obstacles_;
    std::vector<FallingObject*> fallingRewards_;
    eng::Label* ready_ = nullptr;
    eng::ui::ScrollView* rail_ = nullptr;
    AvoidPooGetRewardListPanel* rewardList_ = nullptr;
};
