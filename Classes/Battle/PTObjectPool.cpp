#include "Classes/Battle/PTObjectPool.h"

#include "Classes/Battle/PTCreature.h"
#include "Classes/Battle/PTSkill.h"
#include "framework/Base/Log.h"

PTObjectPool::~PTObjectPool() = default;

std::unique_ptr<PTCreature> PTObjectPool::make(PartyType side) {
    auto figure = std::make_unique<PTCreature>();
    if (!figure->Init(side)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to init pt creature", LOG_SRC);
        return nullptr;
    }
    return figure;
}

bool PTObjectPool::Init() {
    for (const auto& [side, count] : {std::pair{PARTY_TYPE_CHARACTER, kCharacterFigures},
                                      std::pair{PARTY_TYPE_ENEMY, kEnemyFigures}})
        for (int i = 0; i < count; ++i) {
            std::unique_ptr<PTCreature> figure = make(side);
            if (!figure) return false;
            idle_.push_back(std::move(figure));
        }
    return true;
}

PTCreature* PTObjectPool::PullPTCreature(PartyType side) {
    for (auto it = idle_.begin(); it != idle_.end(); ++it)
        if ((*it)->side() == side) {
            PTCreature* figure = it->release();
            idle_.erase(it);
            return figure;
        }
    return make(side).release();
}

void PTObjectPool::ReturnPTCreature(PTCreature* figure) {
    if (!figure) return;
    figure->Reset();
    idle_.emplace_back(figure);
}

size_t PTObjectPool::IdleCount(PartyType side) const {
    size_t n = 0;
    for (const auto& f : idle_) n += f->side() == side;
    return n;
}

PTSkill* PTObjectPool::PullPTSkill(int16_t skillId) {
    for (auto it = idleSkills_.begin(); it != idleSkills_.end(); ++it)
        if ((*it)->GetSkillId() == skillId) {
            PTSkill* skill = it->release();
            idleSkills_.erase(it);
            return skill;
        }
    auto skill = std::make_unique<PTSkill>();
    if (!skill->Init(skillId)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to init pt creature", LOG_SRC);
        return nullptr;
    }
    return skill.release();
}

void PTObjectPool::ReturnPTSkill(PTSkill* skill) {
    if (!skill) return;
    skill->Reset();
    idleSkills_.emplace_back(skill);
}
