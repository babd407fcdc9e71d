// The creature figure's attacks: the skill notifications of the arena
// server, attack animations and sounds, dash and charging shot, the three
// cool-down slots the field HUD reads, the raid auto-attack of other
// players' characters, and the paladin form.
#include <algorithm>
#include <cstdlib>

#include "Classes/Arena/Ranking.h"
#include "Classes/Battle/Battle.h"
#include "Classes/Battle/FigureField.h"
#include "Classes/Battle/PTCreature.h"
#include "Classes/Data/GameData.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Net/Messages/BattleRecords.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/CreatureType.h"
#include "Server/CommonData/EquipmentTables.h"
#include "Server/CommonData/MissionTables.h"
#include "Server/CommonData/SkillShowTables.h"
#include "Server/CommonData/SkillTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Node.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {
// Costume id of the paladin form, handed to the skeleton, appearance and equipment calls alike so
// the three match. Leaving the form goes back to the creature's own costume id.
constexpr int16_t kCombatPaladinCostume = 200;
constexpr float kCombatPaladinScale = 1.2f;
constexpr float kCombatPaladinExitSeconds = 0.5f;
// Weapon id looked up when the weapon slot holds 0, so an unarmed character still gets a table
// lookup.
constexpr int16_t kCombatNoWeapon = 1000;
// The figure's own cool-downs run a little short of the server's, so a
// button is never shown ready after the server would take the attack.
constexpr float kCombatCooltimeShare = 0.9f;

// Null when the tables are not there or the id has no row, so each caller checks the result before
// using it.
const SkillData* combatSkill(int16_t skillId) {
    CommonData* tables = GameData::GetInstance()->GetCommonData();
    return tables ? GetSkillData(*tables, skillId) : nullptr;
}
}  // namespace

// Turns one server skill record into visuals. ADDED starts a skill, THROWN and DONE end it, and
// other states are ignored. A record that fails to load or names another caster is dropped first.
void PTCreature::skillNotified(const PacketBase& packet) {
    SkillRecord r;
    if (!r.Load(packet) || !creature_ || !creature_->IsEqual(r.casterId())) return;
    // A dead or finished figure ignores records unless its creature is in the DOWN state. That
    // exception lets the end of a paladin form still be noted below.
    if (creature_->GetState() != CREATURE_STATE_DOWN && (isDead_ || isFinished_)) return;
    const int state = r.state();
    const bool paladin = r.kind() == SKILL_PALADIN;
    if (state == SKILL_STATE_ADDED) {
        if (paladin) {
            // The skeleton comes first because the following steps dress it. If the swap fails,
            // nothing else is changed and the skill is not added to the world.
            if (!setSkeletonForHero(kCombatPaladinCostume)) return;
            updateAppearance(kCombatPaladinCostume);
            updateEquipment(false, kCombatPaladinCostume);
            if (node) node->setScale(kCombatPaladinScale);
            AdjustDirection(true);
            if (skeleton_) skeleton_->play(0, "summon_paladin", false);
            if (own())
                if (User* user = World::GetInstance()->GetUser())
                    if (RandomQuest* quest = user->GetRandomQuest())
                        quest->AchieveQuest(RANDOM_QUEST_TRANSFORM_INTO_PALADIN, 0, 0);
        } else {
            // Stays on from the start of a skill until its THROWN or DONE record clears it, and is
            // set before the attack animation is played.
            queueAnimations_ = true;
            if (isType(CREATURE_HYDRA)) {
                // The hydra turns over on every fourth to sixth attack. With a draw of 3, this
                // attack flips it, the next three count 3 down to 0, and the one after flips
                // again. Negating the x scale mirrors it without changing its size.
                if (flipCountdown_ <= 0) {
                    flipCountdown_ = std::rand() % 3 + 3;
                    if (skeleton_) skeleton_->setScaleX(-skeleton_->scaleX());
                } else {
                    --flipCountdown_;
                }
            }
            // Without force, this starts a cool-down on the player's own figure only.
            playAttackAnim(r.skillId(), false);
        }
        if (world_) world_->AddSkill(r.instanceId(), r.skillId(), SKILL_STATE_ADDED, this);
        return;
    }
    if (state != SKILL_STATE_THROWN && state != SKILL_STATE_DONE) return;
    queueAnimations_ = false;
    if (!paladin) return;
    // A fallen figure can't play the exit animation, so the end is remembered. While that flag is
    // set, further end records start nothing here; TurnOffPaladinTransformation clears it.
    if (creature_->GetState() == CREATURE_STATE_DOWN && (isDead_ || isFinished_))
        paladinOffPending_ = true;  // shown once the figure stands again
    else if (!paladinOffPending_)
        TurnOffPaladinTransformation();
}

