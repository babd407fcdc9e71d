/*
 * Runs character making as a small state machine: InitUi or a message handler puts a step in
 * pendingStep_, and update carries it out and clears it. With tutorials, the login and look
 * answers start a tutorial whose finished event sets the next step; with tutorialsSkipped_ those
 * answers set the step themselves. Both ways meet in the same steps and panels.
 */
#include "Classes/Scenes/CharacterMakingScene.h"

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/Character/ChangeNicknamePanel.h"
#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/Messages/ArenaMessages.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Scenes/CustomizeCharacterPanel.h"
#include "framework/Base/Log.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"

namespace {

// The character making tutorials: the first before the nickname, the second
// after the login, the third after the look is changed.
constexpr int32_t kTutorialBeforeNickname = 1;
constexpr int32_t kTutorialBeforeCustomize = 2;
constexpr int32_t kTutorialBeforeArena = 3;

PanelBase* makeNicknamePanel() { return eng::create<ChangeNicknamePanel>(); }

// Tests put a recording panel in its place.
CharacterMakingScene::PanelMaker gNicknamePanelMaker = &makeNicknamePanel;

}  // namespace

// Counts for scenes whose InitUi runs afterwards. A null maker leaves them without a nickname
// panel, which proceedStep logs.
void CharacterMakingScene::SetNicknamePanelMaker(PanelMaker maker) { gNicknamePanelMaker = maker; }

CharacterMakingScene::PanelMaker CharacterMakingScene::GetNicknamePanelMaker() { return gNicknamePanelMaker; }

bool CharacterMakingScene::init() {
    if (!eng::ColourLayer::init()) return false;
    setColor(eng::Color3B::BLACK);
    nicknamePanel_ = nullptr;
    customizePanel_ = nullptr;
    // Comes after the pointers are cleared, as it fills nicknamePanel_.
    InitUi();
    return true;
}

void CharacterMakingScene::InitUi() {
    setCascadeOpacityEnabled(true);
    nicknamePanel_ = gNicknamePanelMaker ? gNicknamePanelMaker() : nullptr;
    if (nicknamePanel_) nicknamePanel_->Init(this);
    pendingStep_ = kStepNone;
    // With no stored data the first tutorial counts as not done, so the full sequence is run.
    // Nothing is shown from here; the step waits for update.
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    if (stored && stored->IsTutorialDone(kTutorialBeforeNickname)) {
        pendingStep_ = kStepNickname;
        tutorialsSkipped_ = true;
    } else {
        pendingStep_ = kStepFirstTutorial;
        tutorialsSkipped_ = false;
    }
}

void CharacterMakingScene::update(float) { proceedStep(); }

// Carries out at most one step a frame. The step is cleared whatever came of it, so a panel is
// shown or a request sent once, not on every frame.
void CharacterMakingScene::proceedStep() {
    GameController* gc = GameController::GetInstance();
    switch (pendingStep_) {
        case kStepFirstTutorial:
            if (gc) gc->ShowTutorialType(kTutorialBeforeNickname);
            break;
        case kStepNickname:
            if (nicknamePanel_)
                nicknamePanel_->ShowPanel();
            else
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no nickname panel", LOG_SRC);
            break;
        case kStepCustomize:
            showCustomizeCharacterPanel();
            break;
        case kStepJoinArena: {
            NetworkConnector* net = GameManager::GetInstance()->GetNetworkConnector();
            if (ArenaChannel* arena = net ? net->GetArenaChannel() : nullptr) SendJoinArenaReq(*arena);
            break;
        }
        default:
            break;
    }
    pendingStep_ = kStepNone;
}

// Makes the panel on the first call and reuses it later. Init has to come before ShowPanel, which
// does nothing on a panel that isn't built.
void CharacterMakingScene::showCustomizeCharacterPanel() {
    if (customizePanel_) {
        customizePanel_->ShowPanel();
        return;
    }
    customizePanel_ = eng::create<CustomizeCharacterPanel>();
    if (!customizePanel_) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no customize panel", LOG_SRC);
        return;
    }
    customizePanel_->Init(this);
    customizePanel_->ShowPanel();
}

// Success and failure of the user creation share a handler, since both are simply passed on to the
// nickname panel.
const Hears<CharacterMakingScene> CharacterMakingScene::kHears[] = {
    {GameMessage::CreateUserRes, &CharacterMakingScene::nicknameAnswered},
    {GameMessage::CreateUserFail, &CharacterMakingScene::nicknameAnswered},
    {GameMessage::ConnectServerRes, &CharacterMakingScene::loggedIn},
    {GameMessage::ChangeAppearanceRes, &CharacterMakingScene::lookChanged},
    {ArenaMessage::JoinArenaRes, &CharacterMakingScene::arenaJoined},
    {ClientEvent::TutorialFinishedEvent1, &CharacterMakingScene::firstTutorialDone},
    {ClientEvent::TutorialFinishedEvent2, &CharacterMakingScene::secondTutorialDone},
    {ClientEvent::TutorialFinishedEvent3, &CharacterMakingScene::thirdTutorialDone},
};

HearsSpan<CharacterMakingScene> CharacterMakingScene::Hearing() { return HearsOf(kHears); }

void CharacterMakingScene::ProcessPacket(const PacketBase* packet) {
    HearOwn(*this, packet);
}

void CharacterMakingScene::nicknameAnswered(const PacketBase& packet) {
    if (nicknamePanel_) nicknamePanel_->ProcessPacket(&packet);
}

void CharacterMakingScene::loggedIn(const PacketBase&) {
    // Logged in: the looks are the player's to choose, at leisure.
    if (NetworkConnector* net = GameManager::GetInstance()->GetNetworkConnector()) net->RoadAnswered();
    // The flag was settled in InitUi. When it is false no step is set here: kStepCustomize comes
    // later, from TutorialFinishedEvent2.
    if (tutorialsSkipped_)
        pendingStep_ = kStepCustomize;
    else if (GameController* gc = GameController::GetInstance())
        gc->ShowTutorialType(kTutorialBeforeCustomize);
}

// The look is accepted, so the panel goes first; then either the join is queued or the third
// tutorial is shown, and TutorialFinishedEvent3 queues the join.
void CharacterMakingScene::lookChanged(const PacketBase&) {
    if (customizePanel_) customizePanel_->HidePanel(false);
    if (tutorialsSkipped_)
        pendingStep_ = kStepJoinArena;
    else if (GameController* gc = GameController::GetInstance())
        gc->ShowTutorialType(kTutorialBeforeArena);
}

// Only notes the world scene as pending; the change of scene is left to the controller.
void CharacterMakingScene::arenaJoined(const PacketBase&) {
    if (GameController* gc = GameController::GetInstance()) gc->SetPendingSceneType(SceneType::World);
}

// These three queue the same steps that a run without tutorials queues directly.
void CharacterMakingScene::firstTutorialDone(const PacketBase&) { pendingStep_ = kStepNickname; }
void CharacterMakingScene::secondTutorialDone(const PacketBase&) { pendingStep_ = kStepCustomize; }
void CharacterMakingScene::thirdTutorialDone(const PacketBase&) { pendingStep_ = kStepJoinArena; }
