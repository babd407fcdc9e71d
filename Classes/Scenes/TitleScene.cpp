/*
 * Builds the title and opens the inquiry connection after a delay; from then on it is driven from
 * two sides. Server answers come in through ProcessPacket and the kHears table, while update polls
 * each frame for the moment the player can be sent on. The connector holds whether the road is
 * waiting: handlers either restart that wait or end it through playersTurn, and the spinner
 * follows it. Login state 2 leads to the agreement and 3 to route, which runs once.
 */
#include "Classes/Scenes/TitleScene.h"

#include "Classes/App/CSoundManager.h"
#include "Classes/App/GameController.h"
#include "Classes/App/SoundManager.h"
#include "Classes/App/SpineManager.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/GameLoginMessages.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/UserAgreementPanel.h"
#include "framework/Base/Log.h"
#include "framework/Base/TextFormat.h"
#include "framework/External/ExternalManager.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "framework/Network/LobbyChannel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Label.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {
constexpr int kTitleServerNo = 1;
// Values of World::GetLoginState this scene acts on; with any other value it neither offers the
// agreement nor routes.
constexpr int kTitleNewPlayer = 2;
constexpr int kTitleKnownPlayer = 3;
constexpr int8_t kTitleFirstHeroSlot = 1;

bool titleAccountStored() {
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    return stored && stored->HasUserId();
}
// Logs a step only while no user id is stored, so a returning player leaves no first-run events. A
// missing store counts as no account.
void titleFirstRunEvent(const char* name) {
    if (!titleAccountStored()) ExternalManager::GetInstance()->WriteEventLog(name, "", "");
}
}  // namespace

bool TitleScene::init() {
    if (!eng::ColourLayer::init()) return false;
    registerTouchDispatcher();
    setCascadeOpacityEnabled(true);
    setColor(eng::Color3B::WHITE);
    GameManager* gm = GameManager::GetInstance();
    CSoundManager::GetInstance()->playBgm(SoundManager::GetInstance()->GetSoundData("SOUND_BGM_TITLE"), true, true,
                                          1.0f);
    // The picture is optional: without a spine manager, or when loading gives null, the title goes
    // on without it.
    if (SpineManager* spine = gm->GetSpineManager()) {
        illustration_ = spine->CreateWithBinary("title_illust.skel", "title_illust.atlas.txt", 1.0f, false);
        if (illustration_) {
            illustration_->setCascadeOpacityEnabled(true);
            illustration_->setPosition(GameManager::GetVisiblePos(0.5f, 0.0f));
            addChild(illustration_, 10);
            illustration_->play(0, "animation", true);
        }
    }
    BuildNodes(this, {
        LabelRow("WELCOME", 45, {0.5f, 0.135f}, 100).Alias().Color(255, 206, 0).Outline(eng::Color4B::BLACK, 2)
            .Align(eng::TextHAlignment::CENTER).Opacity(0).Keep(welcome_),
        LabelRow("SERVER_CONNECTING", 38, {0.5f, 0.055f}, 100).Alias().Color(255, 255, 255)
            .Outline(eng::Color4B::BLACK, 2).Align(eng::TextHAlignment::CENTER).Opacity(0).Keep(status_),
    });
    if (welcome_) welcome_->runAction(eng::Sequence::make(eng::Delay::create(1.2f), eng::FadeIn::create(1.0f)));
    // The welcome line fades in from 1.2 to 2.2 s and this one from 1.8 to 2.8 s, so it is already
    // partly visible when the connection starts at 2.5 s.
    if (status_) status_->runAction(eng::Sequence::make(eng::Delay::create(1.8f), eng::FadeIn::create(1.0f)));
    titleFirstRunEvent("newbie_test_2_step_2");
    runAction(eng::Sequence::make(eng::Delay::create(kConnectDelay), eng::Call::create([this] { connectToServer(); })));
    return true;
}