// Plays everything a skill shows: movement, animation, sound, cool-down, then the animation of the
// current state. Dash and charging shot act before the show row is looked up, so they take effect
// even without one, while the remaining steps need it.
void PTCreature::playAttackAnim(int16_t skillId, bool force) {
    if (!creature_) return;
    const SkillData* skill = combatSkill(skillId);
    if (!skill) return;
    const int32_t type = skill->skillType;
    if (type == SKILL_DASH) dashEffect(skillId);
    if (type == SKILL_CHARGING_SHOT) chargingShopEffect(skillId);
    CommonData* tables = GameData::GetInstance()->GetCommonData();
    const SkillShowData* show = tables ? GetSkillShowData(*tables, skillId) : nullptr;
    if (!show) return;
    const bool swing = type == SKILL_HIT || type == SKILL_THROW;
    if (!show->attackAnimation.empty() && skeleton_) {
        // attackTimeScale_ multiplies time, so the track runs at its inverse: a scale of 0.8 plays
        // the swing at 1.25 times speed, matching the shortened cool-down below. A scale of 0 or
        // less would break the division and falls back to normal speed.
        if (skel::TrackState* track = skeleton_->play(0, show->attackAnimation, false))
            if (swing) track->timeScale = attackTimeScale_ > 0 ? 1 / attackTimeScale_ : 1;
    }
    if (!show->soundEffect.empty()) {
        // The battle's own controlled creature, in every game type.
        const Battle* battle = World::GetInstance()->GetBattle();
        const bool controlledHit = battle && battle->GetControlledCreatureId() == creature_->GetCreatureId();
        // Plain hits sound for the controlled creature alone, which keeps a crowded fight quiet;
        // other skill types sound for everyone.
        if (type != SKILL_HIT || controlledHit) playEffectSound(show->soundEffect);
    }
    if (own() || force) {
        // With attackTime 0.5, cooltime 1.5 and a time scale of 0.8, a swing gets 2.0 * 0.8 * 0.9
        // = 1.44 seconds. A dash with the same times ignores attack speed and gets 1.8.
        const float seconds = skill->attackTime + skill->cooltime;
        if (swing)
            setCooltime(skill->groupId, seconds * attackTimeScale_ * kCombatCooltimeShare);
        else if (type == SKILL_DASH || type == SKILL_CHARGING_SHOT)
            setCooltime(skill->groupId, seconds * kCombatCooltimeShare);
    }
    if (creature_->GetState() == CREATURE_STATE_MOVE)
        playMoveAnim();
    else if (creature_->GetState() == CREATURE_STATE_IDLE)
        playIdleAnim();
}

// Files the cool-down under slot 0 when the group is that of the base skill or no base skill is
// known, otherwise under slot 1. Only the slot 1 case is shortened by league.
void PTCreature::setCooltime(int16_t groupId, float seconds) {
    const SkillData* base = creature_ ? creature_->GetBaseSkill() : nullptr;
    size_t slot = 0;
    if (base && base->groupId != groupId) {
        slot = 1;
        User* user = World::GetInstance()->GetUser();
        const Ranking* ranking = user ? user->GetRanking() : nullptr;
        // Without a ranking the error is logged, but the cool-down is still set at its full
        // length.
        if (!ranking) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,Ranking is NULL", LOG_SRC);
        } else {
            CommonData* tables = GameData::GetInstance()->GetCommonData();
            const CommonRuleData* rule = tables ? tables->GetCommonRuleData() : nullptr;
            // Each league above the first shortens it; no league, no change.
            const int leaguesAbove = std::max(0, int(ranking->GetLeagueId()) - 1);
            // With a rule value of 0.5, league 3 takes 2 * 0.5 = 1 second off.
            if (rule) seconds -= rule->dash_cooltime_down_by_league * float(leaguesAbove);
        }
    }
    skillSlots_[slot] = SkillSlot{groupId, seconds};
}

// Counts down until a slot reaches zero or just below, for example 0.01 - 0.016 = -0.006, so
// readiness has to be tested with > 0 and not with == 0.
void PTCreature::updateCooltime(float dt) {
    for (SkillSlot& s : skillSlots_)
        if (s.groupId > 0 && s.seconds > 0) s.seconds -= dt;
}

// An index outside the slots reads as 0, which means ready. The -1 that GetSkillIndex gives for an
// unknown group is covered by this.
float PTCreature::GetSkillCooltime(int slot) const {
    return slot >= 0 && slot < int(skillSlots_.size()) ? skillSlots_[size_t(slot)].seconds : 0;
}

int PTCreature::GetSkillIndex(int groupId) const {
    for (size_t i = 0; i < skillSlots_.size(); ++i)
        if (skillSlots_[i].groupId == groupId) return int(i);
    return -1;
}

