// The HUD root of the world scene: it builds and owns the displays over the
// battle field (lobby, field, duel and raid), the player's plate, the
// community box, the whole chat, the quest box and, on first need, the
// character screen; its own options and auction buttons and the alarm. Each
// frame it updates the display of the game type; each message the scene
// hands it goes to the displays its row names (kHears, by game type), and
// then on to the panels that hear it on the HUD's road, once. The displays
// are engine nodes on the scene graph; the root frees only the plate.
#pragma once

#include <functional>
#include <memory>

#include "Classes/Net/NetHandler.h"
#include "Classes/Player/Listeners.h"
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

    // The message's row; an id in no row goes to the lobby display when it
    // hears it, or to the field display outside the lobby when that one
    // does, or to the quest box, and then to the panels that hear it on the
    // HUD's road unless the display's row hands it on itself.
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

    // What the root hears, in rows by message.
    static HearsSpan<UiWorld> Hearing();
    // Its rows, the lobby or field display's or the quest box's, or a panel
    // that hears the id on the HUD's road.
    static bool Takes(uint16_t id);

private:
    static const Hears<UiWorld> kHears[];

    // The rows' steps (the message table).
    void characterChanged(const PacketBase& packet);
    void toLobby(const PacketBase& packet);
    void duelMessage(const PacketBase& packet);
    void battleEvent(const PacketBase& packet);
    void chatMessage(const PacketBase& packet);
    void missionUpdated(const PacketBase& packet);
    void equipmentList(const PacketBase& packet);
    void itemList(const PacketBase& packet);
    void fever(const PacketBase& packet);
    void raidOpened(const PacketBase& packet);
    void regionOpenClose(const PacketBase& packet);
    void toCharacter(const PacketBase& packet);
    void soulStrengthened(const PacketBase& packet);
    void toFieldOutsideLobby(const PacketBase& packet);
    void guildMembers(const PacketBase& packet);
    void toCommunity(const PacketBase& packet);
    void toCommunityThenField(const PacketBase& packet);
    void toWholeChat(const PacketBase& packet);
    void toQuest(const PacketBase& packet);
    void auctionChanged(const PacketBase& packet);
    void toRaid(const PacketBase& packet);
    void toBattleDisplay(const PacketBase& packet);
    void enterRegion(const PacketBase& packet);
    void enterRaid(const PacketBase& packet);
    void enterDuel(const PacketBase& packet);
    void characterTabOpen(const PacketBase& packet);
    void toDuel(const PacketBase& packet);
    void partyVisibility(const PacketBase& packet);
    void todayWorkGo(const PacketBase& packet);
    void randomQuestGo(const PacketBase& packet);

    // The panels that hear the message on the HUD's road, once per message.
    void toPanels(const PacketBase& packet);
    // The lobby display, which hands on to the panels the ids it takes.
    void toLobbyDisplay(const PacketBase& packet);
    void openCharacterTab(int tab);
    void showAuctionButton();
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
    eng::ui::Button* optionButton_ = nullptr;
    eng::ui::Button* auctionButton_ = nullptr;
    skel::SkeletonNode* alarmAnimation_ = nullptr;
    // Set when this message's row handed it to the panels already, or
    // stopped it going on.
    bool handedOn_ = false;
};
