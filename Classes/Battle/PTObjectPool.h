// Idle creature figures and skill visuals kept for reuse: 20 figures of the
// characters' side and 30 of the enemies' are built when the field view
// starts, and the pool grows when a battle shows more of one side; a skill
// visual is built the first time its skill is seen. Both go back reset; none
// is deleted while the view lives.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Classes/Battle/Creature.h"

class PTCreature;
class PTSkill;

class PTObjectPool {
public:
    static constexpr int kCharacterFigures = 20;
    static constexpr int kEnemyFigures = 30;

    PTObjectPool() = default;
    ~PTObjectPool();
    PTObjectPool(const PTObjectPool&) = delete;
    PTObjectPool& operator=(const PTObjectPool&) = delete;

    // Builds the starting figures; false at the first that fails.
    bool Init();
    // The first idle figure built for side, else a new one; null (logged)
    // when none can be built. The caller holds it until it gives it back.
    PTCreature* PullPTCreature(PartyType side);
    // Resets the figure and keeps it idle.
    void ReturnPTCreature(PTCreature* figure);
    // The first idle visual built for the skill id, else a new one; null
    // (logged) when the skill's rows are missing. Held like a figure.
    PTSkill* PullPTSkill(int16_t skillId);
    void ReturnPTSkill(PTSkill* skill);

    size_t IdleCount() const { return idle_.size(); }
    size_t IdleCount(PartyType side) const;
    size_t IdleSkillCount() const { return idleSkills_.size(); }

private:
    static std::unique_ptr<PTCreature> make(PartyType side);
    std::vector<std::unique_ptr<PTCreature>> idle_;
    // Gone before the figures their effects may hang on.
    std::vector<std::unique_ptr<PTSkill>> idleSkills_;
};
