// The client world state: the player, the battle mirror, the raid layout,
// the notices and the event banners, and what belongs to no single feature
// (the game type and region, the login state, the lobby's server list, the
// badge counters, the content-reset countdowns, the fever, enhancement
// bonus and premium buff times, the raid and region open flags, a few
// server blocks screens read whole).
//
// Every decoded server message that concerns the model reaches
// ProcessPacket first; it hands the message to each model that lists it
// among the messages it hears (the world itself, the player and its
// models, the battle, the raid, the notices), in a fixed order per message.
// Only then do the scenes and panels see it.
#pragma once

#include <cstdint>
#include <memory>

#include "Classes/Net/NetHandler.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/NotificationType.h"
#include "Server/CommonData/GameType.h"
#include "framework/Base/Countdown.h"
#include "framework/Base/Singleton.h"
#include "framework/Network/LobbyMessages.h"

class PacketBase;
class User;
class Battle;
class Raid;
class Notice;
class EventImage;
class PartyManager;
class Creature;

class World : public NetHandler, public Singleton<World> {
public:
    static constexpr int kResetCountdowns = 11;
    static constexpr int kRaidTypes = 3;
    static constexpr int kNotificationTypes = 64;
    static constexpr size_t kCharacterSlotInfoSize = 1446;
    static constexpr size_t kTopRankerListSize = 252;

    // The readers of the reset countdowns.
    enum ResetCountdown : int {
        RESET_PRIVATE_STORE = 0,
        RESET_WEEKLY = 2,
        RESET_DUNGEON = 3,
        RESET_PACKAGE_SHOP = 5,
        RESET_RANDOM_STORE = 6,
        RESET_WORLD_MAP = 7,
        RESET_FREE_REINCARNATION = 8,
        RESET_EQUIPMENT_PACKAGE = 9,
    };

    World();
    ~World() override;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Makes the player, the battle, the raid layout and the notices, and
    // starts the 30-second badge timer. Always true.
    bool Init();
    // Frees the owned objects and zeroes every member.
    void Release();

    // The kind of play session; a change tells the screens (the chat panel
    // hides).
    void SetGameType(GameType type);
    GameType GetGameType() const { return gameType; }
    GameType GetPreviousGameType() const { return previousGameType; }
    int16_t GetRegionId() const { return regionId; }
    // The region-battle notification sets it; tests set it directly.
    void SetRegionId(int16_t region) { regionId = region; }

    // Fixes the login state once per run (1 no language chosen yet, 2 new
    // player, 3 known player) and returns it.
    int ProcessLoginState();
    int GetLoginState() const { return loginState; }
    // The agreement panel makes a new player a known one (3).
    void SetLoginState(int state) { loginState = state; }
    // The rule: no language chosen yet 1; else the first tutorial done 3;
    // else no account stored 2; else 3.
    static int DecideLoginState(bool languageChosen, bool firstTutorialDone, bool accountStored);

    // The per-frame model update: the battle, the player, the countdowns.
    void Play(float dt);

    // The battle's sides and the player's own creature while a battle of
    // the duel or of a raid, region, tower, guild occupation, ranker cut or
    // dungeon is on; null otherwise.
    PartyManager* GetPartyManager() const;
    Creature* GetControlledCreature() const;

    // Badge counters by NotificationType 1 to 63; any other type reads 0 and
    // changes nothing. A counter never goes below 0.
    void AddNotification(NotificationType type);
    void DeleteNotification(NotificationType type);
    int32_t GetNotificationCount(NotificationType type) const;
    void ClearNotification(NotificationType type);

    bool IsInLobby() const;
    bool IsInHuntingField() const;
    // Whether the raid of the raid model's current type is open.
    bool IsRaidOpen() const;
    // One failed anti-macro check; the third sends the macro report.
    void AddMacroCheckingCount();
    // The status of the first listed server with that number, 0 when none.
    int GetSelectedServerStatus(int number) const;
    // The ten game servers of the lobby's hello answer.
    void SetServerList(const GameServerDescInfo* servers, int count);
    const GameServerDescInfo* GetServerList() const { return serverList; }
    // Whether the finished play named by the message raises the show-ad badge.
    bool CheckShowAdsNotification(int messageId);
    bool IsPremiumBuffOn() const;

    void ProcessPacket(const PacketBase* packet) override;

