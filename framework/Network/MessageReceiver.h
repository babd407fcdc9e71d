// Where the words of the message rows lead. The transport knows none of the
// game's objects: the connector implements this and hands each call on to
// the world, the controller and its fan-out, the panels and the game manager.
#pragma once

#include <cstdint>
#include <string>

class PacketBase;
struct MessageRow;
struct GameServerDescInfo;

class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;

    // --- the words every connection's rows use ---
    virtual void ToWorld(const PacketBase& packet) = 0;       // World::ProcessPacket
    virtual void ToController(const PacketBase& packet) = 0;  // GameController::ProcessPacket
    virtual void ToUser(const PacketBase& packet) = 0;        // User::ProcessPacket
    virtual void ShowResponseWaiting() = 0;
    virtual void HideResponseWaiting() = 0;
    // A system message showing the text of an alias.
    virtual void ShowAlias(const char* alias, int type, float seconds) = 0;
    // A system message showing a text as it is ("error code 12").
    virtual void ShowText(const std::string& text, int type, float seconds) = 0;
    // A message was refused for its body, after its refusal line: a step
    // that waits on it can stop waiting at once.
    virtual void MessageRefused(const MessageRow&) {}

    // --- what the inquiry and lobby rows say in plain words ---
    virtual void FinishGame() = 0;                   // GameManager::FinishGame
    virtual void ShowUpdateNotice() = 0;             // ShowUpdateNotice (DialogsOpeners.h)
    virtual void ShowServerMaintenanceNotice() = 0;  // ShowServerMaintenanceNotice (DialogsOpeners.h)
    virtual void ShowSelectLanguage(bool first) = 0;  // ShowSelectLanguage (DialogsOpeners.h)
    // NetworkConnector: host is zero-terminated, length its character count.
    virtual void SetLobbyInfo(int32_t port, const char* host, int32_t length) = 0;
    virtual void SetGameInfo(int32_t port, const char* host, int32_t length) = 0;
    virtual void SetArenaInfo(int32_t port, const char* host, int32_t length) = 0;
    // The keep-alive timer of a network set.
    virtual void StartKeepAlive(int setIndex, int intervalSeconds, int maxIdleSeconds) = 0;
    virtual void SetServerList(const GameServerDescInfo* servers, int count) = 0;  // World::SetServerList
    // World::ProcessLoginState, then the login state.
    virtual int ProcessLoginState() = 0;
};
