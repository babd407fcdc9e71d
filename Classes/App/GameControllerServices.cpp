/*
 * Forwards free functions to the game manager's services, the root controller, the running world
 * scene and the platform facade, so callers need none of those types. The owner is looked up again
 * on each call and no pointer is kept here, which lets the answers follow a restart or a scene
 * change. Calls for the world scene test the current scene's type first and do nothing, or answer
 * null or false, when another scene runs. The platform calls go straight to ExternalManager and
 * need neither controller nor game manager.
 */
#include "Classes/App/FigureServices.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/PlatformServices.h"
#include "Classes/App/ScreenServices.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/WorldFrames.h"

#include "Classes/App/GameController.h"
#include "Classes/App/SpineManager.h"
#include "Classes/App/StoredData.h"
#include "Classes/Battle/PTWorld.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Base/Clock.h"
#include "framework/External/ExternalManager.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"

namespace {
// Asking never makes the game manager.
GameManager* servicesOwner() { return GameManager::IfExists(); }

// Null when the game manager is not there or has no connector yet; the functions below pass either
// case on as one null.
NetworkConnector* servicesNet() {
    GameManager* gm = servicesOwner();
    return gm ? gm->GetNetworkConnector() : nullptr;
}
}  // namespace

GameChannel* CurrentGameChannel() {
    NetworkConnector* net = servicesNet();
    return net ? net->GetGameChannel() : nullptr;
}

ArenaChannel* CurrentArenaChannel() {
    NetworkConnector* net = servicesNet();
    return net ? net->GetArenaChannel() : nullptr;
}

// Values read before and after the connector appears may come from different clocks, so their
// difference need not be elapsed time.
int64_t CurrentServerTime() {
    const NetworkConnector* net = servicesNet();
    return net ? net->GetServerTime() : Clock::GetCurrentTimeS();
}

StoredData* CurrentStoredData() {
    GameManager* gm = servicesOwner();
    return gm ? gm->GetStoredData() : nullptr;
}

SpineManager* CurrentSpineManager() {
    GameManager* gm = servicesOwner();
    return gm ? gm->GetSpineManager() : nullptr;
}

// Null also when there is no skeleton cache yet, so the result needs a test before it is added to
// a node.
skel::SkeletonNode* CreateFigureSkeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale,
                                         bool useCache) {
    SpineManager* spines = CurrentSpineManager();
    return spines ? spines->CreateWithBinary(skeletonFile, atlasFile, scale, useCache) : nullptr;
}

// Without stored data the answer is false, so a view built that early gets the normal quality.
bool IsLowQualityMode() {
    StoredData* stored = CurrentStoredData();
    return stored && stored->GetSettings().lowQualityEnable != 0;
}

// Asking again while the overlay is up does not restart its time-out. It is taken down by the
// controller's HideResponseWaiting, not from here.
void ShowWaitingOverlay() {
    if (GameController* gc = GameController::GetInstance()) gc->ShowResponseWaiting();
}

// Queues the display only. Without a controller the effect is dropped, not kept for later.
void QueueItemReceiveEffect(int32_t attachmentType, int32_t equipmentType, int16_t dataId, int64_t amount) {
    if (GameController* gc = GameController::GetInstance())
        gc->ShowItemReceiveEffect(attachmentType, equipmentType, dataId, amount);
}

void RestartGame() {
    if (GameController* gc = GameController::GetInstance()) gc->Restart();
}

void SaveToCloud(const uint8_t* bytes, int32_t length) {
    ExternalManager::GetInstance()->SaveData(bytes, length);
}

void LoadFromCloud() {
    ExternalManager::GetInstance()->LoadData();
}

