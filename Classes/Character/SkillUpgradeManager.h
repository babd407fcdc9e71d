// The upgrade state of the player's skills: for each skill the player has
// touched its upgrade step and the uses counted towards the next one, and
// whether a skill can be upgraded now.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/Base/WireRecord.h"

class PacketBase;
template <class M>
struct Hears;
template <class M>
struct HearsSpan;

struct SkillProperty : WireRecord<8> {
    int16_t skillId() const { return get<0, int16_t>(); }
    int16_t step() const { return get<2, int16_t>(); }
    int32_t actionCount() const { return get<4, int32_t>(); }
};

class SkillUpgrade {
public:
    SkillUpgrade() = default;
    const SkillProperty& Load(const SkillProperty& property) {
        property_ = property;
        return property_;
    }
    const SkillProperty& GetProp() const { return property_; }
    int16_t GetSkillId() const { return property_.skillId(); }
    int16_t GetStep() const { return property_.step(); }
    int32_t GetActionCount() const { return property_.actionCount(); }

private:
    SkillProperty property_;
};

class SkillUpgradeManager {
public:
    // The last level that can be bought, and the step from which skill
    // books are paid instead of gold.
    static constexpr int16_t kLastStep = 25;
    static constexpr int16_t kSkillBookStep = 20;

    SkillUpgradeManager() = default;
    SkillUpgradeManager(const SkillUpgradeManager&) = delete;
    SkillUpgradeManager& operator=(const SkillUpgradeManager&) = delete;

    // Overwrites the record of that skill, or appends one.
    void Update(const SkillProperty& property);
    // Null outside the list.
    const SkillUpgrade* GetByIndex(int index) const;
    const SkillUpgrade* GetByDataId(int16_t skillId) const;
    int GetCount() const { return int(upgrades_.size()); }
    bool SkillBookIsNeeded() const;
    // Whether the player (the world's) can buy the next level of that skill.
    bool IsSkillUpgradeAvailable(int16_t skillId) const;
    // Whether some skill of the player's character can be upgraded now.
    bool IsAnySkillUpgradeAvailable() const;
    // The skill list's notice.
    static HearsSpan<SkillUpgradeManager> Hearing();

private:
    static const Hears<SkillUpgradeManager> kHears[];
    void listed(const PacketBase& p);

    std::vector<std::unique_ptr<SkillUpgrade>> upgrades_;
};