void TitleScene::registerTouchDispatcher() {
    eng::TouchListener* l = eng::TouchListener::create();
    if (!l) return;
    // Every touch no widget above takes stops here and does nothing.
    l->setSwallowTouches(true);
    l->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
    if (eng::dispatcher().addListener(l, this)) touchListener = l;
}

void TitleScene::connectToServer() {
    NetworkConnector* net = GameManager::GetInstance()->GetNetworkConnector();
    // A road already under way (a connection the title did not open) goes on.
    if (!net || net->IsNetworkUp()) return;
    // The road is started before the connection is tried, so a failure has to end it again with
    // RoadAnswered before the controller reports it. Nothing here tries a second time.
    net->StartRoad();
    if (!net->ConnectToInquiryServer()) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to connect inquiry", LOG_SRC);
        net->RoadAnswered();
        if (GameController* gc = GameController::GetInstance()) gc->ShowConnectionFailure();
    }
}

// The one list of what the title hears. Hearing hands out the same rows that are kept beside the
// handlers, so a new message needs only a row here and its handler.
const Hears<TitleScene> TitleScene::kHears[] = {
    {GameMessage::HelloRes, &TitleScene::helloAnswered},
    {GameMessage::DownloadDataRes, &TitleScene::tablesDownloaded},
    {GameMessage::GetUserInfoRes, &TitleScene::charactersListed},
    {ClientEvent::ServerListReadyEvent, &TitleScene::serverListReady},
};

HearsSpan<TitleScene> TitleScene::Hearing() { return HearsOf(kHears); }

void TitleScene::ProcessPacket(const PacketBase* packet) {
    HearOwn(*this, packet);
}

void TitleScene::serverListReady(const PacketBase&) { enterServer(); }

void TitleScene::helloAnswered(const PacketBase&) {
    if (welcome_) welcome_->setVisible(false);
    if (status_) status_->setVisible(false);
    // From the next update on the spinner may stand in for the labels hidden above; before this
    // the labels themselves show that something is going on.
    helloHeard_ = true;
    awaitNextStep();
    // Tried after the hello and again after each table answer; the check inside decides whether
    // the moment has come.
    offerAgreementWhenReady();
}

void TitleScene::tablesDownloaded(const PacketBase&) {
    awaitNextStep();
    if (status_) {
        GameData* data = GameData::GetInstance();
        // The text takes the downloaded count first and the stale count second, so 3 of 12 tables
        // passes 3, 12. The hello hid this label, hence setVisible below.
        status_->setText(TextFormat::Format(TextManager::GetInstance()->GetTextData("DOWNLOADING_DATA"),
                                            data->GetDownloadedTableCount(), data->GetStaleTableCount()));
        status_->setVisible(true);
    }
    offerAgreementWhenReady();
}

void TitleScene::charactersListed(const PacketBase&) {
    // Ends the wait and takes the spinner down before the lobby is asked for.
    playersTurn();
    GameController::GetInstance()->SetPendingSceneType(SceneType::Lobby);
}

void TitleScene::enterServer() {
    const int status = World::GetInstance()->GetSelectedServerStatus(kTitleServerNo);
    NetworkConnector* net = GameManager::GetInstance()->GetNetworkConnector();
    // Only status 1 or 3 lets the player in. Any other status, or a missing lobby channel, ends
    // the wait and shows the notice instead of sending a request.
    if ((status != 1 && status != 3) || !net || !net->GetLobbyChannel()) {
        playersTurn();
        ShowServerMaintenanceNotice();
        return;
    }
    net->GetLobbyChannel()->SendEnterServerReq(kTitleServerNo);
    net->AwaitRoadAnswer();
    titleFirstRunEvent("newbie_test_2_step_7");
}

// A step of the road answered: the next one has its own time.
void TitleScene::awaitNextStep() {
    if (NetworkConnector* net = GameManager::GetInstance()->GetNetworkConnector()) net->AwaitRoadAnswer();
}

