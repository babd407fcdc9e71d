/*
 * Shows one use of a skill by stepping through states: AddToWorld records the caster, start point
 * and weapon reach, then Fire expects SKILL_STATE_ADDED, Exec SKILL_STATE_FIRED and Collide
 * SKILL_STATE_THROWN, each logging and ignoring a call in another state. Effects are skeleton
 * nodes built in Init, kept per type in effects_ and lent out by findSkillEffect to attachEffect
 * and throwSkill. A use ends in Finish, reached from a timer on the caster's node, from the end of
 * a flight, or at once when a figure is already finished. Delayed ends carry the value of use_
 * they were made under, so they cannot end a later use.
 */
#include "Classes/Battle/PTSkill.h"

#include <cmath>
#include <cstdlib>

#include "Classes/App/CSoundManager.h"
#include "Classes/App/FigureServices.h"
#include "Classes/App/SoundManager.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/Battle/Creature.h"
#include "Classes/Battle/PTBattle.h"
#include "Classes/Battle/PTCreature.h"
#include "Classes/Battle/PTWorld.h"
#include "Classes/Battle/SpriteObject.h"
#include "Classes/Data/GameData.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/SkillShowTables.h"
#include "Server/CommonData/SkillTables.h"
#include "Server/CommonData/EquipmentTables.h"
#include "framework/Base/Log.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {

constexpr double kSkillPi = 3.141592653589793;
constexpr int kMultiShotEffects = 3;
constexpr float kMultiShotSpread = 40;
constexpr float kChargingShotScale = 1.5f;
// A collided projectile's visual ends a second after its flight would.
constexpr float kCollideExtraSeconds = 1;
constexpr float kBossWaveReach = 180, kBossLaserReach = 360;

CommonData* skillTables() { return GameData::GetInstance()->GetCommonData(); }

const SkillEffectData* skillEffectRow(int32_t type) {
    CommonData* tables = skillTables();
    const SkillEffectData* row = tables ? GetSkillEffectData(*tables, SkillEffectType(type)) : nullptr;
    if (!row) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid skill effect, effectType:%d", LOG_SRC, int(type));
    return row;
}

// Type 0 is refused because the show rows use 0 for no effect, so slot 0 of effects_ stays empty;
// 40 is the last type accepted.
bool skillEffectTypeValid(int32_t type) { return type > 0 && type < PTSkill::kEffectTypes; }

// A jitter of magnitude below range: rand modulo it, negated on an even rand.
float skillJitter(int range) {
    // A small figure can give a range of 0, as int(4 * 0.2f) does, and a modulo by zero is
    // undefined. A range of 20 gives -19 to 19.
    if (range <= 0) return 0;
    const int v = std::rand() % range;
    return std::rand() % 2 == 0 ? float(-v) : float(v);
}

// The first test is a span and depends on the numeric order of the enum: a value inserted between
// its ends is mirrored too.
bool skillEffectMirrored(int32_t t) {
    return (t >= SKILL_EFFECT_DOUBLE_ATTACK && t <= SKILL_EFFECT_RAIN_OF_ARROW) || t == SKILL_EFFECT_BUCK_SHOT ||
           t == SKILL_EFFECT_METEOR || t == SKILL_EFFECT_THUNDERBOLT || t == SKILL_EFFECT_BOSS_EXPLOSION;
}

// These skills leave Exec through throwSkill and wait in SKILL_STATE_THROWN for Collide or the end
// of the flight; the others go straight to a timed end.
bool skillShoots(int32_t t) {
    return t == SKILL_THROW || t == SKILL_CHARGING_SHOT || t == SKILL_PIERCING_SHOT || t == SKILL_MULTI_SHOT ||
           t == SKILL_HEAD_SHOT || t == SKILL_DOUBLE_MISSILE || t == SKILL_FIRE_BALL;
}

}  // namespace

PTSkill::PTSkill() = default;

