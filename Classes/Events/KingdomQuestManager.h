// The castle's kingdom quests of the player: the quest list and its
// per-frame countdown.
#pragma once

#include "Classes/Net/NetHandler.h"

class KingdomQuestManager : public NetHandler {
public:
    KingdomQuestManager() = default;
    ~KingdomQuestManager() override = default;
    KingdomQuestManager(const KingdomQuestManager&) = delete;
    KingdomQuestManager& operator=(const KingdomQuestManager&) = delete;

    bool Init() { return true; }
    void UpdateLeftTime(float dt);
    void ProcessPacket(const PacketBase* packet) override;
};