// Nothing more is awaited from the servers until the player acts.
void TitleScene::playersTurn() {
    // Must come before keepWaitingSign, which reads the connector's waiting state to decide
    // whether the spinner goes.
    if (NetworkConnector* net = GameManager::GetInstance()->GetNetworkConnector()) net->RoadAnswered();
    // At once: a scene that goes next is not stepped again to take it down.
    keepWaitingSign();
}

// With the labels hidden, a wait of the road would leave a blank title: the
// spinner shows it for as long as it lasts. It is shown again each frame, as
// the table download's end takes it down while the road still waits.
void TitleScene::keepWaitingSign() {
    NetworkConnector* net = GameManager::GetInstance()->GetNetworkConnector();
    GameController* gc = GameController::GetInstance();
    if (!gc) return;
    const bool waiting = helloHeard_ && net && net->IsRoadWaiting();
    if (waiting)
        gc->ShowResponseWaiting();
    else if (waitingSignShown_)
        gc->HideResponseWaiting();
    // Remembers that the title put the overlay up. Hide is called only when the title's own wait
    // ends, not on every idle frame, where it would also take down an overlay shown for another
    // reason.
    waitingSignShown_ = waiting;
}

void TitleScene::offerAgreementWhenReady() {
    NetworkConnector* net = GameManager::GetInstance()->GetNetworkConnector();
    // Needs only the game side ready, whereas update also waits for the arena before it routes.
    if (net && net->IsGameReady() && World::GetInstance()->GetLoginState() == kTitleNewPlayer) showUserAgreement();
}

void TitleScene::showUserAgreement() {
    // The panel is made once and kept, so a later call shows the same one again. If it can't be
    // made, the wait is left as it was.
    if (!agreement_) {
        UserAgreementPanel* panel = eng::create<UserAgreementPanel>();
        if (!panel) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,agreement panel not made", LOG_SRC);
            return;
        }
        agreement_ = panel;
        agreement_->Init(this);
    }
    ExternalManager::GetInstance()->WriteEventLog("newbie_test_2_step_4", "", "");
    playersTurn();
    agreement_->ShowPanel();
}

// The spinner is refreshed before any early return, so it stays right after routing too, while the
// character list is awaited.
void TitleScene::update(float) {
    keepWaitingSign();
    NetworkConnector* net = GameManager::GetInstance()->GetNetworkConnector();
    if (routed_ || !net || !net->IsGameReady() || !net->IsArenaReady()) return;
    if (World::GetInstance()->GetLoginState() != kTitleKnownPlayer) return;
    // Set before the call, so that route runs once whichever way it returns; otherwise the request
    // or notice would repeat every frame.
    routed_ = true;
    route();
}

// A stored user id asks for the characters, and charactersListed then opens the lobby. Without
// one, a blocked new player gets the notice, a finished tutorial leads straight to the lobby, and
// the rest start character making.
void TitleScene::route() {
    GameManager* gm = GameManager::GetInstance();
    StoredData* stored = gm->GetStoredData();
    NetworkConnector* net = gm->GetNetworkConnector();
    GameController* gc = GameController::GetInstance();
    if (!stored || !net) return;
    const bool tutorialDone = stored->IsTutorialDone(1);
    if (stored->HasUserId()) {
        // A player with an account is not sent through the tutorial, even if this device has no
        // record of it being done.
        if (!tutorialDone) stored->SkipTutorial();
        if (GameChannel* game = net->GetGameChannel()) SendGetUserInfoReq(*game);
        net->AwaitRoadAnswer();
        return;
    }
    playersTurn();
    if (gc->IsNewPlayerBlocked()) {
        ShowServerMaintenanceNotice();
        return;
    }
    if (tutorialDone) {
        gc->SetPendingSceneType(SceneType::Lobby);
        return;
    }
    // Hero slot and tutorial record are put in their starting state before the scene that builds
    // on them is asked for.
    stored->SaveSelectedHeroNo(kTitleFirstHeroSlot);
    stored->ResetTutorial();
    gc->SetPendingSceneType(SceneType::CharacterMaking);
}
