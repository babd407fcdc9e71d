/*
 * Carries the steps a mini-game panel shares from intro to result. A game runs the intro, stores a
 * beaten best score and asks for the finish after a delay; the result dialog opens only when the
 * server's answer for that same game arrives. Touches are passed on to a joystick if the game has
 * set one.
 */
#include "Classes/MiniGame/MiniGameMapPanel.h"

#include "Classes/App/CSoundManager.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/SoundManager.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Dialogs/MiniGameResultPanels.h"
#include "Classes/MiniGame/MiniGameCardPanel.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/StampHuntingMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/UpgradeTables.h"
#include "framework/Joystick/Joystick.h"
#include "platform/engine/Actions.h"

namespace {
const char kMapLobbyMusic[] = "SOUND_BGM_LOBBY";
const char kResultWindow[] = "notice_window.png";
}  // namespace

void MiniGameMapPanel::attachMap(eng::Node* parent) {
    backKeyBlocked = true;
    AttachCounted(parent);
}

// If the dialog can't be made, result_ stays null and finished later shows nothing.
void MiniGameMapPanel::buildResultDialog() {
    auto* d = eng::create<RankMiniGameOverPanel>();
    if (!d) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no result dialog for mini-game %d", LOG_SRC, int(minigameType_));
        return;
    }
    d->SetOneButton(true);
    d->SetWindowPicture(kResultWindow);
    d->SetData(minigameType_);
    d->Init(this);
    addChildPanel(d);
    result_ = d;
}

void MiniGameMapPanel::HidePanel(bool) {
    // A second call on a hidden panel stops here, so it doesn't start the lobby music again.
    if (!isVisible()) return;
    CSoundManager::GetInstance()->playBgm(SoundManager::GetInstance()->GetSoundData(kMapLobbyMusic), true, true, 1.0f);
    touchEnable(false);
    setVisible(false);
    hide();
}

bool MiniGameMapPanel::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    // The base class decides whether the touch is claimed; the joystick gets the touch besides and
    // has no say in the result.
    const bool claimed = PanelBase::onTouchBegan(touch, event);
    if (touchJoystick_ && touch && isVisible()) touchJoystick_->touchBegan({touch}, event);
    return claimed;
}

void MiniGameMapPanel::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    if (touchJoystick_ && touch) touchJoystick_->touchMoved({touch}, event);
}

// Unlike the start of a touch, its end is passed on without a check for visibility, so a touch
// ending after the panel hides can still let go of the joystick.
void MiniGameMapPanel::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    if (touchJoystick_ && touch) touchJoystick_->touchEnded({touch}, event);
}

const PanelHear<MiniGameMapPanel> MiniGameMapPanel::kHears[] = {
    {panel_steps::Asked(GameMessage::FinishMiniGameRes), &MiniGameMapPanel::finished},
};

PanelHearsSpan MiniGameMapPanel::Hearing() { return PanelHearsOf(kHears); }

void MiniGameMapPanel::finished(const PacketBase& packet) {
    if (!packet.has(0, 1)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,finish answer without its game, bodySize:%zu", LOG_SRC,
                   packet.bodyLength());
        return;
    }
    // An answer for another game is ignored: a panel of type 1 does nothing on an answer for 3.
    // The score shown is the panel's own, so it must still be in place when the answer comes.
    if (packet.i8(0) != minigameType_ || !result_) return;
    result_->UpdateScore(CurrentScore());
    result_->ShowPanel();
}

// An equal score isn't saved: with 12 stored, 12 changes nothing and 13 is written. Without stored
// data the score is dropped.
void MiniGameMapPanel::checkBestScore() {
    const int32_t score = CurrentScore();
    StoredData* stored = CurrentStoredData();
    if (!stored || score <= MiniGameCardPanel::StoredBestScore(minigameType_)) return;
    switch (minigameType_) {
        case MINIGAME_FLAPPY_BIRD: stored->SaveMinigameFlappyBirdBestScore(score); break;
        case MINIGAME_DICE_GAME: stored->SaveMinigameDiceGameBestScore(score); break;
        case MINIGAME_AVOID_POO: stored->SaveMinigameAvoidPooBestScore(score); break;
        case MINIGAME_MISSILE_WAR: stored->SaveMinigameMissileWarBestScore(score); break;
        default: break;
    }
}

void MiniGameMapPanel::sendMinigameFinishPacket() {
    GameChannel* channel = CurrentGameChannel();
    // With no connection the request is logged and dropped, not queued, so no answer to it will
    // open the result.
    if (!channel) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no game connection for the finish of mini-game %d", LOG_SRC,
                   int(minigameType_));
        return;
    }
    SendFinishMiniGameReq(*channel, minigameType_, CurrentScore(), nullptr);
}

// The waits add up: "READY" shows at 0.5 s, "START!" with atStart at 2 s, and go runs at 3.5 s.
// Label and callbacks may be null, but a label given must live as long as the sequence, which
// holds a bare pointer to it. Stopping the runner's actions cancels the steps still to come.
void MiniGameMapPanel::runReadyStart(eng::Node* runner, eng::Label* label, std::function<void()> atStart,
                                     std::function<void()> go) {
    if (!runner) return;
    runner->runAction(eng::Sequence::make(eng::Delay::create(kReadyDelay), eng::Call::create([label] {
                                              if (!label) return;
                                              label->setText("READY");
                                              label->setVisible(true);
                                          }),
                                          eng::Delay::create(kStartDelay), eng::Call::create([label, atStart] {
                                              if (label) label->setText("START!");
                                              if (atStart) atStart();
                                          }),
                                          eng::Delay::create(kGoDelay), eng::Call::create([label, go] {
                                              if (label) label->setVisible(false);
                                              if (go) go();
                                          })));
}

// The wait is an action on runner, so stopping the runner's actions within those 2 s also cancels
// the request; a game that stops them at its end has to do so before this call. The step uses this
// panel, which must still exist when it runs.
void MiniGameMapPanel::runFinishAfterDelay(eng::Node* runner) {
    if (!runner) return;
    runner->runAction(eng::Sequence::make(eng::Delay::create(kFinishDelay),
                                          eng::Call::create([this] { sendMinigameFinishPacket(); })));
}
