// The HUD root of the world scene: it builds and owns the displays over the
// battle field (lobby, field, duel and raid), the player's plate, the
// community box, the whole chat, the quest box and, on first need, the
// character screen; its own options and auction buttons and the alarm. Each
// frame it updates the display of the game type; each message the scene
// hands it goes to each display or box present whose own row hears it in
// the HUD's state, in the root's order, with the root's own steps (kHears),
// and then on to the panels that hear it on the HUD's road, once. The
// displays are engine nodes on the scene graph; the root frees only the
// plate.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Hud/HudHears.h"
#include "Classes/Net/NetHandler.h"
#include "Classes/Panels/RowBindings.h"
#include "platform/engine/Fwd.h"

namespace skel {
class SkeletonNode;
}
class CharacterTabMenuPanel;
class CommunityTabPanel;
class QuestNotificationPanel;
class UiDuelPanel;
class UiFieldPanel;
class UiLobbyPanel;
class UiRaidPanel;
class UserInfoWidget;
class WholeChattingPanel;
class WorldScene;

class UiWorld : public NetHandler {
public:
    // How the root makes its displays; an empty maker makes the display's
    // own class (tests make recording ones).
    struct Makers {
        std::function<UiLobbyPanel*()> lobby;
        std::function<UiFieldPanel*()> field;
        std::function<UiDuelPanel*()> duel;
        std::function<UiRaidPanel*()> raid;
        std::function<CharacterTabMenuPanel*()> character;
        std::function<WholeChattingPanel*()> wholeChat;
        std::function<CommunityTabPanel*()> community;
        std::function<QuestNotificationPanel*()> quest;
    };

    UiWorld();
    explicit UiWorld(Makers makers);
    ~UiWorld() override;
    UiWorld(const UiWorld&) = delete;
    UiWorld& operator=(const UiWorld&) = delete;

    // Each receiver present whose row is open, in order, then the panels
    // that hear it on the HUD's road unless a receiver's row handed it on
    // or the root's step stopped it.
    void ProcessPacket(const PacketBase* packet) override;
    // Creates the root node at the visible origin on the scene, then InitUi.
    virtual void Init(WorldScene* scene);
    // The displays and buttons; nothing without a player.
    virtual void InitUi();
    // The display of the game type, the plate, then the quest box.
    virtual void UpdateUi(float dt);
    virtual void SetVisible(bool visible);
    // The back key: the click, then in the lobby with no panel shown and no
    // panel having taken this press, the quit popup shown or hidden again.
    // It closes no panel.
    virtual void OnKeyReleased(int keyCode, eng::Event* event);

    virtual void ShowWholeChattingPanel();
    virtual void ShowSimpleChattingPanel();
    virtual bool IsVisibleCharacterStatusPanel() const;
    // Makes the character screen on the scene when there is none yet.
    virtual void initCharacterTabPanel();
    // The plate from the player and the controlled creature (nothing outside
    // a battle), and its levels alone.
    virtual void updateAll();
    virtual void updatePlayInfo();
    // A running auction, in the lobby or a region.
    virtual bool isRaidAuctionAvailable() const;
    virtual void initLobbyAlarm();
    // The raid alarm at once (the argument is not read); the territory
    // alarm after delay seconds. Each starts again from transparent.
    virtual void ShowRaidAlarm(float delay);
    virtual void ShowGuildOccupationAlarm(float delay);

    eng::Node* rootNode() const { return rootNode_; }
    UiLobbyPanel* lobbyPanel() const { return lobbyPanel_; }
    UiFieldPanel* fieldPanel() const { return fieldPanel_; }
    UiDuelPanel* duelPanel() const { return duelPanel_; }
    UiRaidPanel* raidPanel() const { return raidPanel_; }
    CharacterTabMenuPanel* characterTabMenuPanel() const { return characterTabMenuPanel_; }
    WholeChattingPanel* wholeChattingPanel() const { return wholeChattingPanel_; }
    CommunityTabPanel* communityTabPanel() const { return communityTabPanel_; }
    QuestNotificationPanel* questNotificationPanel() const { return questNotificationPanel_; }
    UserInfoWidget* userInfoWidget() const { return userInfoWidget_.get(); }
    eng::ui::Button* optionButton() const { return optionButton_; }
    eng::ui::Button* auctionButton() const { return auctionButton_; }
    skel::SkeletonNode* alarmAnimation() const { return alarmAnimation_; }