PTSkill::~PTSkill() {
    // Timer and flight actions capture this, and the nodes they run on can outlive this object, so
    // they are stopped before the members go.
    cancelTimer();
    clearMovingObjectList();
    for (auto& list : effects_)
        for (auto& e : list) {
            e->stopAllActions();
            e->setVisible(false);
            if (e->parent()) e->removeFromParent(false);
        }
}

int32_t PTSkill::skillType() const { return skillData_ ? skillData_->skillType : 0; }
int32_t PTSkill::targetCount() const { return skillData_ ? skillData_->targetCount : 0; }

bool PTSkill::Init(int16_t skillId) {
    CommonData* tables = skillTables();
    skillData_ = tables ? GetSkillData(*tables, skillId) : nullptr;
    if (!skillData_) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid skill id, skillId:%d", LOG_SRC, int(skillId));
        return false;
    }
    showData_ = GetSkillShowData(*tables, skillData_->groupId);
    if (!showData_) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid skill show data, skillGroupId:%d", LOG_SRC,
                   int(skillData_->groupId));
        // Cleared so that after a failed Init GetSkillId, skillType and targetCount all give 0.
        skillData_ = nullptr;
        return false;
    }
    initSkillEffect();
    return true;
}

int16_t PTSkill::GetSkillId() const { return skillData_ ? skillData_->dataId : 0; }

void PTSkill::initSkillEffect() {
    if (!showData_ || !skillData_) return;
    if (showData_->casterEffect) createSkillEffect(showData_->casterEffect);
    if (showData_->groundEffect) createSkillEffect(showData_->groundEffect);
    if (showData_->throwEffect) {
        // Multi shot needs three nodes for a single throw whatever its target count; other skills
        // get one per target.
        const int n = skillType() == SKILL_MULTI_SHOT ? kMultiShotEffects : targetCount();
        for (int i = 0; i < n; ++i) createSkillEffect(showData_->throwEffect);
    }
    if (showData_->targetEffect)
        for (int i = 0; i < targetCount(); ++i) createSkillEffect(showData_->targetEffect);
}

void PTSkill::createSkillEffect(int32_t type) {
    const SkillEffectData* row = skillEffectRow(type);
    if (!row || !skillEffectTypeValid(type)) return;
    skel::SkeletonNode* effect = CreateFigureSkeleton(row->skeletonBinary, row->skeletonAtlas, row->skeletonScale, true);
    if (!effect) return;
    effect->setAnchorPoint(GameLogic::GetUiAlignPos(UiAlignType(row->uiAlign)));
    effect->setPosition(eng::Vec2(0, 0));
    effect->setVisible(false);
    effects_[size_t(type)].emplace_back(effect);
}

const std::vector<eng::RefPtr<skel::SkeletonNode>>& PTSkill::effects(int32_t type) const {
    static const std::vector<eng::RefPtr<skel::SkeletonNode>> none;
    return skillEffectTypeValid(type) ? effects_[size_t(type)] : none;
}

SpriteObject* PTSkill::movingObject(int slot) const {
    return slot >= 0 && slot < kTargets ? movingObjects_[size_t(slot)].get() : nullptr;
}

// With nodes A, B and C the calls give A, B, C, then A again, even if A is still showing. The list
// keeps its reference, so the returned pointer stays valid while this object lives. Null for an
// invalid type or an empty list.
skel::SkeletonNode* PTSkill::findSkillEffect(int32_t type) {
    if (!skillEffectTypeValid(type)) return nullptr;
    auto& list = effects_[size_t(type)];
    if (list.empty()) return nullptr;
    // Handed out in turn: the first goes to the back.
    eng::RefPtr<skel::SkeletonNode> first = list.front();
    list.erase(list.begin());
    list.push_back(first);
    return first.get();
}

// Searched by id at each call instead of keeping a pointer, as the figure may leave between the
// start of a use and its end. Id 0 means no caster.
PTCreature* PTSkill::casterFigure() const {
    PTBattle* battle = world_ ? world_->GetBattleView() : nullptr;
    return battle && casterId_ != 0 ? battle->FindPTCreatureById(casterId_) : nullptr;
}

