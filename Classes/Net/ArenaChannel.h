// The arena connection's sender: requests leave scrambled with the arena key
// (the hello in clear) on the arena session the player keeps.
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

    // Hello, ping, joining and the duel start. A sender without a
    // definition yet is defined with its group's handlers; none is called
    // before then.
    bool SendHelloReq();
    bool SendPingReq();
    bool SendJoinArenaReq();
    bool SendStartDuelOk();

    // The player's moves in battle.
    bool SendSkillReq(int skill, int index);  // sends the low 8 and 16 bits
    bool SendEmotionReq(int8_t kind, int8_t emoticonId, int16_t creatureId);
    bool SendMoveReq(int16_t angle, float x, float y, bool moving);
    bool SendUsePotionReq(int8_t slot);
    bool SendChangeAttackModeReq(int8_t attackMode, int8_t autoPotion, int8_t third, int8_t autoSkill);
    bool SendUsePetReq(int16_t petPotionId);
    bool SendReviveReq(int16_t reviverId, int16_t revivedId);
    bool SendGetOnlineUserDetailReq(int16_t creatureId);

private:
    int16_t helloValues_[kHelloValues] = {};
};
