// The raid loot auction of the player: the auction messages and the
// per-frame countdown.
#pragma once

#include "Classes/Net/NetHandler.h"

class RaidAuction : public NetHandler {
public:
    RaidAuction() = default;
    ~RaidAuction() override = default;
    RaidAuction(const RaidAuction&) = delete;
    RaidAuction& operator=(const RaidAuction&) = delete;

    void ProcessPacket(const PacketBase* packet) override;
    void Update(float dt);
};