eng::Node* PTSkill::mapNode() const { return world_ ? world_->GetMap() : nullptr; }

bool PTSkill::AddToWorld(PTWorld* world, int16_t instanceId, SkillState state, PTCreature* caster) {
    // A reused object can still have an end pending from its last use: the timer is stopped here,
    // and the new number makes an old finishCall do nothing.
    cancelTimer();
    ++use_;
    world_ = world;
    instanceId_ = instanceId;
    state_ = state;
    Creature* creature = caster ? caster->creature() : nullptr;
    casterId_ = creature ? creature->GetCreatureId() : 0;
    if (caster && caster->node) {
        // The start point is fixed here, so a projectile thrown later leaves from where the caster
        // stood when the skill was added.
        startX_ = caster->node->position().x;
        startY_ = caster->node->position().y;
    }
    if (creature)
        if (const WeaponData* weapon = GameData::GetInstance()->GetWeaponData(creature->GetEquipped(EQUIPMENT_TYPE_WEAPON))) {
            range_ = weapon->attackRange;
            attackOffsetX_ = weapon->attackOffsetX;
            attackOffsetY_ = weapon->attackOffsetY;
        }
    if (caster) caster->AdjustDirection(false);
    return true;
}

eng::Action* PTSkill::finishCall() {
    // Copied by value: if use_ goes from 5 to 6 before the action runs, the call compares 5 with 6
    // and does nothing.
    const uint32_t use = use_;
    return eng::Call::create([this, use] {
        if (use == use_) Finish();
    });
}

void PTSkill::cancelTimer() {
    if (timerNode_ && timer_) timerNode_->stopAction(timer_.get());
    timer_.reset();
    timerNode_.reset();
}

void PTSkill::finishAfter(float seconds) {
    PTCreature* caster = casterFigure();
    if (!caster || !caster->node) {
        Finish();
        return;
    }
    cancelTimer();
    const uint32_t use = use_;
    eng::Action* timer = eng::Sequence::make(eng::Delay::create(seconds), eng::Call::create([this, use] {
        if (use != use_) return;
        // Released before Finish, so that its cancelTimer finds nothing and does not stop the very
        // sequence that is running this call.
        timer_.reset();
        timerNode_.reset();
        Finish();
    }));
    timerNode_ = caster->node;
    timer_ = timer;
    caster->node->runAction(timer);
}

void PTSkill::Fire() {
    if (state_ != SKILL_STATE_ADDED) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid state:%d", LOG_SRC, int(state_));
        return;
    }
    if (showData_ && showData_->casterEffect) attachEffect(casterFigure(), showData_->casterEffect);
    // attachEffect calls Finish when the caster's figure is already finished; going on would
    // revive a use that has ended.
    if (state_ == SKILL_STATE_DONE) return;
    const int32_t type = skillType();
    // These two skip SKILL_STATE_FIRED, so Exec would refuse them and their end is timed from
    // here: attackTime 0.5 and cooltime 1 end it after 1.5 seconds.
    if (type == SKILL_RESURRECTION || type == SKILL_IMPERIAL_GUARD) {
        state_ = SKILL_STATE_FINISHING;
        finishAfter(skillData_->attackTime + skillData_->cooltime);
        return;
    }
    state_ = SKILL_STATE_FIRED;
}

