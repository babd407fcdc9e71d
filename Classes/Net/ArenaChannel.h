// The arena connection's sender: requests leave scrambled with the arena key
// (the hello in clear) on the arena session the player keeps.
#pragma once

#include "framework/Network/Channel.h"

class ArenaChannel : public Channel {
public:
    // table: the arena rows; key: the arena key, which outlives the channel.
    ArenaChannel(const MessageTable& table, MessageReceiver* receiver, const char* key)
        : Channel(table, receiver, key) {}
    ~ArenaChannel() override = default;

    bool SendPingReq();
};
