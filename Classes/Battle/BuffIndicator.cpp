/*
 * Turns a potion notification into icon changes: ApplyEffectIcon picks the rows that concern the
 * bound creature, AddEffectIcon or RemoveEffectIcon changes one row, and UpdateEffectIconList
 * spaces what is left. Init and SetPlayerId have to come first, since icons hang on parent_,
 * notifications are matched against playerId_, and durations use the skill rows cached for that
 * creature. An icon is found again by its potion id, so a potion has at most one icon in a row.
 * The parent node is borrowed, while the icon records are owned here.
 */
#include "Classes/Battle/BuffIndicator.h"

#include <algorithm>
#include <string>

#include "Classes/App/SpriteCache.h"
#include "Classes/App/TextManager.h"
#include "Classes/Battle/PartyManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/SkillTables.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "framework/Base/Log.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Sprite.h"

namespace {
constexpr int kBuffIconZ = 100;
// Picture, count and mask are placed in the frame's own 84-unit space, with the centre at (42,
// 42). The frame is then scaled as a whole, so an icon measures 84 * 0.35 = 29.4 units on the
// parent.
constexpr float kBuffIconSide = 84;
constexpr float kBuffIconScale = 0.35f;
constexpr float kBuffPictureScale = 0.975f;
constexpr float kBuffMaskScale = 2.568f;
constexpr float kBuffCountFontSize = 21;
constexpr float kBuffIconSpacing = 0.3f;  // of the parent's width
constexpr float kBuffRowY = -0.14f;       // of the parent's height
constexpr float kDebuffRowY = -0.34f;
// The potion-duration booster, held in the inventory.
constexpr int8_t kBuffBoosterItemType = 5;
constexpr int16_t kBuffDurationBoosterId = 2;
constexpr float kBuffDurationBoosterFactor = 1.5f;
// The float of the battle parameters that lengthens potions.
constexpr size_t kBuffPotionDurationRateOffset = 68;

// Looked up by id on each call: the battle deletes and rebuilds its creatures, so a kept pointer
// could dangle. Null while there is no PartyManager.
Creature* buffCreature(int16_t id) {
    PartyManager* parties = World::GetInstance()->GetPartyManager();
    return parties ? parties->FindPartyMemberById(id) : nullptr;
}

eng::Sprite* buffSprite(const std::string& frame) {
    SpriteCache* sprites = SpriteCache::Running();
    return sprites ? sprites->GetSprite(frame) : nullptr;
}

const SkillUpgradeData* buffUpgradeRow(int16_t group, int16_t level) {
    CommonData* tables = GameData::GetInstance()->GetCommonData();
    return tables ? GetSkillUpgradeData(*tables, group, level) : nullptr;
}
}  // namespace

BuffIndicator::~BuffIndicator() {
    // The frames went with the icons' clearing; only the records are left.
    for (EffectIcon* i : buffIcons_) delete i;
    for (EffectIcon* i : debuffIcons_) delete i;
}

void BuffIndicator::Init(eng::Node* parent, PartyType side) {
    parent_ = parent;
    side_ = side;
}

const SkillUpgradeData* BuffIndicator::potionUpgrade(int slot) const {
    return slot >= 0 && slot < kPotionSlots ? potionUpgrades_[slot] : nullptr;
}

void BuffIndicator::SetPlayerId(int16_t creatureId) {
    playerId_ = creatureId;
    // A pooled figure comes back for another creature: the last one's rows go.
    std::fill(std::begin(potionUpgrades_), std::end(potionUpgrades_), nullptr);
    petPotionId_ = 0;
    petPotionUpgrade_ = nullptr;
    // If the creature is not found, the new id stays bound with an empty cache, and durationOf
    // then works without upgrade rows.
    const Creature* creature = buffCreature(creatureId);
    if (!creature) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid creature, playerId:%d", LOG_SRC, int(creatureId));
        return;
    }
    const CreatureProperty& property = creature->GetProperty();
    for (int i = 0; i < kPotionSlots; ++i) {
        // The skill row is stored under the index of its potion slot; durationOf finds the slot by
        // potion id and reads the same index.
        const PotionSlotInfo slot = creature->GetPotionSlot(i);
        if (slot.potionId() <= 0 || slot.count() <= 0) continue;
        if (const SkillUpgradeData* row = buffUpgradeRow(property.potionSkillGroup(i), property.potionSkillLevel(i)))
            potionUpgrades_[i] = row;
    }
    if (property.petDataId() <= 0 || property.petPotionSkillGroup() <= 0) return;
    CommonData* tables = GameData::GetInstance()->GetCommonData();
    const PetData* pet = tables ? GetPetData(*tables, property.petDataId(), property.petLevel()) : nullptr;
    if (!pet) return;
    // Set even when no upgrade row follows: durationOf then still treats this potion as the pet's
    // and adds no skill bonus.
    petPotionId_ = pet->potionId;
    if (const SkillUpgradeData* row = buffUpgradeRow(property.petPotionSkillGroup(), property.petPotionSkillLevel()))
        petPotionUpgrade_ = row;
}

