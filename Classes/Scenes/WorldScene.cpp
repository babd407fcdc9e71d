/*
 * Runs the play scene: init creates the battle view and the HUD hidden and asks the server for the
 * lobby, and the region message that follows makes them visible and sets ready_. Until then update
 * does nothing. Messages first go to the scene's own steps in kHears; one with a step there ends
 * with it, and others go to the view and then the HUD if those take them. The game type held by
 * World decides whether the two parts run, show or can be fetched.
 */
#include "Classes/Scenes/WorldScene.h"

#include <cstdlib>
#include <ctime>

#include "Classes/App/GameController.h"
#include "Classes/Battle/PTWorld.h"
#include "Classes/Hud/UiTouchEffect.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/LoginRecords.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Net/Messages/RegionMessages.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/PlayerReads.h"
#include "Classes/Player/World.h"
#include "framework/Base/Clock.h"
#include "framework/Base/Log.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "platform/engine/EventDispatcher.h"

namespace {

constexpr float kWorldTouchEffectScale = 0.5f;
constexpr int16_t kWorldLobbyRegion = 0;
constexpr size_t kWorldMoneyReasonOffset = 0;
// Offset of a length read as a signed byte.
constexpr size_t kWorldPremiumNameLengthOffset = 4;

// The game types whose view and HUD run.
bool worldIsPlayType(GameType t) {
    // A game type not listed here gets no updates, is not made visible and yields null from
    // GetPTWorld and GetUiWorld, so a new playable type has to be added.
    switch (t) {
        case GameType::Training:
        case GameType::Raid:
        case GameType::Region:
        case GameType::Tower:
        case GameType::GuildOccupation:
        case GameType::RankerCut:
        case GameType::Dungeon: return true;
        default: return false;
    }
}

bool worldInPlay() { return worldIsPlayType(World::GetInstance()->GetGameType()); }

}  // namespace

WorldScene::WorldScene() = default;

WorldScene::~WorldScene() = default;

bool WorldScene::init() {
    if (!eng::ColourLayer::init()) return false;
    setColor(eng::Color3B::BLACK);
    if (eng::KeyListener* keys = eng::KeyListener::create()) {
        keys->onKeyReleased = [this](int code, eng::Event* e) { onKeyReleased(code, e); };
        eng::dispatcher().addListener(keys, this);
    }
    std::srand(unsigned(Clock::GetCurrentTimeS()));
    ptWorld_ = std::make_unique<PTWorld>();
    ptWorld_->Init(this);
    // Both parts stay hidden until an enter message has been handled, so no empty field shows
    // while the lobby is awaited.
    ptWorld_->SetVisible(false);
    uiWorld_ = std::make_unique<UiWorld>();
    uiWorld_->Init(this);
    uiWorld_->SetVisible(false);
    touchEffect_ = std::make_unique<UiTouchEffect>();
    touchEffect_->Init(this, kWorldTouchEffectScale);
    const PlayerBaseRecord* record = PlayerRecord();
    // Without a player record init fails before the lobby request is sent, and the starting
    // balances below are never read from null.
    if (!record) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no player for the world scene", LOG_SRC);
        return false;
    }
    lastGold_ = record->gold();
    lastRuby_ = record->diamonds();
    lastDimensionStone_ = record->energy();
    NetworkConnector* net = GameManager::GetInstance()->GetNetworkConnector();
    // A missing connection is only logged and init still succeeds, but the scene then stays idle
    // because ready_ waits for a region message.
    if (GameChannel* game = net ? net->GetGameChannel() : nullptr) game->Send(kEnterRegionReq, kWorldLobbyRegion, false);
    else Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,no game connection to enter the lobby", LOG_SRC);
    buildCurrencyFrames();
    initPremiumBuffNotification();
    return true;
}

void WorldScene::update(float dt) {
    if (!ready_ || !worldInPlay()) return;
    if (ptWorld_) ptWorld_->Update(dt);
    if (uiWorld_) uiWorld_->UpdateUi(dt);
}

// Depends on the game type only, not on ready_, so a caller can get the view before its first
// update.
PTWorld* WorldScene::GetPTWorld() const { return worldInPlay() ? ptWorld_.get() : nullptr; }

UiWorld* WorldScene::GetUiWorld() const { return worldInPlay() ? uiWorld_.get() : nullptr; }

void WorldScene::setVisibleByGameMode() {
    // This only ever shows the parts; for a game type that is not playable it leaves them as they
    // were.
    if (!worldInPlay()) return;
    if (ptWorld_) ptWorld_->SetVisible(true);
    if (uiWorld_) uiWorld_->SetVisible(true);
}

void WorldScene::onKeyReleased(int keyCode, eng::Event* event) {
    // Not tied to ready_ or the game type, unlike update: the HUD gets the key as soon as it
    // exists.
    if (uiWorld_) uiWorld_->OnKeyReleased(keyCode, event);
}

void WorldScene::TouchBackKey(int keyCode, eng::Event* event) { onKeyReleased(keyCode, event); }

void WorldScene::ShowTouchEffect(const eng::Vec2& point) {
    if (ready_ && touchEffect_) touchEffect_->ShowTouchEffect(point);
}

