// What the field panels read of the player and the tables, and the one way
// they colour a label's text.
#pragma once

#include <cstdint>
#include <string>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Raid/BossChallenge.h"
#include "platform/engine/Label.h"

namespace field_reads {

inline User* Player() {
    World* w = World::GetInstance();
    return w ? w->GetUser() : nullptr;
}

inline const CommonData* Tables() { return GameData::GetInstance()->GetCommonData(); }

inline std::string Text(const std::string& alias) { return TextManager::GetInstance()->GetTextData(alias); }

// Whether the boss of the field (a region id) has been defeated.
inline bool BossDefeated(int32_t regionId) {
    const User* u = Player();
    const BossChallenge* b = u ? u->GetBossChallenge() : nullptr;
    return b && b->DepeatBoss(int16_t(regionId));
}

inline void Paint(eng::Label* label, const eng::Color3B& c) {
    if (label) label->setTextColor(eng::Color4B(c.r, c.g, c.b, 255));
}

}  // namespace field_reads
