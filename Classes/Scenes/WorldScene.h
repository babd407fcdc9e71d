// Scene 5, where everything after the login is played: the lobby, fields,
// raids, duels, the tower and the rest, one after another. It owns the
// battle-field view, the HUD root and the touch feedback and hands the
// messages it hears on to them; it also keeps the currency frames along
// the top, the mask behind shop screens and the premium-buff banner.
#pragma once

#include <cstdint>
#include <memory>

#include "Classes/Net/NetHandler.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Node.h"
class PTWorld;
class UiWorld;
class UiTouchEffect;
template <class M>
struct Hears;
template <class M>
struct HearsSpan;

enum CurrencyFrameType : int32_t {
    CURRENCY_FRAME_GOLD = 0,
    CURRENCY_FRAME_RUBY = 1,
    CURRENCY_FRAME_DIMENSION_STONE = 2,
    CURRENCY_FRAME_SOUL_STONE = 3,
    CURRENCY_FRAME_EQUIPMENT_COIN = 4,
    CURRENCY_FRAME_GUILD_COIN = 5,
};
constexpr int kCurrencyFrameCount = 6;

// Which currency frames show, and where (fractions of the visible area).
struct GameCurrencyFrameSetting {
    struct Entry {
        int32_t kind = 0;  // CurrencyFrameType
        eng::Vec2 position;
        bool visible = false;
    };
    bool maskVisible = false;
    Entry entries[kCurrencyFrameCount];
};

// The signed byte after the header of UpdateMoneyNotify.
using UpdateMoneyReason = int16_t;

class WorldScene : public eng::ColourLayer, public NetHandler {
public:
    WorldScene();
    ~WorldScene() override;

    bool init() override;
    void update(float dt) override;
    void ProcessPacket(const PacketBase* packet) override;
    // The rows the scene runs steps of its own for; a message without one
    // goes on to the battle-field view when it hears the message, then to
    // the HUD root when it does.
    static HearsSpan<WorldScene> Hearing();
    // What the scene takes when the controller hands it on: its own rows,
    // the view's and the HUD's, but for the events posted to it alone.
    static bool Takes(uint16_t id);
    void onKeyReleased(int keyCode, eng::Event* event) override;

    // The on-screen back button: as if the device's key were released.
    void TouchBackKey(int keyCode, eng::Event* event);
    void ShowTouchEffect(const eng::Vec2& point);
    // Null outside the play game types.
    PTWorld* GetPTWorld() const;
    UiWorld* GetUiWorld() const;
    void setVisibleByGameMode();

    // --- the currency frames ---
    void SetCurrencyFrame(const GameCurrencyFrameSetting& setting);
    void SetCurrencyFrame_DefaultLobby();
    void SetCurrencyFrame_CharacterStatus();
    void SetCurrencyFrame_CharacterEnhancement();
    void SetCurrencyFrame_Arena();
    void SetCurrencyFrame_Castle();
    void SetCurrencyFrame_Forge();
    void SetCurrencyFrame_Grocery();
    void SetCurrencyFrame_Guild();
    void SetCurrencyFrame_Pet();
    void SetCurrencyFrame_PackageShop(bool plain);
    void SetCurrencyFrame_IapShop();
    void SetCurrencyFrame_Potion();
    void SetCurrencyFrame_Empty();
    void SetCurrencyFrame_Temple(bool plain);
    void SetCurrencyFrame_Costume();
    // The twelve presets by number (0 to 11); null past them.
    static const GameCurrencyFrameSetting* CurrencyPreset(int number);

    void updateMoney(UpdateMoneyReason reason);
    void updateDimensionStone();
    void updateGuildCoin();
    void updateSoulStone();
    void updateEquipmentCoin();
    void updateAll();
    void showAcquiredItem(const PacketBase& packet);
    void initPremiumBuffNotification();

    // --- for the tests ---
    bool IsReady() const { return ready_; }
    eng::Node* currencyFrame(int kind) const;
    eng::Label* currencyLabel(int kind) const;
    eng::Node* maskNode() const { return mask_; }
    eng::Sprite* premiumBanner() const { return banner_; }
    eng::Label* premiumTitle() const { return bannerTitle_; }
    UiTouchEffect* touchEffect() const { return touchEffect_.get(); }
    // Puts other view and HUD objects (recording doubles) in place of the
    // ones init made; a null one keeps what is there.
    void ReplaceParts(std::unique_ptr<PTWorld> view, std::unique_ptr<UiWorld> hud);

private:
    static const Hears<WorldScene> kHears[];
    void toView(const PacketBase& packet);
    void toHud(const PacketBase& packet);
    void toViewThenHud(const PacketBase& packet);
    void heardOnly(const PacketBase& packet);
    void moneyChanged(const PacketBase& packet);
    void dimensionStoneChanged(const PacketBase& packet);
    void itemsArrived(const PacketBase& packet);
    void premiumBuffStarted(const PacketBase& packet);
    void regionEntered(const PacketBase& packet);
    void battleEntered(const PacketBase& packet);
    struct CurrencyFrame {
        eng::NineSliceSprite* frame = nullptr;
        eng::Label* amount = nullptr;
    };
    void buildCurrencyFrames();
    void placeFramesForRegion();
    void showPremiumBanner(const PacketBase& packet);
    void floatGoldGain(int64_t gain);
    void setAmount(int kind, int64_t amount);

    std::unique_ptr<UiWorld> uiWorld_;
    std::unique_ptr<PTWorld> ptWorld_;
    bool ready_ = false;
    eng::Node* mask_ = nullptr;
    std::unique_ptr<UiTouchEffect> touchEffect_;
    CurrencyFrame frames_[kCurrencyFrameCount];  // by CurrencyFrameType
    int64_t lastGold_ = 0;
    int64_t lastRuby_ = 0;
    int32_t lastDimensionStone_ = 0;
    eng::Sprite* banner_ = nullptr;
    eng::Label* bannerTitle_ = nullptr;
};
