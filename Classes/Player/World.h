// The client world state. Start-up, the frame loop, the restart, the
// controller's checks and the connection chain reach it so far; the model
// comes with the player-state work.
#pragma once

#include <cstdint>
#include <memory>

#include "Server/CommonData/GameType.h"
#include "framework/Base/Singleton.h"
#include "framework/Network/LobbyMessages.h"

class EventImage;
class PacketBase;
class User;

class World : public Singleton<World> {
public:
    World();
    ~World();

    void Init();
    void Play(float dt);
    void Release();
    void ProcessPacket(const PacketBase* packet);

    // The kind of play session.
    GameType GetCurrentGameType() const { return currentGameType_; }
    void SetCurrentGameType(GameType t) { currentGameType_ = t; }
    // The region (0 is the lobby), as the region-battle notification says.
    int16_t GetCurrentRegion() const { return currentRegion_; }
    void SetCurrentRegion(int16_t region) { currentRegion_ = region; }
    // Badge counters by NotificationType 1 to 63; any other type reads 0 and
    // changes nothing. A counter never goes below 0.
    int32_t GetNotificationCount(int type) const;
    void AddNotification(int type);
    void DeleteNotification(int type);
    User* GetUser() { return user_.get(); }
    // The event banner state; null until a region battle made one.
    EventImage* GetEventImage() const { return eventImage_.get(); }
    void SetEventImage(std::unique_ptr<EventImage> image);

    // The ten game servers of the lobby's hello answer.
    void SetServerList(const GameServerDescInfo* servers, int count);
    const GameServerDescInfo* GetServerList() const { return serverList_; }
    // The status of the first listed server with that number, 0 when none.
    int GetSelectedServerStatus(int serverNo) const;
    // Fixes the login state once per run (1 no language chosen yet, 2 new
    // player, 3 known player) and returns it.
    int ProcessLoginState();
    int GetLoginState() const { return loginState_; }
    // The agreement panel makes a new player a known one (3).
    void SetLoginState(int state) { loginState_ = state; }
    // The rule: no language chosen yet 1; else the first tutorial done 3;
    // else no account stored 2; else 3.
    static int DecideLoginState(bool languageChosen, bool firstTutorialDone, bool accountStored);

private:
    static constexpr int kNotificationTypes = 64;

    GameType currentGameType_ = GameType::None;
    int16_t currentRegion_ = 0;
    int32_t notificationCount_[kNotificationTypes] = {};
    std::unique_ptr<User> user_;
    std::unique_ptr<EventImage> eventImage_;
    GameServerDescInfo serverList_[GameServerDescInfo::kListCount] = {};
    int32_t loginState_ = 0;
};
