// The player's party (battle group): the party messages.
#pragma once

#include "Classes/Net/NetHandler.h"

class BattleGroup : public NetHandler {
public:
    BattleGroup() = default;
    ~BattleGroup() override = default;
    BattleGroup(const BattleGroup&) = delete;
    BattleGroup& operator=(const BattleGroup&) = delete;

    void ProcessPacket(const PacketBase* packet) override;
};
