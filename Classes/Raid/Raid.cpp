#include "Classes/Raid/Raid.h"

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/Listeners.h"

namespace {

void raidTakes(Raid& raid, const PacketBase& packet) { raid.ProcessPacket(&packet); }

const Hears<Raid> kRaidHears[] = {
    {ArenaMessage::EnterRaidBattleNotify, &raidTakes},
    {ArenaMessage::RaidUserEnterNotify, &raidTakes},
    {ArenaMessage::RaidUserLeaveNotify, &raidTakes},
};

}  // namespace

HearsSpan<Raid> Raid::Hearing() { return HearsOf(kRaidHears); }

// The participant layout is read by the raid content.
void Raid::ProcessPacket(const PacketBase*) {}
