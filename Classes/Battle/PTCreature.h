// The figure of one creature of the battle on the field's map: the player's
// own character, other players' characters, monsters, raid bosses and duel
// opponents. It draws the skeleton, the health bar, the labels and guild
// marks, the speech bubble, the buff icons and the pet, mirrors the creature
// the server's messages keep current, and acts out its state: idle, moving
// between the server's position reports, dying, down and revived, leaving.
//
// Figures are pooled: built once for a side by Init, attached to a creature
// by AddToWorld, updated every frame, and detached by Reset once finished.
// A figure changes its creature only where its death ends (expired), where
// it moves it between reports, and at a raid's close (the boss dies).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/Battle/Creature.h"
#include "Classes/Battle/PTObject.h"
#include "Classes/Net/Messages/BattleRecords.h"
#include "Classes/Panels/RowBindings.h"
#include "Classes/Player/Listeners.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Types.h"
namespace skel {
class SkeletonNode;
}
class PacketBase;
class FigureField;
class ProgressBarWidget;
class PTPet;
class PTCreatureDialog;
class BuffIndicator;
struct MonsterData;

class PTCreature : public PTObject {
public:
    struct Area {
        float x = 0, y = 0;
        int32_t width = 0, height = 0;
    };

    PTCreature();
    virtual ~PTCreature();
    PTCreature(const PTCreature&) = delete;
    PTCreature& operator=(const PTCreature&) = delete;

    // Builds the figure's nodes for a side once. Always true.
    bool Init(PartyType side);
    // Attaches the figure to a creature on the map node; false (nothing is
    // shown) when the creature's skeleton or table row is missing.
    bool AddToWorld(FigureField* world, eng::Node* map, Creature* creature, bool wander);
    // Detaches the figure for the pool.
    void Reset();

    // One battle message by the figure's rows; each acts only on the
    // figure's own creature.
    virtual void ProcessPacket(const PacketBase* packet);
    // What a figure hears, in rows by message.
    static HearsSpan<PTCreature> Hearing();
    // Whom a message of the rows concerns: the figures of the one creature
    // whose id it carries where the row reads it, or every figure (rows that
    // decide by the player, the game or a list of ids).
    static Creature::Addressee AddresseeOf(const PacketBase& packet, int16_t* id);
    void Update(float dt);

    // --- look and labels ---
    bool setSkeletonForHero(int16_t costumeId);
    // 0: the creature's own costume.
    void updateAppearance(int16_t costumeId);
    void updateEquipment(bool removeAttachments, int16_t costumeId);
    void initPet();
    void updateGuildInfo();
    void updateUserInfo(int level);
    void applyPremiumUserTitle() {}
    const Area& GetArea();
    eng::Vec2 getAdjustedCenterPos() const;
    void updateHp();
    // Outlines target in colour, inside parent at target's place or, without
    // one, over target itself; the figure keeps the outline.
    void AddDebugNodeRenderer(eng::Node* target, const eng::Color3B& color, eng::Node* parent);

    // --- state, movement, departure ---
    void updateState();
    void updatePosition(bool apply);
    void updatePlayInfo();
    void updateScroll(bool jump);
    void AdjustDirection(bool force);
    void move(float dt);
    void behavior(float dt);
    float playIdleAnim();
    void playMoveAnim();
    void randomAction();
    void revive();
    void showGraveStone();
    void leaveRegion();
    void returnEffect();
    void returnCompleted();
    void died();

    // --- attacks, cool-downs and the paladin form ---
    // One attack of the creature: animation, sound, and (own figure or
    // force) the cool-down of its slot.
    void playAttackAnim(int16_t skillId, bool force);
    void setCooltime(int16_t groupId, float seconds);
    void updateCooltime(float dt);
    // Seconds left in slot 0, 1 or 2 (below 0 once run out); 0 for any
    // other slot. The field HUD's action buttons read these.
    float GetSkillCooltime(int slot) const;
    // The slot holding that skill group, or -1.
    int GetSkillIndex(int groupId) const;
    void dashEffect(int16_t skillId);
    void chargingShopEffect(int16_t skillId);
    void initWeaponBaseSkill();
    void autoAttack(float dt);
    void TurnOffPaladinTransformation();
    void transformingFinished();

