/*
 * Lends out figures and skill visuals and takes them back. The Pull methods search the idle list
 * first and build on a miss; the Return methods reset the object and store it again. The pool
 * keeps no record of what is lent, so the caller holds the only pointer until it returns the
 * object.
 */
#include "Classes/Battle/PTObjectPool.h"

#include "Classes/Battle/PTCreature.h"
#include "Classes/Battle/PTSkill.h"
#include "framework/Base/Log.h"

namespace {

// Takes the first idle one that fits out of the list; null when none does.
template <class T, class Fits>
T* takeIdle(std::vector<std::unique_ptr<T>>& idle, Fits fits) {
    for (auto it = idle.begin(); it != idle.end(); ++it)
        if (fits(**it)) {
            // Released first, so that erasing the emptied slot does not delete the object.
            T* one = it->release();
            idle.erase(it);
            return one;
        }
    return nullptr;
}

// Resets one given back and keeps it idle.
template <class T>
void keepIdle(std::vector<std::unique_ptr<T>>& idle, T* one) {
    // Null is ignored. Giving the same object back twice would leave it with two owners.
    if (!one) return;
    one->Reset();
    idle.emplace_back(one);
}

}  // namespace

// Defined here because deleting through the unique_ptr members needs the complete types, which the
// header only declares.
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
            // Figures built before the failure stay in the idle list.
            if (!figure) return false;
            idle_.push_back(std::move(figure));
        }
    return true;
}

PTCreature* PTObjectPool::PullPTCreature(PartyType side) {
    if (PTCreature* figure = takeIdle(idle_, [side](PTCreature& f) { return f.side() == side; })) return figure;
    // When make fails, its pointer is empty and release() gives null.
    return make(side).release();
}

void PTObjectPool::ReturnPTCreature(PTCreature* figure) { keepIdle(idle_, figure); }

size_t PTObjectPool::IdleCount(PartyType side) const {
    size_t n = 0;
    for (const auto& f : idle_) n += f->side() == side;
    return n;
}

PTSkill* PTObjectPool::PullPTSkill(int16_t skillId) {
    if (PTSkill* skill = takeIdle(idleSkills_, [skillId](PTSkill& s) { return s.GetSkillId() == skillId; }))
        return skill;
    auto skill = std::make_unique<PTSkill>();
    if (!skill->Init(skillId)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to init pt creature", LOG_SRC);
        return nullptr;
    }
    return skill.release();
}

void PTObjectPool::ReturnPTSkill(PTSkill* skill) { keepIdle(idleSkills_, skill); }
