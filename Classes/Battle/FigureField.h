// What a creature figure asks of the field view that shows it: the view
// follows the player's own figure by scrolling its map, and shows the
// visuals of the skills the figure's creature starts.
#pragma once

#include <cstdint>

class PTCreature;

// The life of one skill visual; the server's SkillNotify states share it.
enum SkillState : int32_t {
    SKILL_STATE_IDLE = 0,      // in the pool
    SKILL_STATE_ADDED = 1,     // added, not fired yet
    SKILL_STATE_FIRED = 2,     // waiting for the server's execution
    SKILL_STATE_THROWN = 3,    // projectile in flight, waiting for the collision
    SKILL_STATE_FINISHING = 4, // waiting for its end timer
    SKILL_STATE_DONE = 5,      // back to the pool at the next update
};

class FigureField {
public:
    virtual ~FigureField() = default;
    // The map's view to (x, y) of the map, at once when jump is set.
    virtual void ScrollMap(float x, float y, bool jump) = 0;
    // PTBattle::AddSkill: a visual of the skill cast by caster.
    virtual void AddSkill(int16_t instanceId, int16_t skillId, SkillState state, PTCreature* caster) = 0;
};