    // The root's own steps, in rows by message.
    static HudHearsSpan<UiWorld> Hearing();
    // A row of the root, of a display or box it carries, or a panel that
    // hears the id on the HUD's road.
    static bool Takes(uint16_t id);
    // The receivers ("root" among them) a message is handed to, in order,
    // whatever the state; the names of the displays and boxes in the
    // root's order; whether the named one has a row for the id.
    static std::vector<const char*> ReceiversOf(uint16_t id);
    static std::vector<const char*> ReceiverNames();
    static bool ReceiverHears(const char* name, uint16_t id);
    // Every id the root or a receiver has a row for, each once, rising.
    static std::vector<uint16_t> HeardIds();

    // A display or box the root hands messages to.
    struct Receiver {
        const char* name;
        NetHandler* (*of)(const UiWorld&);
        // A row for the id, whatever the state; an open one now.
        bool (*hears)(uint16_t id);
        bool (*hearsNow)(uint16_t id, const HudNow& now);
        // Its row, once handed the message, decides itself whether the
        // panels hear it.
        bool (*handsOn)(uint16_t id);
    };
    // A message whose receivers go in another order; "root" is the root's
    // own step. Only the receivers named are handed it.
    struct Order {
        uint16_t id;
        std::array<const char*, 4> names;
    };

private:
    static const HudHears<UiWorld> kHears[];
    static const Receiver kReceivers[];
    static const Order kOrders[];
    static const Order* orderOf(uint16_t id);
    static const Receiver* receiverNamed(const char* name);

    // The rows' steps.
    void nameChanged(const PacketBase& packet);
    void refreshPlate(const PacketBase& packet);
    void gradeChanged(const PacketBase& packet);
    void raidOpened(const PacketBase& packet);
    void soulStrengthened(const PacketBase& packet);
    void auctionChanged(const PacketBase& packet);
    void enterRegion(const PacketBase& packet);
    void enterRaid(const PacketBase& packet);
    void enterDuel(const PacketBase& packet);
    void characterTabOpen(const PacketBase& packet);
    void partyVisibility(const PacketBase& packet);
    void todayWorkGo(const PacketBase& packet);
    void randomQuestGo(const PacketBase& packet);

    void handTo(const Receiver& r, const PacketBase& packet, const HudNow& now);

    // The panels that hear the message on the HUD's road, once per message.
    void toPanels(const PacketBase& packet);
    // The lobby display, which hands on to the panels the ids it takes.
    void toLobbyDisplay(const PacketBase& packet);
    void openCharacterTab(int tab);
    void showAuctionButton();
    // The option button, the player's plate and the auction button as a
    // battle enter leaves them.
    void showCorners(bool option, bool plate, bool auction);
    void playAlarm(float fx, float fy, const char* const* animations, float delay);

    Makers makers_;
    WorldScene* scene_ = nullptr;
    eng::Node* rootNode_ = nullptr;
    UiLobbyPanel* lobbyPanel_ = nullptr;
    UiFieldPanel* fieldPanel_ = nullptr;
    UiDuelPanel* duelPanel_ = nullptr;
    UiRaidPanel* raidPanel_ = nullptr;
    CharacterTabMenuPanel* characterTabMenuPanel_ = nullptr;
    WholeChattingPanel* wholeChattingPanel_ = nullptr;
    CommunityTabPanel* communityTabPanel_ = nullptr;
    QuestNotificationPanel* questNotificationPanel_ = nullptr;
    std::unique_ptr<UserInfoWidget> userInfoWidget_;
    // What the plate's exp line shows (levels and experience), so a frame or
    // message that changes none of it formats no text.
    std::array<int64_t, 6> plateExp_{};
    bool plateExpShown_ = false;
    // What the whole plate last showed; apart from the exp line's, so a level
    // the frame's exp line took still reaches the grade through the whole.
    std::array<int64_t, 8> plateAll_{};
    bool plateAllShown_ = false;
    std::string plateName_;
    eng::ui::Button* optionButton_ = nullptr;
    eng::ui::Button* auctionButton_ = nullptr;
    // What the option button, the player's plate and the auction button show,
    // applied by their rows where a battle enter or the auction changes them.
    bool optionShown_ = false, plateShown_ = true, auctionShown_ = true;
    Bindings shown_, auction_;
    skel::SkeletonNode* alarmAnimation_ = nullptr;
    // Set when a receiver's row handed this message to the panels already;
    // stopped_ when the root's step stopped it going on.
    bool handedOn_ = false;
    bool stopped_ = false;
};
