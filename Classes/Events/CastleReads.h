// What the castle and its quest views read of the player and the tables,
// each null (or 0) before the world or the tables exist.
#pragma once

#include <cstdint>
#include <string>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Events/KingdomQuestManager.h"
#include "Classes/Events/MissionManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"

namespace castle_reads {

inline World* world() { return World::Exists() ? World::GetInstance() : nullptr; }

inline User* player() {
    World* w = world();
    return w ? w->GetUser() : nullptr;
}

inline MissionManager* missions() {
    User* u = player();
    return u ? u->GetMissionManager() : nullptr;
}

inline KingdomQuestManager* kingdomQuests() {
    User* u = player();
    return u ? u->GetKingdomQuestManager() : nullptr;
}

inline std::string text(const std::string& alias) { return TextManager::GetInstance()->GetTextData(alias); }

inline int64_t kingdomQuestLevelLimit() {
    const CommonData* t = CurrentTables();
    const CommonRuleData* rules = t ? t->GetCommonRuleData() : nullptr;
    return rules ? rules->kingdom_quest_level_limit : 0;
}

inline int64_t resetCountdown(int index) {
    World* w = world();
    return w ? w->GetResetCountdown(index) : 0;
}

inline bool badgeRaised(int type) {
    World* w = world();
    return w && w->GetNotificationCount(type) > 0;
}

}  // namespace castle_reads
