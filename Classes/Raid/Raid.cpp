#include "Classes/Raid/Raid.h"

// The participant layout is read by the raid content.
void Raid::ProcessPacket(const PacketBase*) {}