// The row also decides who shows the effect, because ApplyEffectIcon shows the helpful row for the
// owner and the harmful row for the target. The word UP or DOWN in a name does not settle it:
// critical down and defense down are in the helpful row.
int BuffIndicator::RowOf(int32_t effectType) {
    switch (effectType) {
        case EFFECT_DOT_HEAL:
        case EFFECT_ATTACK_SPEED_UP:
        case EFFECT_ACCURACY_UP:
        case EFFECT_DEFENSE_UP:
        case EFFECT_CRITICAL_UP:
        case EFFECT_ATTACK_UP:
        case EFFECT_DODGE_UP:
        case EFFECT_REFLECTION_UP:
        case EFFECT_CRITICAL_DOWN:
        case EFFECT_BALANCE_UP:
        case EFFECT_PENETRATION_UP:
        case EFFECT_DODGE_MAX_UP:
        case EFFECT_DEFENSE_MAX_UP:
        case EFFECT_VAMPIRE:
        case EFFECT_DEFENSE_DOWN: return EFFECT_ICON_BUFF;
        case EFFECT_POISON:
        case EFFECT_IMMOLATION:
        case EFFECT_PETRIFICATION:
        case EFFECT_FREEZING_WEAK:
        case EFFECT_FREEZING_STRONG:
        case EFFECT_ATTACK_DOWN:
        case EFFECT_DODGE_DOWN:
        case EFFECT_STUN: return EFFECT_ICON_DEBUFF;
        default: return 0;
    }
}

void BuffIndicator::ApplyEffectIcon(int16_t ownerId, int16_t targetId, int16_t, int16_t potionId, bool added) {
    const PotionData* potion = GameData::GetInstance()->GetPotionData(potionId);
    // The first effect's duration stands for the whole potion; at 0 there is nothing for a mask to
    // run through, so no icon is made.
    if (!potion || potion->effects[0].durationTime == 0) return;
    auto apply = [&](EffectIconType row) {
        for (int entry = 0; entry < 2; ++entry) {
            if (entry == 1 && potion->effects[1].type == 0) break;
            if (RowOf(potion->effects[entry].type) != row) continue;
            if (added)
                AddEffectIcon(row, potion, entry);
            else
                RemoveEffectIcon(row, potion, entry);
        }
    };
    if (potion->effects[0].type == 0) return;
    // Two separate tests, not an else: a creature that is both owner and target gets both rows.
    // With owner 7 and target 9, the indicator of 7 takes only the helpful effects and that of 9
    // only the harmful ones.
    if (playerId_ == ownerId) apply(EFFECT_ICON_BUFF);
    if (playerId_ == targetId) apply(EFFECT_ICON_DEBUFF);
}

// The bonuses multiply one after another. A 10 second potion with a rate of 0.2 runs 12 seconds, a
// potionDuration of 50 makes it 18, and the booster makes it 27. Without the creature the table's
// duration is returned unchanged, booster included.
float BuffIndicator::durationOf(const PotionData* potion) const {
    float d = potion->effects[0].durationTime;
    const Creature* creature = buffCreature(playerId_);
    if (!creature) return d;
    const float rate = creature->GetProperty().battleParameter().view().f32(kBuffPotionDurationRateOffset);
    if (rate > 0) d = d * (1 + rate);
    const SkillUpgradeData* upgrade = nullptr;
    // The pet's potion is tested first, so a potion that is also in a normal slot gets the pet's
    // upgrade row.
    if (potion->dataId == petPotionId_) {
        upgrade = petPotionUpgrade_;
    } else {
        for (int i = 0; i < kPotionSlots; ++i) {
            if (creature->GetPotionSlot(i).potionId() != potion->dataId) continue;
            upgrade = potionUpgrades_[i];
            break;
        }
    }
    if (upgrade && upgrade->potionDuration > 0) d = d * (1 + 0.01f * upgrade->potionDuration);
    World* world = World::GetInstance();
    const GameType game = world->GetGameType();
    if (game == GameType::Region || game == GameType::GuildOccupation) {
        User* user = world->GetUser();
        Inventory* inventory = user ? user->GetInventory() : nullptr;
        if (inventory && inventory->GetItemByDataId(kBuffBoosterItemType, kBuffDurationBoosterId))
            d = d * kBuffDurationBoosterFactor;
    }
    return d;
}

void BuffIndicator::showCount(EffectIcon& icon) {
    if (icon.countLabel) icon.countLabel->setText(std::to_string(icon.count));
}

// The running action is stopped first, or two of them would set the percentage against each other.
// A full mask does not remove the icon; that waits for a removal call.
void BuffIndicator::runMask(EffectIcon& icon, float seconds) {
    if (!icon.mask) return;
    icon.mask->stopAllActions();
    icon.mask->runAction(eng::ProgressFromTo::create(seconds, 0, 100));
}

