// The visual of one skill use on the field: the effect on the caster as it
// starts, the hit effects on its targets, a ground effect and, for shooting
// skills, a projectile flying from the caster along the server's throw
// angle. It follows the server's SkillNotify states and times its own end.
// Built once per skill id with every skeleton effect it may need (hidden),
// and reused through the battle view's pool.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Classes/Battle/FigureField.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Ref.h"
namespace skel {
class SkeletonNode;
}
class PTCreature;
class PTWorld;
class SpriteObject;
struct SkillData;
struct SkillShowData;

class PTSkill {
public:
    static constexpr int kTargets = 10;
    static constexpr int kEffectTypes = 41;  // SkillEffectType 0 to 40
    static constexpr int kEffectZ = 90;
    static constexpr int kProjectileZ = 70;

    PTSkill();
    ~PTSkill();
    PTSkill(const PTSkill&) = delete;
    PTSkill& operator=(const PTSkill&) = delete;

    // The skill's rows and its prebuilt effects; false (logged) without a
    // skill or show row.
    bool Init(int16_t skillId);
    // The skill row's data id, 0 without a row.
    int16_t GetSkillId() const;
    bool AddToWorld(PTWorld* world, int16_t instanceId, SkillState state, PTCreature* caster);
    void Fire();
    void Exec(PTCreature* const targets[kTargets], const int16_t values[kTargets]);
    void Collide(PTCreature* const targets[kTargets]);
    void throwSkill(PTCreature* const targets[kTargets], const int16_t values[kTargets]);
    void attachEffect(PTCreature* figure, int32_t type);
    void Finish();
    // Clean for the pool.
    void Reset();
    void Update(float dt);

    skel::SkeletonNode* findSkillEffect(int32_t type);
    void createSkillEffect(int32_t type);
    void initSkillEffect();
    void addSkillEffectToWorld(skel::SkeletonNode* effect, int32_t type, PTCreature* figure);
    void detachSkillEffectList();
    void detachSkillEffect(int32_t type, int index);
    void clearMovingObjectList();
    void clearMovingObject(int slot);
    void attachFallEffect(PTCreature*) {}
    void groundSkill(SpriteObject*) {}

    // --- what tests and the battle view read ---
    int16_t instanceId() const { return instanceId_; }
    SkillState state() const { return state_; }
    int16_t casterId() const { return casterId_; }
    float rotation() const { return rotation_; }
    float range() const { return range_; }
    const std::vector<eng::RefPtr<skel::SkeletonNode>>& effects(int32_t type) const;
    SpriteObject* movingObject(int slot) const;
    // An end timer is pending on the caster's node.
    bool endPending() const { return bool(timer_); }

private:
    PTCreature* casterFigure() const;
    eng::Node* mapNode() const;
    void hideEffects(bool stop = true);
    // Runs Finish after seconds on the caster's node (at once without one).
    // The timer is this use's only: Finish and Reset cancel it, and a use
    // that began since never sees it.
    void finishAfter(float seconds);
    void cancelTimer();
    // An action that ends this use, unless another has begun since.
    eng::Action* finishCall();
    int32_t skillType() const;
    int32_t targetCount() const;

    int16_t instanceId_ = 0;
    SkillState state_ = SKILL_STATE_IDLE;
    const SkillData* skillData_ = nullptr;
    const SkillShowData* showData_ = nullptr;
    PTWorld* world_ = nullptr;
    int16_t casterId_ = 0;
    float startX_ = 0, startY_ = 0;
    float moveX_ = 0, moveY_ = 0;
    float range_ = 0;
    float attackOffsetX_ = 0, attackOffsetY_ = 0;
    float rotation_ = 0;
    std::array<std::vector<eng::RefPtr<skel::SkeletonNode>>, kEffectTypes> effects_;
    std::array<std::unique_ptr<SpriteObject>, kTargets> movingObjects_;
    // Counts the uses; a pending end belongs to the use it was made for.
    uint32_t use_ = 0;
    eng::RefPtr<eng::Node> timerNode_;
    eng::RefPtr<eng::Action> timer_;
};