// The target list ends at its first null entry. Only shooting skills read values, and of those
// only values[0], the throw angle in degrees.
void PTSkill::Exec(PTCreature* const targets[kTargets], const int16_t values[kTargets]) {
    if (state_ != SKILL_STATE_FIRED) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid state:%d", LOG_SRC, int(state_));
        return;
    }
    const int32_t type = skillType();
    if (showData_->groundEffect) {
        if (type == SKILL_FIRE_WAVE || type == SKILL_LASER)
            attachEffect(casterFigure(), showData_->groundEffect);
        else if (targets[0])
            attachEffect(targets[0], showData_->groundEffect);
        if (state_ == SKILL_STATE_DONE) return;
    }
    if (skillShoots(type)) {
        throwSkill(targets, values);
        if (state_ != SKILL_STATE_DONE) state_ = SKILL_STATE_THROWN;
        return;
    }
    if (showData_->targetEffect)
        for (int i = 0; i < kTargets && targets[i] && state_ != SKILL_STATE_DONE; ++i)
            attachEffect(targets[i], showData_->targetEffect);
    if (state_ == SKILL_STATE_DONE) return;
    state_ = SKILL_STATE_FINISHING;
    finishAfter(skillData_->attackTime + skillData_->cooltime);
}

void PTSkill::Collide(PTCreature* const targets[kTargets]) {
    if (state_ != SKILL_STATE_THROWN) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid state:%d", LOG_SRC, int(state_));
        return;
    }
    const int count = targetCount();
    if (count <= 0 || !targets[0]) return;
    if (skillType() == SKILL_PIERCING_SHOT) {
        // The projectile flies on and ends the visual when its flight does.
        if (showData_->targetEffect)
            for (int i = 0; i < kTargets && i < count && targets[i] && state_ != SKILL_STATE_DONE; ++i)
                attachEffect(targets[i], showData_->targetEffect);
        return;
    }
    // Hidden, not stopped: a thrown effect's own flight still ends the visual.
    hideEffects(false);
    clearMovingObjectList();
    // Counted from the hit: a movingTime of 0.5 gives 1.5 seconds. Without a caster's node this
    // finishes at once, hence the state test that follows.
    finishAfter(skillData_->movingTime + kCollideExtraSeconds);
    // Comes after hideEffects, which would otherwise hide the hit effect as well.
    if (state_ != SKILL_STATE_DONE && showData_->targetEffect) attachEffect(targets[0], showData_->targetEffect);
}

void PTSkill::throwSkill(PTCreature* const[kTargets], const int16_t values[kTargets]) {
    const int e = values[0];
    // Turns the throw angle into the node's rotation: 30 gives 150 and -30 gives -150. Both
    // branches equal 180 - e up to a full turn; the second keeps negative angles from giving more
    // than 180.
    rotation_ = e >= 0 && e <= 179 ? float(180 - e) : float(-180 - e);
    const double radians = double(e) * kSkillPi / 180;
    // Only the horizontal offset follows the angle: at 180 degrees the start shifts by
    // -attackOffsetX_, while attackOffsetY_ is added unchanged.
    const float startX = startX_ + attackOffsetX_ * float(std::cos(radians));
    const float startY = startY_ + attackOffsetY_;
    moveX_ = range_ * float(std::cos(radians));
    moveY_ = range_ * float(std::sin(radians));
    const float flight = skillData_->movingTime;
    const eng::Vec2 move(moveX_, moveY_);
    if (showData_->throwEffect) {
        const SkillEffectData* row = skillEffectRow(showData_->throwEffect);
        if (!row) return;
        skel::SkeletonNode* first = findSkillEffect(showData_->throwEffect);
        if (!first) return;
        if (first->parent()) first->removeFromParent(false);
        std::vector<skel::SkeletonNode*> shown{first};
        if (skillType() == SKILL_MULTI_SHOT) {
            // The side shots hang on the first one, 40 to either side, and so share its rotation
            // and flight; only the first runs a move.
            for (float side : {kMultiShotSpread, -kMultiShotSpread}) {
                skel::SkeletonNode* more = findSkillEffect(showData_->throwEffect);
                // Too few nodes would bring the first one round again, and a node cannot be its
                // own child.
                if (!more || more == first) return;
                // Prebuilt effects may still hang where they were last shown.
                if (more->parent()) more->removeFromParent(false);
                first->addChild(more, kProjectileZ);
                more->setPosition(eng::Vec2(0, side));
                shown.push_back(more);
            }
        }
        first->setPosition(eng::Vec2(startX, startY));
        first->setRotation(rotation_);
        for (skel::SkeletonNode* effect : shown) {
            effect->setVisible(true);
            // The last flight ended in a fade to zero and the nodes are reused, so full opacity
            // has to be restored.
            effect->setOpacity(255);
            effect->play(0, row->effectName, false);
        }
        addSkillEffectToWorld(first, showData_->throwEffect, nullptr);
        first->runAction(
            eng::Sequence::make(eng::MoveBy::create(flight, move), eng::FadeOut::create(0), finishCall()));
        return;
    }
    if (!showData_->movingObject.empty()) {
        SpriteCache* sprites = SpriteCache::Running();
        eng::Sprite* sprite = sprites ? sprites->GetSprite(showData_->movingObject) : nullptr;
        eng::Node* map = mapNode();
        auto object = std::make_unique<SpriteObject>();
        // Until it is moved into movingObjects_ the object belongs to this function, so an early
        // return frees it.
        if (!sprite || !map || !object->Init(sprite)) return;
        eng::Node* holder = object->holder();
        holder->setPosition(eng::Vec2(startX, startY));
        holder->setRotation(rotation_);
        sprite->setFlippedX(false);
        if (skillType() == SKILL_CHARGING_SHOT) holder->setScale(kChargingShotScale);
        map->addChild(holder, kProjectileZ);
        // The end frees the projectile (at the end of the frame), which also
        // takes it off the map.
        holder->runAction(
            eng::Sequence::make(eng::MoveBy::create(flight, move), eng::FadeOut::create(0), finishCall()));
        movingObjects_[0] = std::move(object);
        return;
    }
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid throwSkill, skillId:%d", LOG_SRC, int(GetSkillId()));
}

