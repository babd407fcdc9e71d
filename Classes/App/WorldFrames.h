// The world scene's currency frames and HUD reach, for the screens that set
// them; nothing happens off the world scene. Defined with the controller
// (Classes/App/GameControllerServices.cpp).
#pragma once

#include <cstdint>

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