void WorldScene::ReplaceParts(std::unique_ptr<PTWorld> view, std::unique_ptr<UiWorld> hud) {
    // The scene takes ownership and the replaced object is destroyed. Init is not called on the
    // new one, so the caller hands it over ready for use.
    if (view) ptWorld_ = std::move(view);
    if (hud) uiWorld_ = std::move(hud);
}

// The scene's own steps; each hands the message on to the view and the HUD
// itself, where its steps fall between theirs.
const Hears<WorldScene> WorldScene::kHears[] = {
    {GameMessage::UpdateMoneyNotify, &WorldScene::moneyChanged},
    {GameMessage::ChargeEnergyRes, &WorldScene::dimensionStoneChanged},
    {GameMessage::ItemListNotify, &WorldScene::itemsArrived},
    {GameMessage::PremiumBuffNotify, &WorldScene::premiumBuffStarted},
    {ArenaMessage::EnterRegionBattleNotify, &WorldScene::regionEntered},
    {ArenaMessage::EnterRaidBattleNotify, &WorldScene::battleEntered},
    {ArenaMessage::EnterDuelBattleNotify, &WorldScene::battleEntered},
    // The HUD's duel display hears it from elsewhere; the scene holds it back.
    {ArenaMessage::StartDuelFail, &WorldScene::heardOnly},
    {ClientEvent::Event10006, &WorldScene::heardOnly},
    {GameMessage::StampListNotify, &WorldScene::heardOnly},
};

namespace {

// Posted to the scene itself by a panel, never taken from the controller.
constexpr uint16_t kWorldPostedOnly[] = {ClientEvent::PotionShopOpenEvent, ClientEvent::TodayWorkGoEvent};

}  // namespace

HearsSpan<WorldScene> WorldScene::Hearing() { return HearsOf(kHears); }

bool WorldScene::Takes(uint16_t id) {
    // The refusal comes before the lookups, as the HUD or the view may list these ids too.
    // ProcessPacket does not ask this method, so an event posted straight to the scene still gets
    // through.
    for (uint16_t posted : kWorldPostedOnly)
        if (posted == id) return false;
    return HearsId(Hearing(), id) || PTWorld::Takes(id) || UiWorld::Takes(id);
}

void WorldScene::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    // A message with a row in kHears stops here, so its step must pass it on itself if the view or
    // HUD needs it. The heardOnly rows use this to keep a message from both.
    if (HearOwn(*this, Hearing(), *packet)) return;
    if (PTWorld::Takes(packet->type())) toView(*packet);
    if (UiWorld::Takes(packet->type())) toHud(*packet);
}

void WorldScene::toView(const PacketBase& packet) {
    if (ptWorld_) ptWorld_->ProcessPacket(&packet);
}

void WorldScene::toHud(const PacketBase& packet) {
    if (uiWorld_) uiWorld_->ProcessPacket(&packet);
}

void WorldScene::toViewThenHud(const PacketBase& packet) {
    toView(packet);
    toHud(packet);
}

// Handed to the scene, which has nothing to do with it yet.
void WorldScene::heardOnly(const PacketBase&) {}

void WorldScene::moneyChanged(const PacketBase& packet) {
    // The balances are updated before the message is handed on, so the panels that hear it come
    // after the scene's own update.
    updateMoney(UpdateMoneyReason(packet.i8(kWorldMoneyReasonOffset)));
    PanelManager::GetInstance()->HandOn(packet, panel_steps::Road::Hud, false, false);
}

void WorldScene::dimensionStoneChanged(const PacketBase&) { updateDimensionStone(); }

void WorldScene::itemsArrived(const PacketBase& packet) {
    // The scene shows the items first and then passes the list to the HUD; the view does not get
    // it from here.
    showAcquiredItem(packet);
    toHud(packet);
}

void WorldScene::premiumBuffStarted(const PacketBase& packet) {
    // An empty name drops the whole message, for the view and HUD as well. A length byte of 200
    // reads as -56 and is dropped too.
    if (packet.i8(kWorldPremiumNameLengthOffset) <= 0) return;
    showPremiumBanner(packet);
    toViewThenHud(packet);
}

void WorldScene::regionEntered(const PacketBase& packet) {
    updateAll();
    placeFramesForRegion();
    // The view and HUD handle the message before they are made visible, so they do not appear with
    // the state of the previous region. ready_ follows last, which lets update and touch effects
    // start only on a region that has been set up.
    toViewThenHud(packet);
    setVisibleByGameMode();
    ready_ = true;
    if (GameController* gc = GameController::GetInstance()) gc->ResetTouchInfoList();
}

void WorldScene::battleEntered(const PacketBase& packet) {
    // Amounts are brought up to date even though three frames are hidden below.
    updateAll();
    toViewThenHud(packet);
    setVisibleByGameMode();
    // Only these three frames are hidden; the soul stone, equipment coin and guild coin frames
    // keep their state. The check covers a frame that does not exist.
    for (int kind : {CURRENCY_FRAME_GOLD, CURRENCY_FRAME_RUBY, CURRENCY_FRAME_DIMENSION_STONE})
        if (eng::Node* f = currencyFrame(kind)) f->setVisible(false);
}