void ShowWebPage(const std::string& url) { ExternalManager::GetInstance()->ShowWebView(url); }
// The char pointers belong to the caller's strings and are sure to hold only during the call.
void SendMail(const std::string& first, const std::string& second, const std::string& third) {
    ExternalManager::GetInstance()->SendMail(first.c_str(), second.c_str(), third.c_str());
}
void ShareApp(const std::string& title, const std::string& message, const std::string& link) {
    ExternalManager::GetInstance()->ShareApp(title.c_str(), message.c_str(), link.c_str());
}
void ShowStorePage() { ExternalManager::GetInstance()->GoReviewPage(); }
void ShowLeaderBoard() { ExternalManager::GetInstance()->ShowLeaderBoard(); }
void ShowAchievements() { ExternalManager::GetInstance()->ShowAchievements(); }
void ShowFullScreenAd() { ExternalManager::GetInstance()->ShowFullAds(); }
bool ShowRewardedAd(int32_t kind) { return ExternalManager::GetInstance()->ShowRewardedAds(kind); }
void EnablePush(bool on) { ExternalManager::GetInstance()->EnablePush(on); }
void CancelPush() { ExternalManager::GetInstance()->CancelPush(); }
std::string DeviceInfo() { return ExternalManager::GetInstance()->GetDeviceInfo(); }
void SetWorldCurrencyFrame(CurrencyFrame frames) {
    GameController* gc = GameController::GetInstance();
    auto* scene = gc ? dynamic_cast<WorldScene*>(gc->currentScene()) : nullptr;
    if (!scene) return;
    // Each value of CurrencyFrame has its case and there is no default: a value added without one
    // would leave the scene's frames as they are.
    switch (frames) {
        case CurrencyFrame::Empty: scene->SetCurrencyFrame_Empty(); break;
        case CurrencyFrame::Lobby: scene->SetCurrencyFrame_DefaultLobby(); break;
        case CurrencyFrame::CharacterStatus: scene->SetCurrencyFrame_CharacterStatus(); break;
        case CurrencyFrame::CharacterEnhancement: scene->SetCurrencyFrame_CharacterEnhancement(); break;
        case CurrencyFrame::TempleMenu: scene->SetCurrencyFrame_Temple(true); break;
        case CurrencyFrame::TempleView: scene->SetCurrencyFrame_Temple(false); break;
        case CurrencyFrame::Arena: scene->SetCurrencyFrame_Arena(); break;
        case CurrencyFrame::Castle: scene->SetCurrencyFrame_Castle(); break;
    }
}

void ShowWorldWholeChatting() {
    GameController* gc = GameController::GetInstance();
    auto* scene = gc ? dynamic_cast<WorldScene*>(gc->currentScene()) : nullptr;
    // Both the scene and its HUD may be null; either one ends the call quietly.
    if (UiWorld* hud = scene ? scene->GetUiWorld() : nullptr) hud->ShowWholeChattingPanel();
}

// With no controller the tutorial step is not logged either.
void ShowTutorialOfType(int type) {
    if (GameController* gc = GameController::GetInstance()) gc->ShowTutorialType(type);
}

// The answer changes with the scene, so ask again at each use instead of keeping the pointer
// across a scene change.
eng::Node* CurrentUiRoot() {
    GameController* gc = GameController::GetInstance();
    return gc ? gc->currentScene() : nullptr;
}

// Goes straight to the scene: the panels, the packet observer and the test of which types a scene
// hears, all part of GameController::ProcessPacket, are left out. Use PostClientEvent for an event
// the panels should hear too. The cast gives null for no scene as well as for one that takes no
// records.
void HandToCurrentScene(const PacketBase& event) {
    if (auto* scene = dynamic_cast<NetHandler*>(CurrentUiRoot())) scene->ProcessPacket(&event);
}

// Each link may be missing: controller, world scene, field view. The first null ends the chain.
PTBattle* CurrentBattleView() {
    GameController* gc = GameController::GetInstance();
    WorldScene* scene = gc ? dynamic_cast<WorldScene*>(gc->currentScene()) : nullptr;
    PTWorld* view = scene ? scene->GetPTWorld() : nullptr;
    return view ? view->GetBattleView() : nullptr;
}

