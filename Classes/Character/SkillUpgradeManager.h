// The upgrade state of the player's skills.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/Base/WireRecord.h"

struct SkillProperty : WireRecord<8> {
    int16_t dataId() const { return get<0, int16_t>(); }
    int16_t step() const { return get<2, int16_t>(); }
    int32_t count() const { return get<4, int32_t>(); }
};

class SkillUpgradeManager {
public:
    SkillUpgradeManager() = default;
    SkillUpgradeManager(const SkillUpgradeManager&) = delete;
    SkillUpgradeManager& operator=(const SkillUpgradeManager&) = delete;

    // Replaces the state of that skill, or adds it.
    void Update(const SkillProperty& property);
    // Whether some skill can be upgraded now; the upgrade costs come with
    // the skill upgrade tables, so none can be yet.
    bool IsAnySkillUpgradeAvailable() const { return false; }

    int GetCount() const { return int(skills_.size()); }
    const SkillProperty* Get(int16_t dataId) const;

private:
    std::vector<SkillProperty> skills_;
};
