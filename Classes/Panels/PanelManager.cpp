#include "Classes/Panels/PanelManager.h"

#include "framework/Base/PacketBase.h"

void PanelManager::ProcessPacket(const PacketBase* packet) {
    if (packet) received_.push_back(packet->type());
}
