#include "Classes/Events/KingdomQuestManager.h"

// The quests and their times are kept by the kingdom quest content.
void KingdomQuestManager::UpdateLeftTime(float) {}
void KingdomQuestManager::ProcessPacket(const PacketBase*) {}