// Slides the figure along its facing by the skill's range, cut short at the map's edges. The
// normal direction faces towards smaller x.
void PTCreature::dashEffect(int16_t skillId) {
    const SkillData* skill = combatSkill(skillId);
    if (!skill || !creature_ || !node) return;
    const Area& area = GetArea();
    float d = skill->attackRange;
    if (creature_->GetDir() == CREATURE_DIR_NORMAL) d = -d;
    const float width = mapWidth();
    // At x 50 with a range of 120 to the left, 50 - 120 is below 0, so d becomes -50 and the dash
    // ends exactly at the edge.
    if (area.x + d < 0)
        d = -area.x;
    else if (area.x + d > width)
        d = width - area.x;
    node->runAction(eng::MoveBy::create(skill->attackTime, eng::Vec2(d, 0)));
    const CreaturePlayInfo info = creature_->GetPlayInfo();
    // The creature's position jumps to the end point at once while the node takes attackTime to
    // get there. The lock covers that same time and is added to one already running.
    creature_->SetPosition(info.x() + d, info.y());
    actionLock_ += skill->attackTime;
    updatePosition(false);
}

void PTCreature::chargingShopEffect(int16_t skillId) {
    // The figure stands still while it charges.
    if (const SkillData* skill = combatSkill(skillId)) actionLock_ += skill->attackTime;
}

// Picks the attack chain for the equipped weapon. It applies to non-enemy creatures in a raid; for
// others it returns before touching any state.
void PTCreature::initWeaponBaseSkill() {
    if (!creature_ || World::GetInstance()->GetGameType() != GameType::Raid) return;
    if (creature_->GetPartyType() == PARTY_TYPE_ENEMY) return;
    autoAttackIndex_ = 0;
    queueAnimations_ = true;
    autoAttackCount_ = 0;
    // Zero marks the end of the list, so old ids must go first. Changing from a sword to a bow
    // then leaves 1050 followed by zeros, a chain of one.
    baseSkillIds_.fill(0);
    int16_t weaponId = creature_->GetEquipped(EQUIPMENT_TYPE_WEAPON);
    if (weaponId == 0) weaponId = kCombatNoWeapon;
    const WeaponData* weapon = GameData::GetInstance()->GetWeaponData(weaponId);
    const int32_t type = weapon ? weapon->weaponType : WEAPON_TYPE_NONE;
    auto fill = [this](std::initializer_list<int16_t> ids) { std::copy(ids.begin(), ids.end(), baseSkillIds_.begin()); };
    switch (type) {
        case WEAPON_TYPE_SWORD:
            if (weapon->oneHand)
                fill({1000, 1001, 1002});
            else
                fill({1010, 1011, 1012});
            break;
        case WEAPON_TYPE_AXE: fill({1020, 1021, 1022}); break;
        case WEAPON_TYPE_MACE: fill({1030, 1031, 1032}); break;
        case WEAPON_TYPE_SPEAR: fill({1040, 1041, 1042}); break;
        case WEAPON_TYPE_BOW: fill({1050}); break;
        case WEAPON_TYPE_GUN: fill({1060}); break;
        case WEAPON_TYPE_WAND: fill({1070}); break;
        // An unlisted weapon type leaves the list empty, the count at 0 and autoAttack idle.
        default: break;
    }
    while (autoAttackCount_ < 4 && baseSkillIds_[size_t(autoAttackCount_)] != 0) ++autoAttackCount_;
}

// Plays the next attack of the chain for another player's character once slot 0 has run out.
// initWeaponBaseSkill must have filled the chain before.
void PTCreature::autoAttack(float) {
    if (!creature_ || autoAttackCount_ <= 0) return;
    World* world = World::GetInstance();
    if (world->GetGameType() != GameType::Raid || creature_->GetPartyType() == PARTY_TYPE_ENEMY || own() ||
        !world->IsRaidOpen() || GetSkillCooltime(0) > 0)
        return;
    // Forced, because these figures are not the player's own and would otherwise get no cool-down
    // to space their attacks.
    playAttackAnim(baseSkillIds_[size_t(autoAttackIndex_)], true);
    if (++autoAttackIndex_ >= autoAttackCount_) autoAttackIndex_ = 0;
}

// Plays the exit animation on the paladin skeleton and changes the figure back half a second
// later, since swapping the skeleton at once would cut the animation off.
void PTCreature::TurnOffPaladinTransformation() {
    paladinOffPending_ = false;
    if (skeleton_) skeleton_->play(0, "exeunt_paladin", false);
    if (node)
        node->runAction(eng::Sequence::make(eng::Delay::create(kCombatPaladinExitSeconds),
                                            eng::Call::create([this] { transformingFinished(); })));
}

// Undoes the steps of the transformation in the same order. The costume id is read now, not when
// the form began, so a costume changed in between is the one shown.
void PTCreature::transformingFinished() {
    if (!creature_ || !setSkeletonForHero(creature_->GetProperty().costumeId())) return;
    updateAppearance(0);
    updateEquipment(false, 0);
    if (node) node->setScale(1);
    AdjustDirection(true);
}
