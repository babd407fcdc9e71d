// The running potion and skill effects of one battle creature as small icons
// under its figure: a row of helpful effects over a row of harmful ones. Each
// icon has a clock-like mask that fills over the effect's duration and, for
// stacking effects, a count. The figure owns the indicator and clears it on
// death, revival, departure, pool return and destruction; the server's
// effect notifications add and remove the icons.
#pragma once

#include <cstdint>
#include <vector>

#include "Classes/Battle/Creature.h"
#include "platform/engine/Fwd.h"

struct PotionData;
struct SkillUpgradeData;

class BuffIndicator {
public:
    enum EffectIconType : int32_t {
        EFFECT_ICON_BUFF = 1,    // helpful, under the effect's owner
        EFFECT_ICON_DEBUFF = 2,  // harmful, under its target
    };

    struct EffectIcon {
        eng::NineSliceSprite* frame = nullptr;  // on the parent; the others on it
        eng::Sprite* icon = nullptr;
        eng::Label* countLabel = nullptr;
        eng::ProgressTimer* mask = nullptr;
        int16_t potionId = 0;
        int16_t count = 0;
    };

    static constexpr int kPotionSlots = 5;

    BuffIndicator() = default;
    // The icons must have been cleared before.
    ~BuffIndicator();
    BuffIndicator(const BuffIndicator&) = delete;
    BuffIndicator& operator=(const BuffIndicator&) = delete;

    void Init(eng::Node* parent, PartyType side);
    // Binds the indicator to a creature and caches the skill rows that
    // lengthen its potions; another creature's rows never stay behind.
    void SetPlayerId(int16_t creatureId);
    // One effect notification (its type is not read here).
    void ApplyEffectIcon(int16_t ownerId, int16_t targetId, int16_t type, int16_t potionId, bool added);
    // One effect (entry 0 or 1) of a potion in a row.
    void AddEffectIcon(EffectIconType row, const PotionData* potion, int entry);
    // Nothing when the row has no icon of the potion.
    void RemoveEffectIcon(EffectIconType row, const PotionData* potion, int entry);
    // Both rows centred under the parent's position.
    void UpdateEffectIconList();
    void ClearEffectIconList();

    // The row an effect type shows in, 0 for none.
    static int RowOf(int32_t effectType);

    int16_t playerId() const { return playerId_; }
    PartyType side() const { return side_; }
    const std::vector<EffectIcon*>& buffIcons() const { return buffIcons_; }
    const std::vector<EffectIcon*>& debuffIcons() const { return debuffIcons_; }
    const SkillUpgradeData* potionUpgrade(int slot) const;
    int16_t petPotionId() const { return petPotionId_; }
    const SkillUpgradeData* petPotionUpgrade() const { return petPotionUpgrade_; }

private:
    std::vector<EffectIcon*>& rowOf(EffectIconType row) { return row == EFFECT_ICON_BUFF ? buffIcons_ : debuffIcons_; }
    // The seconds the potion's mask runs for the bound creature.
    float durationOf(const PotionData* potion) const;
    static void showCount(EffectIcon& icon);
    static void runMask(EffectIcon& icon, float seconds);
    static void drop(EffectIcon* icon);

    eng::Node* parent_ = nullptr;
    int16_t playerId_ = 0;
    PartyType side_ = PARTY_TYPE_CHARACTER;
    const SkillUpgradeData* potionUpgrades_[kPotionSlots] = {};
    int16_t petPotionId_ = 0;
    const SkillUpgradeData* petPotionUpgrade_ = nullptr;
    std::vector<EffectIcon*> buffIcons_;
    std::vector<EffectIcon*> debuffIcons_;
};