    User* GetUser() const { return user.get(); }
    // The player's user while there is a world (null before it is made and
    // after it is gone).
    static User* CurrentUser() {
        const World* w = IfExists();
        return w ? w->GetUser() : nullptr;
    }
    Battle* GetBattle() const { return battle.get(); }
    Raid* GetRaid() const { return raid.get(); }
    Notice* GetNotice() const { return notice.get(); }
    EventImage* GetEventImage() const { return eventImage.get(); }
    void SetEventImage(std::shared_ptr<EventImage> image);

    // 0 for an index outside the eleven.
    int64_t GetResetCountdown(int index) const;
    float GetCountdownSecondFraction() const { return countdownSeconds.Carried(); }
    int16_t GetOpenRaidDataId(int raidType) const;
    bool GetRaidOpen(int raidType) const;
    int16_t GetCostumeScheduleId() const { return costumeScheduleId; }
    int16_t GetEventRankingDataId() const { return eventRankingDataId; }
    int64_t GetTotalEventRankingValue() const { return totalEventRankingValue; }
    int16_t GetEnhanceBonusScheduleId() const { return enhanceBonusScheduleId; }
    int64_t GetEnhanceBonusEndTime() const { return enhanceBonusEndTime; }
    int16_t GetFeverDataId() const { return feverDataId; }
    int64_t GetFeverEndTime() const { return feverEndTime; }
    int64_t GetPremiumBuffEndTime() const { return premiumBuffEndTime; }
    bool IsRegion9Open() const { return region9Open; }
    int32_t GetMacroCheckingCount() const { return macroCheckingCount; }
    const uint8_t* GetCharacterSlotInfo() const { return characterSlotInfo; }
    const uint8_t* GetTopRankerList() const { return topRankerList; }

    bool IsHeroDiedInField() const { return heroDiedInField; }
    void SetHeroDiedInField(bool died) { heroDiedInField = died; }
    bool IsLobbyVisited() const { return lobbyVisited; }
    void SetLobbyVisited(bool visited) { lobbyVisited = visited; }
    int32_t GetLastEnteredRegionId() const { return lastEnteredRegionId; }
    void SetLastEnteredRegionId(int32_t region) { lastEnteredRegionId = region; }
    bool IsLobbyHudReady() const { return lobbyHudReady; }
    void SetLobbyHudReady() { lobbyHudReady = true; }

    // Puts other player, battle and raid models in place of the ones Init
    // made (a test's recording doubles); a null one keeps the model there.
    void ReplaceModels(std::unique_ptr<User> newUser, std::unique_ptr<Battle> newBattle,
                       std::unique_ptr<Raid> newRaid);

    // Who hears which message in the model phase, built by Init from the
    // models' own rows.
    const ListenIndex& Listeners() const { return listeners_; }
    // The listeners that live in the player, for the message handed to that
    // player alone (a row's ToUser word).
    void HandToPlayer(User& player, const PacketBase& packet);

private:
    friend struct WorldHandlers;
    void buildListeners();
    void zero();

    GameType gameType = GameType::None;
    GameType previousGameType = GameType::None;
    std::unique_ptr<User> user;
    std::unique_ptr<Battle> battle;
    std::unique_ptr<Notice> notice;
    std::unique_ptr<Raid> raid;
    std::shared_ptr<EventImage> eventImage;
    ListenIndex listeners_;
    int16_t regionId = 0;
    int16_t openRaidDataId[kRaidTypes] = {};
    int16_t costumeScheduleId = 0;
    int64_t totalEventRankingValue = 0;
    int16_t eventRankingDataId = 0;
    int64_t resetCountdown[kResetCountdowns] = {};
    SecondTicker countdownSeconds;
    int16_t enhanceBonusScheduleId = 0;
    int64_t enhanceBonusEndTime = 0;
    int32_t notificationCount[kNotificationTypes] = {};
    int16_t feverDataId = 0;
    int64_t feverEndTime = 0;
    bool heroDiedInField = false;
    bool region9Open = false;
    bool raidOpen[kRaidTypes] = {};
    bool lobbyVisited = false;
    int32_t lastEnteredRegionId = 0;
    int32_t macroCheckingCount = 0;
    int64_t premiumBuffEndTime = 0;
    uint8_t characterSlotInfo[kCharacterSlotInfoSize] = {};
    uint8_t topRankerList[kTopRankerListSize] = {};
    GameServerDescInfo serverList[GameServerDescInfo::kListCount] = {};
    int32_t loginState = 0;
    bool lobbyHudReady = false;
};
