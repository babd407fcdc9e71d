// What the castle and its quest views read of the player and the tables,
// each null (or 0) before the world or the tables exist.
#pragma once

#include <cstdint>
#include <string>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Events/KingdomQuestManager.h"
#include "Classes/Arena/Ranking.h"
#include "Classes/Events/MissionManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "platform/engine/Sprite.h"

namespace castle_reads {

inline World* world() { return World::IfExists(); }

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
    const CommonRuleData* rules = CurrentCommonRules();
    return rules ? rules->kingdom_quest_level_limit : 0;
}

inline int64_t resetCountdown(int index) {
    World* w = world();
    return w ? w->GetResetCountdown(index) : 0;
}

// The player's duel group and league number (0 without a ranking).
inline int32_t duelGroup() {
    const User* u = player();
    const Ranking* r = u ? u->GetRanking() : nullptr;
    return r ? int32_t(r->GetDuelGroup()) : 0;
}
inline int32_t leagueNumber() {
    const User* u = player();
    const Ranking* r = u ? u->GetRanking() : nullptr;
    return r ? r->GetLeagueId() : 0;
}

// A reward's icon and its display scale (1 unless the kind has one).
inline void setRewardIcon(eng::Sprite* icon, int32_t rewardType, int16_t rewardDataId) {
    if (!icon) return;
    float scale = 1.0f;
    icon->setFrame(GameLogic::GetRewardAttachmentIconInfo(RewardAttachmentType(rewardType), EQUIPMENT_TYPE_NONE,
                                                         rewardDataId, &scale));
    icon->setScale(scale);
}

inline bool badgeRaised(int type) {
    World* w = world();
    return w && w->GetNotificationCount(type) > 0;
}

}  // namespace castle_reads
