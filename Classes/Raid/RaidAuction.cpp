#include "Classes/Raid/RaidAuction.h"

// The auction items and the countdown are kept by the raid content.
void RaidAuction::ProcessPacket(const PacketBase*) {}
void RaidAuction::Update(float) {}