void PTSkill::addSkillEffectToWorld(skel::SkeletonNode* effect, int32_t type, PTCreature* figure) {
    if (!effect) return;
    const SkillEffectData* row = skillEffectRow(type);
    if (!row) return;
    // A world effect hangs on the map, another on the figure and moves with it. A throw passes no
    // figure, so only a world effect finds a parent then.
    eng::Node* parent = row->worldEffect ? mapNode() : figure ? figure->node : nullptr;
    if (!parent) return;
    // Prebuilt effects stay retained and keep their last parent until shown
    // again: leave it first.
    if (effect->parent()) effect->removeFromParent(false);
    parent->addChild(effect, kEffectZ);
}

void PTSkill::attachEffect(PTCreature* figure, int32_t type) {
    // A finished figure ends the whole use, not just this effect, which is why Fire and Exec test
    // for SKILL_STATE_DONE afterwards.
    if (figure && figure->isFinished()) {
        Finish();
        return;
    }
    const SkillEffectData* row = skillEffectRow(type);
    if (!row) return;
    skel::SkeletonNode* effect = findSkillEffect(type);
    if (!effect) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid skill effect, effectType:%d", LOG_SRC, int(type));
        return;
    }
    if (!figure) return;
    addSkillEffectToWorld(effect, type, figure);
    effect->setVisible(true);
    effect->setOpacity(255);
    const PTCreature::Area area = figure->GetArea();
    const int w = area.width, h = area.height;
    Creature* creature = figure->creature();
    const bool mirrored = creature && creature->GetDir() == CREATURE_DIR_MIRRORED;
    // Hit effects are scattered a little so that repeated hits do not overlap exactly: with width
    // 100 and height 200, x varies by up to 19 and y by up to 29 around area.y + 64.
    if (type >= SKILL_EFFECT_DAMAGED_BY_ONE_HAND_SWORD && type <= SKILL_EFFECT_DAMAGED_BY_FIREBALL) {
        const float x = area.x + skillJitter(int(float(w) * 0.2f));
        const float y = area.y + float(h) * 0.32f + skillJitter(int(float(h) * 0.15f));
        effect->setPosition(eng::Vec2(x, y));
    } else if (type >= SKILL_EFFECT_CHARGING_BOW && type <= SKILL_EFFECT_CHARGING_WAND) {
        effect->setPosition(eng::Vec2(0, float(h) * 0.3f));
    } else if (type == SKILL_EFFECT_CHARGE || type == SKILL_EFFECT_CIRCLE_RED) {
        effect->setPosition(eng::Vec2(0, float(h) * 1.3f));
    } else if (skillEffectMirrored(type)) {
        effect->setScaleX(mirrored ? -1.f : 1.f);
    } else if (type == SKILL_EFFECT_BOSS_FIRE_WAVE || type == SKILL_EFFECT_BOSS_LASER) {
        // The effect stands clear of the figure, right of a mirrored one and left otherwise: for a
        // figure at x 500 and 100 wide, the wave goes to 780 or 320.
        const float reach = type == SKILL_EFFECT_BOSS_FIRE_WAVE ? kBossWaveReach : kBossLaserReach;
        const eng::Node* n = figure->node;
        const float fx = n ? n->position().x : 0, fy = n ? n->position().y : 0;
        const float fw = n ? n->contentSize().width : 0;
        if (mirrored) {
            effect->setAnchorPoint(GameLogic::GetUiAlignPos(UI_LEFT_BOTTOM));
            effect->setPosition(eng::Vec2(fx + fw + reach, fy));
        } else {
            effect->setAnchorPoint(GameLogic::GetUiAlignPos(UI_RIGHT_BOTTOM));
            effect->setPosition(eng::Vec2(fx - reach, fy));
        }
        effect->setScaleX(mirrored ? -1.f : 1.f);
    }
    effect->play(0, row->effectName, false);
    if (!row->soundEffect.empty()) {
        const std::string file = SoundManager::GetInstance()->GetSoundData(row->soundEffect);
        if (!file.empty()) CSoundManager::GetInstance()->playEffect(file, false, 1.0f);
    }
}

