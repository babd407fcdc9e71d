// The player. Only what the controller and the connections reach is here so
// far; the per-player managers come with the player-state work.
#pragma once

#include <cstdint>

#include "framework/Network/Session.h"

class PacketBase;

class User {
public:
    void ProcessPacket(const PacketBase* packet);

    int32_t GetHeroLevel() const { return heroLevel_; }
    void SetHeroLevel(int32_t level) { heroLevel_ = level; }
    // The player's number (0 before the login).
    int64_t GetUserNo() const { return userNo_; }
    void SetUserNo(int64_t userNo) { userNo_ = userNo; }
    // A costume (stamp) list arrived while the player was in the lobby.
    bool IsCostumeListInLobby() const { return costumeListInLobby_; }
    void SetCostumeListInLobby(bool inLobby) { costumeListInLobby_ = inLobby; }
    bool IsStampListInLobby() const { return stampListInLobby_; }
    void SetStampListInLobby(bool inLobby) { stampListInLobby_ = inLobby; }

    // The sessions the game and arena senders use; each gets the player's
    // number as its owner. Forgotten when the session is freed.
    void SetGameSession(Session* session);
    void SetArenaSession(Session* session);
    Session* GetGameSession() const { return gameSession_.get(); }
    Session* GetArenaSession() const { return arenaSession_.get(); }

private:
    int32_t heroLevel_ = 0;
    int64_t userNo_ = 0;
    bool costumeListInLobby_ = false;
    bool stampListInLobby_ = false;
    SessionRef gameSession_;
    SessionRef arenaSession_;
};