void BuffIndicator::AddEffectIcon(EffectIconType row, const PotionData* potion, int entry) {
    if (!potion || entry < 0 || entry > 1) return;
    const float seconds = durationOf(potion);
    std::vector<EffectIcon*>& icons = rowOf(row);
    for (EffectIcon* icon : icons) {
        // A potion already shown restarts its mask instead of getting a second icon. Only a heal
        // over time also adds to the count: 3 left and an execCount of 5 gives 8.
        if (icon->potionId != potion->dataId) continue;
        runMask(*icon, seconds);
        if (potion->effects[entry].type == EFFECT_DOT_HEAL) {
            icon->count = int16_t(icon->count + potion->effects[0].execCount);
            showCount(*icon);
        }
        return;
    }
    auto* icon = new EffectIcon;
    icon->frame = eng::NineSliceSprite::fromFrame(row == EFFECT_ICON_BUFF ? "illustrated_typebox1.png"
                                                                          : "illustrated_typebox2.png");
    // The record is kept even if the frame could not be made, so later additions and removals
    // still find the potion; the layout skips it.
    if (icon->frame) {
        icon->frame->setContentSize(eng::Size(kBuffIconSide, kBuffIconSide));
        icon->frame->setScale(kBuffIconScale);
        if (parent_) parent_->addChild(icon->frame, kBuffIconZ);
        const eng::Vec2 centre(kBuffIconSide * 0.5f, kBuffIconSide * 0.5f);
        if ((icon->icon = buffSprite(potion->iconImg))) {
            icon->icon->setPosition(centre);
            icon->icon->setScale(kBuffPictureScale);
            icon->frame->addChild(icon->icon, kBuffIconZ);
        }
        if ((icon->countLabel = eng::Label::create("", TextManager::GetInstance()->GetFont(), kBuffCountFontSize))) {
            // Anchored at its right edge, so a longer number grows to the left and stays inside
            // the frame.
            icon->countLabel->setAnchorPoint(eng::Vec2(1, 0.5f));
            icon->countLabel->setTextColor(eng::Color4B(eng::Color3B::WHITE));
            icon->countLabel->setPosition(eng::Vec2(kBuffIconSide * 0.85f, kBuffIconSide * 0.22f));
            icon->frame->addChild(icon->countLabel, kBuffIconZ);
        }
        if (eng::Sprite* maskPicture = buffSprite("mask_bg.png")) {
            if ((icon->mask = eng::ProgressTimer::create(maskPicture))) {
                icon->mask->setType(eng::ProgressTimer::Type::RADIAL);
                icon->mask->setPosition(centre);
                icon->mask->setScale(kBuffMaskScale);
                icon->mask->setPercentage(0);
                icon->frame->addChild(icon->mask, kBuffIconZ);
            }
        }
    }
    icon->potionId = potion->dataId;
    icon->count = potion->effects[0].execCount;
    icons.push_back(icon);
    // A count of 0 or 1 leaves the label empty at first.
    if (icon->count > 1) showCount(*icon);
    runMask(*icon, seconds);
    UpdateEffectIconList();
}

void BuffIndicator::RemoveEffectIcon(EffectIconType row, const PotionData* potion, int) {
    if (!potion) return;
    std::vector<EffectIcon*>& icons = rowOf(row);
    auto it = std::find_if(icons.begin(), icons.end(), [&](EffectIcon* i) { return i->potionId == potion->dataId; });
    // Both effects of one potion in one row: the second removal finds none.
    if (it == icons.end()) return;
    EffectIcon* icon = *it;
    // One removal takes one off the count, and the icon goes when none is left: a count of 3 needs
    // three removals, a count of 0 or 1 goes at the first.
    if (icon->count > 0) {
        --icon->count;
        showCount(*icon);
    }
    if (icon->count <= 0) {
        // Erased before the record is deleted, so the row does not hold a dangling pointer when
        // the layout runs.
        icons.erase(it);
        drop(icon);
    }
    UpdateEffectIconList();
}

void BuffIndicator::drop(EffectIcon* icon) {
    // Picture, label and mask are children of the frame and leave the scene with it. A frame that
    // was never attached has no parent to be removed from.
    if (icon->frame && icon->frame->parent()) icon->frame->removeFromParent(true);
    delete icon;
}

void BuffIndicator::UpdateEffectIconList() {
    if (!parent_) return;
    const eng::Size& size = parent_->contentSize();
    auto layout = [&](std::vector<EffectIcon*>& icons, float y) {
        const float n = float(icons.size());
        // Icon i of n sits at width * (0.3 * i - 0.15 * (n - 1)). On a parent 100 wide, three
        // icons land at x -30, 0 and 30, and a single one at 0.
        for (size_t i = 0; i < icons.size(); ++i)
            if (icons[i]->frame)
                icons[i]->frame->setPosition(eng::Vec2(
                    size.width * (kBuffIconSpacing * float(i) - kBuffIconSpacing * 0.5f * (n - 1)), y * size.height));
    };
    layout(buffIcons_, kBuffRowY);
    layout(debuffIcons_, kDebuffRowY);
}

// Removes the frames as well as the records, which the destructor does not do. The vectors are
// emptied afterwards, so the destructor finds nothing to delete twice.
void BuffIndicator::ClearEffectIconList() {
    for (EffectIcon* i : buffIcons_) drop(i);
    for (EffectIcon* i : debuffIcons_) drop(i);
    buffIcons_.clear();
    debuffIcons_.clear();
}
