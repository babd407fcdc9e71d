// What the game panels of the mini-games share: the back key blocked, the
// lobby music back on hiding, the ready-start intro, the finish request
// after its delay, the best score stored only when beaten, and the ranked
// result shown on the finish answer of the panel's own game. The result's
// go-back closes the panel's slot, which frees it; the next start builds a
// new panel.
#pragma once

#include "Classes/Panels/PanelBase.h"

class RankMiniGameOverPanel;
namespace pondglass {
class Joystick;
}

class MiniGameMapPanel : public PanelBase {
public:
    // The intro: "READY" after the first wait, "START!" after the second,
    // play after the third; the finish request this long after the end.
    static constexpr float kReadyDelay = 0.5f, kStartDelay = 1.5f, kGoDelay = 1.5f;
    static constexpr float kFinishDelay = 2.0f;

    explicit MiniGameMapPanel(int8_t minigameType) : minigameType_(minigameType) {}

    // While shown: the lobby music, touches let through, hidden with the
    // child panels.
    void HidePanel(bool fromManager) override;
    // The joystick, when the game has one, takes the touches the panel swallows.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // The finish answer of this panel's game (from the hall's list of the
    // games) shows the result with the score.
    PANEL_HEARS(MiniGameMapPanel)

    int8_t GetMinigameType() const { return minigameType_; }
    RankMiniGameOverPanel* GetResultDialog() const { return result_; }
    virtual int32_t CurrentScore() const = 0;

    // Stores the score as the best when it beats the stored one.
    void checkBestScore();
    // FinishMiniGameReq with the game, the score and no rewards.
    void sendMinigameFinishPacket();

protected:
    // Back key blocked, put on parent at the manager's next z-order.
    void attachMap(eng::Node* parent);
    // The ranked result, hidden, a child of this panel.
    void buildResultDialog();
    // The intro on runner; atStart runs when "START!" shows, go at its end.
    void runReadyStart(eng::Node* runner, eng::Label* label, std::function<void()> atStart,
                       std::function<void()> go);
    // The finish request kFinishDelay from now, on runner.
    void runFinishAfterDelay(eng::Node* runner);
    void setTouchJoystick(pondglass::Joystick* joystick) { touchJoystick_ = joystick; }

private:
    void finished(const PacketBase& packet);

    int8_t minigameType_;
    RankMiniGameOverPanel* result_ = nullptr;
    pondglass::Joystick* touchJoystick_ = nullptr;
};