// With stop false a flight goes on unseen, so its finishCall can still end the use; Collide relies
// on this.
void PTSkill::hideEffects(bool stop) {
    for (auto& list : effects_)
        for (auto& e : list) {
            if (stop) e->stopAllActions();
            e->setVisible(false);
        }
}

// May run in any state and more than once. Nodes are hidden but stay on their parents, and the
// world, caster and instance id are kept until Reset.
void PTSkill::Finish() {
    cancelTimer();
    // A later end of this use finds it over.
    ++use_;
    hideEffects();
    clearMovingObjectList();
    state_ = SKILL_STATE_DONE;
}

// Unlike Finish it also forgets the world and caster, so casterFigure and mapNode return null
// until the next AddToWorld. The skill rows and built effects are kept for reuse.
void PTSkill::Reset() {
    cancelTimer();
    ++use_;
    hideEffects();
    clearMovingObjectList();
    instanceId_ = 0;
    casterId_ = 0;
    state_ = SKILL_STATE_IDLE;
    world_ = nullptr;
}

void PTSkill::Update(float) {}

void PTSkill::detachSkillEffectList() {
    for (auto& list : effects_)
        for (auto& e : list) {
            e->stopAllActions();
            if (e->parent()) e->removeFromParent(false);
        }
}

// The index follows the current order of the list, which findSkillEffect rotates, so the same
// index may name another node after such a call.
void PTSkill::detachSkillEffect(int32_t type, int index) {
    if (!skillEffectTypeValid(type)) return;
    auto& list = effects_[size_t(type)];
    if (index < 0 || size_t(index) >= list.size()) return;
    list[size_t(index)]->stopAllActions();
    if (list[size_t(index)]->parent()) list[size_t(index)]->removeFromParent(false);
}

void PTSkill::clearMovingObjectList() {
    // Every slot: a projectile outlives a change of the row's count.
    for (int i = 0; i < kTargets; ++i) clearMovingObject(i);
}

void PTSkill::clearMovingObject(int slot) {
    if (slot >= 0 && slot < kTargets) movingObjects_[size_t(slot)].reset();
}
