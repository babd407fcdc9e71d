#include "Classes/Panels/PanelManager.h"

#include "framework/Base/PacketBase.h"

// The panels come with the panel framework; until then no panel takes records.
void PanelManager::ProcessPacket(const PacketBase*) {}
