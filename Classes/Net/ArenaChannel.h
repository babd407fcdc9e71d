// The arena connection's sender: requests leave scrambled with the arena key
// (the hello in clear) on the arena session the player keeps.
//
// A request is a descriptor in Classes/Net/Messages/ArenaMessages.h, sent
// with Channel::Send; the hello and the join have their sender function there.
#pragma once

#include <cstdint>

#include "framework/Network/Channel.h"

class ArenaChannel : public Channel {
public:
    // table: the arena rows; key: the arena key, which outlives the channel.
    ArenaChannel(const MessageTable& table, MessageReceiver* receiver, const char* key)
        : Channel(table, receiver, key) {}
    ~ArenaChannel() override = default;

    // The four values of the hello that the arena server checks (a shared
    // setting).
    static constexpr int kHelloValues = 4;
    void SetHelloValues(const int16_t (&values)[kHelloValues]) {
        for (int i = 0; i < kHelloValues; ++i) helloValues_[i] = values[i];
    }
    const int16_t (&HelloValues() const)[kHelloValues] { return helloValues_; }

private:
    int16_t helloValues_[kHelloValues] = {};
};