// Clears the count alone; the time of the last touch and the touches kept by place stay. From a
// count of 380, a touch soon after counts as 1.
void ResetRapidTouchCount() {
    if (GameController* gc = GameController::GetInstance()) gc->ResetRapidTouchCount();
}

// The record can have an empty body, so check its length before reading fields.
PacketBase OfflineHuntingResultRecord() {
    GameController* gc = GameController::GetInstance();
    return gc ? gc->GetOfflineHuntingResultPacket() : PacketBase();
}

int32_t CurrentMarketType() { return ExternalManager::GetInstance()->GetMarketType(); }

void SetWorldCurrencyFrameCostume() {
    GameController* gc = GameController::GetInstance();
    if (auto* scene = gc ? dynamic_cast<WorldScene*>(gc->currentScene()) : nullptr) scene->SetCurrencyFrame_Costume();
}

void SetWorldShopCurrencyFrame(ShopCurrencyFrame frames) {
    GameController* gc = GameController::GetInstance();
    auto* scene = gc ? dynamic_cast<WorldScene*>(gc->currentScene()) : nullptr;
    if (!scene) return;
    switch (frames) {
        case ShopCurrencyFrame::Forge: scene->SetCurrencyFrame_Forge(); break;
        case ShopCurrencyFrame::Grocery: scene->SetCurrencyFrame_Grocery(); break;
        case ShopCurrencyFrame::Potion: scene->SetCurrencyFrame_Potion(); break;
    }
}

void SetWorldCurrencyFramePet() {
    GameController* gc = GameController::GetInstance();
    if (auto* scene = gc ? dynamic_cast<WorldScene*>(gc->currentScene()) : nullptr) scene->SetCurrencyFrame_Pet();
}

void SetWorldCurrencyFrameGuild() {
    GameController* gc = GameController::GetInstance();
    if (auto* scene = gc ? dynamic_cast<WorldScene*>(gc->currentScene()) : nullptr) scene->SetCurrencyFrame_Guild();
}

namespace {
// Null both without a controller and while another kind of scene runs, so one test covers the two
// cases.
WorldScene* runningWorldScene() {
    GameController* gc = GameController::GetInstance();
    return gc ? dynamic_cast<WorldScene*>(gc->currentScene()) : nullptr;
}
}  // namespace

void SetWorldCurrencyFrameIapShop() {
    if (WorldScene* scene = runningWorldScene()) scene->SetCurrencyFrame_IapShop();
}

void SetWorldCurrencyFramePackageShop(bool plain) {
    if (WorldScene* scene = runningWorldScene()) scene->SetCurrencyFrame_PackageShop(plain);
}

void SetWorldCurrencyFrames(bool mask, const CurrencyFramePlace (&places)[kCurrencyFramePlaces]) {
    // Ties the size of the callers' array to the scene's own count of frames; changing one alone
    // stops the build instead of letting the loop below miss entries or run past them.
    static_assert(kCurrencyFramePlaces == kCurrencyFrameCount);
    WorldScene* scene = runningWorldScene();
    if (!scene) return;
    GameCurrencyFrameSetting s;
    s.maskVisible = mask;
    // Every place is written, shown or not. A caller that wants two frames fills two places and
    // leaves the other four at their defaults, which are hidden.
    for (int i = 0; i < kCurrencyFramePlaces; ++i)
        s.entries[i] = {places[i].kind, eng::Vec2(places[i].x, places[i].y), places[i].shown};
    scene->SetCurrencyFrame(s);
}

// False can mean another tab, no HUD or another scene; the caller cannot tell these apart.
bool WorldCharacterStatusShown() {
    WorldScene* scene = runningWorldScene();
    UiWorld* hud = scene ? scene->GetUiWorld() : nullptr;
    return hud && hud->IsVisibleCharacterStatusPanel();
}