    // --- hit numbers and visual effects ---
    // value below 0 is damage, above 0 healing; kind 2 is a critical hit.
    void damageEffect(int64_t value, int8_t kind);
    void criticalEffect(const eng::Vec2& position);
    void missEffect();
    void stunEffect();
    void showDeadEffect();
    void knockbackEffect(int16_t skillId);
    void goldDropEffect(bool many);
    void groceryDropEffect(int16_t groceryId, int count);
    void showLevelUpEffect();
    void spawnEffect();
    void applyEffect(int16_t ownerId, int16_t targetId, int32_t type, int16_t dataId, bool added);
    void showEmoticon(int16_t dataId);
    void showEmoticonTalk(int16_t dataId);
    void playEffectSound(const std::string& alias);

    // --- what tests and the field view read ---
    Creature* creature() const { return creature_; }
    PartyType side() const { return side_; }
    skel::SkeletonNode* skeleton() const { return skeleton_; }
    skel::SkeletonNode* graveStone() const { return graveStone_; }
    skel::SkeletonNode* summonEffect() const { return summonEffect_.get(); }
    ProgressBarWidget* hpBar() const { return hpBar_; }
    PTPet* pet() const { return pet_; }
    PTCreatureDialog* dialog() const { return dialog_; }
    BuffIndicator* buffIndicator() const { return buffIndicator_; }
    eng::Label* levelLabel() const { return levelLabel_; }
    eng::Label* guildLabel() const { return guildLabel_; }
    eng::Sprite* guildMark() const { return guildMark_; }
    eng::Sprite* guildMemberIcon() const { return guildMemberIcon_; }
    eng::ui::Button* detailButton() const { return detailButton_; }
    eng::ui::Button* reviveButton() const { return reviveButton_; }
    eng::Sprite* emoticonBox() const { return emoticonBox_; }
    eng::Sprite* emoticonTalkBox() const { return emoticonTalkBox_; }
    eng::Label* emoticonTalkLabel() const { return emoticonTalkLabel_; }
    const MonsterData* monsterData() const { return monsterData_; }
    const eng::Size& boxSize() const { return boxSize_; }
    const CreaturePlayInfo& lastPlayInfo() const { return lastPlayInfo_; }
    int32_t lastDir() const { return lastDir_; }
    bool isDead() const { return isDead_; }
    bool isFinished() const { return isFinished_; }
    bool isLeaving() const { return leaving_; }
    int64_t deathTimeMs() const { return deathTimeMs_; }
    float attackTimeScale() const { return attackTimeScale_; }
    float wanderMinX() const { return wanderMinX_; }
    float wanderRange() const { return wanderRange_; }
    float wanderSecondsPerUnit() const { return wanderSecondsPerUnit_; }
    // Seconds the figure neither attacks nor moves.
    void setActionLock(float seconds) { actionLock_ = seconds; }
    void setQueueAnimations(bool on) { queueAnimations_ = on; }
    bool queueAnimations() const { return queueAnimations_; }
    float actionLock() const { return actionLock_; }
    bool paladinOffPending() const { return paladinOffPending_; }
    int flipCountdown() const { return flipCountdown_; }
    // The raid auto-attack's weapon sequence and where it stands.
    const std::array<int16_t, 5>& baseSkillIds() const { return baseSkillIds_; }
    int autoAttackIndex() const { return autoAttackIndex_; }
    int autoAttackCount() const { return autoAttackCount_; }
    skel::SkeletonNode* levelUpEffect() const { return levelUpEffect_.get(); }
    skel::SkeletonNode* potionEffect() const { return potionEffect_.get(); }

private:
    static const Hears<PTCreature> kHears[];
    // Whether the creature id at off of the message is the figure's.
    bool isMine(const PacketBase& p, size_t off) const;
    void nameChanged(const PacketBase& p);
    void equipmentChanged(const PacketBase& p);
    void raidClosed(const PacketBase& p);
    void raidStatus(const PacketBase& p);
    void regionReward(const PacketBase& p);
    void costumeChanged(const PacketBase& p);
    void stageFinished(const PacketBase& p);
    void guildInfo(const PacketBase& p);
    void guildChanged(const PacketBase& p);
    void bossChallengeCleared(const PacketBase& p);
    void dungeonFinished(const PacketBase& p);
    void regionUserLeft(const PacketBase& p);
    void raidUserLeft(const PacketBase& p);
    void playInfo(const PacketBase& p);
    void stateChanged(const PacketBase& p);
    void effect(const PacketBase& p);
    void moved(const PacketBase& p);
    void levelUp(const PacketBase& p);
    void emoticon(const PacketBase& p);
    void hpInfo(const PacketBase& p);
    void equipmentShown(const PacketBase& p);
    void petChanged(const PacketBase& p);
    void initMember();
    void onDetailTouched();
    void onReviveTouched();
    void deathSequence(int16_t state);
    // The skeleton plays name in a loop on track 0, queued or replacing.
    void loopAnimation(const std::string& name);
    // The exit animation of the weapon in hand.
    std::string exitAnimation() const;
    float mapWidth() const;
    // "Lv12 Aria".
    static std::string levelCaption(int level, const std::string& name);
    static GameType gameType();
    // Lays the rows' bindings on again, from shown_ and the texts.
    void showRows() const;
    // The level and guild labels and marks, shown or hidden together.
    void showLabels(bool shown);
    bool own() const;
    bool isKnight() const;
    bool isType(int32_t type) const;
    int32_t creatureType() const;
    // The death's wait, then the figure's fade, ending in died().
    void fadeOutAndDie();
    void skillNotified(const PacketBase& packet);
    // The map the figure stands on, for its short-lived marks and numbers.
    eng::Node* effectLayer() const;
    // A sprite of frame on the map at z, or null.
    eng::Sprite* effectSprite(const std::string& frame, float x, float y, int z);
    skel::SkeletonNode* figureEffect(eng::RefPtr<skel::SkeletonNode>& held, const char* name, float y);

