// What views, figures and models reach of the game manager, the connector,
// the root controller and the platform facade without depending on them: the
// two connections' senders, the stored data, the skeleton cache, the waiting
// overlay, the restart in place and the cloud backup. Each does nothing (or
// gives null) before its owner exists. Defined with the controller
// (Classes/App/GameControllerServices.cpp). The sprite cache is
// SpriteCache::Running().
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Fwd.h"

namespace skel {
class SkeletonNode;
}
class ArenaChannel;
class PacketBase;
class PTBattle;
class GameChannel;
class SpineManager;
class StoredData;

// The connections' senders; null while there is none.
GameChannel* CurrentGameChannel();
ArenaChannel* CurrentArenaChannel();
StoredData* CurrentStoredData();
SpineManager* CurrentSpineManager();
// SpineManager::CreateWithBinary through the shared skeleton cache: an
// autoreleased node not added anywhere, or null.
skel::SkeletonNode* CreateFigureSkeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale,
                                         bool useCache);
// The low-quality byte of the stored settings is set.
bool IsLowQualityMode();
// NetworkConnector::GetServerTime, in seconds; the device's clock while
// there is no connector.
int64_t CurrentServerTime();
// GameController::ShowResponseWaiting.
void ShowWaitingOverlay();
// GameController::ShowItemReceiveEffect: the reward fly-in, queued behind
// the ones before it.
void QueueItemReceiveEffect(int32_t attachmentType, int32_t equipmentType, int16_t dataId, int64_t amount);
// GameController::Restart: the restart runs at the controller's next step.
void RestartGame();
// ExternalManager::SaveData and LoadData: the outcome comes back through the
// platform's callbacks.
void SaveToCloud(const uint8_t* bytes, int32_t length);
void LoadFromCloud();

// The platform's pages and services (ExternalManager), for the views that
// open them. SendMail hands its three texts on in call order.
void ShowWebPage(const std::string& url);
void SendMail(const std::string& first, const std::string& second, const std::string& third);
void ShareApp(const std::string& title, const std::string& message, const std::string& link);
void ShowStorePage();
void ShowLeaderBoard();
void ShowAchievements();
// ExternalManager::ShowFullAds: a full-screen ad.
void ShowFullScreenAd();
// ExternalManager::ShowRewardedAds: a rewarded video of that RewardAdType;
// the platform's answer asks the server for the reward. False for a kind
// it refuses.
bool ShowRewardedAd(int32_t kind);
void EnablePush(bool on);
void CancelPush();
std::string DeviceInfo();
// The running world scene's currency frames: none (WorldScene::
// SetCurrencyFrame_Empty), the lobby's (_DefaultLobby), the status tab's
// (_CharacterStatus), the enhancement tab's (_CharacterEnhancement) or the
// temple's: its menu's (_Temple(true)) or its views' (_Temple(false), with
// the soul stone), the arena's (_Arena: gold, ruby, dimension stone) or the
// castle's (_Castle: gold and ruby); nothing off the world scene.
enum class CurrencyFrame : int8_t {
    Empty, Lobby, CharacterStatus, CharacterEnhancement, TempleMenu, TempleView, Arena, Castle
};
void SetWorldCurrencyFrame(CurrencyFrame frames);
// The world scene's HUD shows its whole chat window (UiWorld::
// ShowWholeChattingPanel); nothing off the world scene.
void ShowWorldWholeChatting();
// GameController::ShowTutorialType.
void ShowTutorialOfType(int type);
// The controller's UI root (its current scene), which the modal dialogs of
// the screens hang on; null while there is none.
eng::Node* CurrentUiRoot();
// The battle view of the world scene's field view while a battle is in
// play; null elsewhere.
PTBattle* CurrentBattleView();
// GameController's count of rapid touches (the one the macro warning reads)
// back to 0.
void ResetRapidTouchCount();
// The lobby display's reach into the controller and the platform facade.
// GameController::GetOfflineHuntingResultPacket: an empty record without a controller.
PacketBase OfflineHuntingResultRecord();
// ExternalManager's market of the running build (MarketType).
int32_t CurrentMarketType();

// The costume shop's currency frames (WorldScene::SetCurrencyFrame_Costume:
// gold and ruby); nothing off the world scene.
void SetWorldCurrencyFrameCostume();

// The shops' currency frames (WorldScene::SetCurrencyFrame_Forge: gold,
// ruby and equipment coin; _Grocery and _Potion: gold and ruby); nothing off
// the world scene.
enum class ShopCurrencyFrame : int8_t { Forge, Grocery, Potion };
void SetWorldShopCurrencyFrame(ShopCurrencyFrame frames);

// The pet hall's currency frames (WorldScene::SetCurrencyFrame_Pet: gold,
// ruby and guild coin); nothing off the world scene.
void SetWorldCurrencyFramePet();

// The guild hall's currency frames (WorldScene::SetCurrencyFrame_Guild:
// gold and ruby); nothing off the world scene.
void SetWorldCurrencyFrameGuild();

// The paid shop's currency frames (WorldScene::SetCurrencyFrame_IapShop:
// guild coin, dimension stone, gold and ruby over the mask); nothing off
// the world scene.
void SetWorldCurrencyFrameIapShop();
// The package shop's currency frames (WorldScene::SetCurrencyFrame_PackageShop:
// preset 4 when plain, else preset 7); nothing off the world scene.
void SetWorldCurrencyFramePackageShop(bool plain);
// One currency frame of the world scene (CurrencyFrameType kind) at a
// fraction of the visible area.
struct CurrencyFramePlace {
    int32_t kind = 0;
    float x = 0.5f, y = 0.5f;
    bool shown = false;
};
constexpr int kCurrencyFramePlaces = 6;
// WorldScene::SetCurrencyFrame with these entries; nothing off the world
// scene.
void SetWorldCurrencyFrames(bool mask, const CurrencyFramePlace (&places)[kCurrencyFramePlaces]);
// The HUD's character tab menu shows its status tab
// (UiWorld::IsVisibleCharacterStatusPanel); false off the world scene.
bool WorldCharacterStatusShown();
