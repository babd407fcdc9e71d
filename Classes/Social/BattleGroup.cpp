#include "Classes/Social/BattleGroup.h"

// The members and their states are kept by the party content.
void BattleGroup::ProcessPacket(const PacketBase*) {}
