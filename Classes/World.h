// The client world state. Start-up, the frame loop, the restart and the
// controller's checks reach it so far; the model comes with the player-state work.
#pragma once

#include <cstdint>

#include "framework/Base/Singleton.h"

class PacketBase;

// The player. Only what the controller reads is here so far.
class User {
public:
    int32_t GetHeroLevel() const { return heroLevel; }
    int32_t heroLevel = 0;
    // A costume (stamp) list arrived while the player was in the lobby.
    bool costumeListInLobby = false;
    bool stampListInLobby = false;
};

class World : public Singleton<World> {
public:
    static World* GetInstance() { return Singleton<World>::GetInstance(); }
    void Init();
    void Play(float dt);
    void Release();
    void ProcessPacket(PacketBase* packet);

    // The kind of play session (GameType, 7 is a region).
    int32_t GetCurrentGameType() const { return currentGameType_; }
    void SetCurrentGameType(int32_t t) { currentGameType_ = t; }
    User* GetUser() { return &user_; }

private:
    int32_t currentGameType_ = 0;
    User user_;
};
