// The game connection's sender: requests leave scrambled with the game key
// (the hello in clear) on the game session the player keeps.
#pragma once

#include "framework/Network/Channel.h"

class GameChannel : public Channel {
public:
    // table: the game rows; key: the game key, which outlives the channel.
    GameChannel(const MessageTable& table, MessageReceiver* receiver, const char* key)
        : Channel(table, receiver, key) {}
    ~GameChannel() override = default;

    bool SendPingReq();
    // The client-data block of the stored settings, as the server keeps it
    // for this player; the settings' changed flag is cleared after sending.
    bool SendSaveClientDataReq();
};
