// Where the words of the game and arena rows lead, beyond those every
// connection shares. Each concern is a small service of its own (the
// connector's state, the stored accounts, the data tables, the controller
// and texts, the world's badges, the panels, the daily lists); a hook asks
// the receiver for the one it needs and includes only that service's
// header. The connector implements them by reaching the game's objects;
// tests record each with its own double (tests/support/ServiceRecorders.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/Network/MessageReceiver.h"

class AccountService;
class BadgeService;
class ConnectionService;
class ControllerService;
class DailyService;
class PanelService;
class TableService;
struct MessageRow;
struct RowCall;

class GameMessageReceiver : public MessageReceiver {
public:
    ~GameMessageReceiver() override = default;

    virtual ConnectionService& Connection() = 0;  // the connector's flags and server clock
    virtual AccountService& Accounts() = 0;       // the stored accounts and settings
    virtual TableService& Tables() = 0;           // the data store and its rules
    virtual ControllerService& Control() = 0;     // the controller's popup and the texts
    virtual BadgeService& Badges() = 0;           // the world's badges and region
    virtual PanelService& Panels() = 0;           // the panels and the world scene
    virtual DailyService& Daily() = 0;            // the daily to-do list and the random quest

    // --- the chat buffer ---
    // The lines of the last chat notification: its count byte, then up to
    // ten lines; the record handed on views it, so it lives as long as the
    // receiver.
    static constexpr size_t kChatLineSize = 344;
    static constexpr int kChatLines = 10;
    static constexpr size_t kChatBufferSize = 1 + kChatLineSize * kChatLines;
    uint8_t* ChatBuffer() { return chatBuffer_; }

private:
    uint8_t chatBuffer_[kChatBufferSize] = {};
};

// A game receiver that is each of the services itself (the connector, the
// test recorder): Self derives from this and from every service.
template <class Self>
class SelfServingReceiver : public GameMessageReceiver {
public:
    ConnectionService& Connection() override { return self(); }
    AccountService& Accounts() override { return self(); }
    TableService& Tables() override { return self(); }
    ControllerService& Control() override { return self(); }
    BadgeService& Badges() override { return self(); }
    PanelService& Panels() override { return self(); }
    DailyService& Daily() override { return self(); }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

// The game receiver behind a row's call; null (with an ERROR line) when the
// rows were given a receiver of another connection.
GameMessageReceiver* GameReceiverOf(RowCall& call);

// A row hook's log source: the file, the row's handler name and the line.
#define ROW_LOG_SRC(call) ::Log::BaseName(__FILE__), (call).fn, __LINE__
