/*
 * Each body is empty, so these calls have no effect.
 */
#include "Classes/PanelManager.h"

void PanelManager::ShowServerMaintenanceNotice() {}
void PanelManager::ReleaseAll() {}
void PanelManager::ProcessPacket(PacketBase*) {}