    struct SkillSlot {
        int16_t groupId = 0;
        float seconds = 0;
    };

    eng::RefPtr<eng::Node> node_;  // the figure's hold on PTObject::node
    // What the figure's rows show; the rows read it through their bindings.
    struct Shown {
        bool level = true, revive = true, guildMark = false, guildIcon = false, guildLabel = false;
    };
    Shown shown_;
    std::string levelText_, guildText_;
    Bindings rows_;
    FigureField* world_ = nullptr;
    Creature* creature_ = nullptr;
    PTPet* pet_ = nullptr;
    const MonsterData* monsterData_ = nullptr;
    PartyType side_ = PARTY_TYPE_CHARACTER;
    skel::SkeletonNode* skeleton_ = nullptr;
    eng::RefPtr<skel::SkeletonNode> summonEffect_;
    skel::SkeletonNode* graveStone_ = nullptr;
    eng::Size boxSize_;
    CreaturePlayInfo lastPlayInfo_;
    int32_t lastDir_ = -1;
    Area area_;
    eng::Label* levelLabel_ = nullptr;
    ProgressBarWidget* hpBar_ = nullptr;
    PTCreatureDialog* dialog_ = nullptr;
    BuffIndicator* buffIndicator_ = nullptr;
    eng::ui::Button* detailButton_ = nullptr;
    eng::ui::Button* reviveButton_ = nullptr;
    eng::Sprite* emoticonBox_ = nullptr;
    eng::Sprite* emoticonTalkBox_ = nullptr;
    eng::Label* emoticonTalkLabel_ = nullptr;
    float actionLock_ = 0;
    bool queueAnimations_ = false;
    bool isDead_ = false;
    bool isFinished_ = false;
    // A departure is under way: a second one is ignored.
    bool leaving_ = false;
    float wanderMinX_ = 0, wanderMaxX_ = 0, wanderRange_ = 0, wanderSecondsPerUnit_ = 0;
    float attackTimeScale_ = 0;
    eng::Sprite* guildMark_ = nullptr;
    eng::Sprite* guildMemberIcon_ = nullptr;
    eng::Label* guildLabel_ = nullptr;
    int64_t deathTimeMs_ = 0;
    std::vector<eng::RefPtr<eng::NineSliceSprite>> debugOutlines_;
    std::array<SkillSlot, 3> skillSlots_{};
    std::array<int16_t, 5> baseSkillIds_{};
    int autoAttackIndex_ = 0;
    int autoAttackCount_ = 0;
    // A hydra turns when this runs out; kept across Reset.
    int flipCountdown_ = 0;
    bool paladinOffPending_ = false;
    bool enrageShown_ = false;
    // The hit points the bar was last filled from.
    bool barShown_ = false;
    int64_t barHp_ = 0, barMaxHp_ = 0;
    // The walk's cosine for the facing it was taken at (cos(0) at first).
    int16_t cosFacing_ = 0;
    double facingCos_ = 1;
    eng::RefPtr<skel::SkeletonNode> levelUpEffect_;
    eng::RefPtr<skel::SkeletonNode> potionEffect_;
};
