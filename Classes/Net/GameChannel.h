// The game connection's sender: requests leave scrambled with the game key
// (the hello in clear) on the game session the player keeps.
//
// A request is a descriptor in its message group's header
// (Classes/Net/Messages/*Messages.h), sent with Channel::Send; the requests
// whose fields are computed have their sender function there too.
#pragma once

#include <cstdint>

#include "framework/Network/Channel.h"

class GameChannel : public Channel {
public:
    // table: the game rows; key: the game key, which outlives the channel.
    GameChannel(const MessageTable& table, MessageReceiver* receiver, const char* key)
        : Channel(table, receiver, key) {}
    ~GameChannel() override = default;

    // The four values of the hello that the game server checks (a shared
    // setting).
    static constexpr int kHelloValues = 4;
    void SetHelloValues(const int16_t (&values)[kHelloValues]) {
        for (int i = 0; i < kHelloValues; ++i) helloValues_[i] = values[i];
    }
    const int16_t (&HelloValues() const)[kHelloValues] { return helloValues_; }

    // The number the install reward value is combined with (a shared setting).
    void SetInstallRewardConstant(uint32_t constant) { installRewardConstant_ = constant; }
    uint32_t InstallRewardConstant() const { return installRewardConstant_; }

private:
    int16_t helloValues_[kHelloValues] = {};
    uint32_t installRewardConstant_ = 0;
};
