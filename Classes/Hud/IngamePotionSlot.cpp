/*
 * Runs the row of potion buttons: one per deck slot and one for the pet's potion. The slot updates
 * copy the controlled creature's potions into per-slot state that the bound nodes read, and
 * remember each potion's skill upgrade row. The mask timer methods turn a potion's duration and
 * that row into seconds, which the left-time methods count down and show. The press handlers send
 * a request to the arena channel and send nothing while the slot's time runs. A slot update has to
 * come before the timer starts, or the upgrade is not counted in.
 */
#include "Classes/Hud/IngamePotionSlot.h"

#include "Classes/App/NetServices.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/TextManager.h"
#include "Classes/Battle/Creature.h"
#include "Classes/Data/GameData.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/Messages/ArenaMessages.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Pet/PetManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Shops/PotionSlot.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/GameType.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/SkillTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Button.h"
#include "platform/engine/Sprite.h"

namespace {

constexpr float kRowY = 0.0845f;
// Deck button i stands at kFirstX + i * kStepX, so button 2 is at 0.255 + 0.144 = 0.399; the pet's
// button has a place of its own further right.
constexpr float kFirstX = 0.255f, kStepX = 0.072f, kPetX = 0.632f;
constexpr uint8_t kUsedUpOpacity = 170;
// The potion booster: the item of type 5 with data id 2.
constexpr int8_t kBoosterItemType = 5;
constexpr int16_t kBoosterDataId = 2;

// Null while no game tables are loaded; callers treat that like an unknown potion.
const PotionData* potionData(int16_t dataId) {
    const CommonData* t = CurrentTables();
    return t ? GetPotionData(*t, dataId) : nullptr;
}

// The potion's icon on the button, at the filled look's scale.
void showIcon(eng::Sprite* icon, const std::string& image, float scale) {
    if (!icon) return;
    SpriteCache* cache = SpriteCache::Running();
    eng::Sprite* picture = cache ? cache->GetSprite(image) : nullptr;
    // A picture that cannot be found leaves the old frame on the icon, though the scale still
    // changes.
    if (picture && picture->frame()) icon->setFrame(picture->frame());
    icon->setScale(scale);
}

// A slot holding that potion: its icon, its button on, its count and time shown.
void fillSlot(IngamePotionSlot::PotionButtonSlot& slot, const PotionData& potion) {
    showIcon(slot.icon, potion.iconImg, 0.8f);
    if (slot.button) slot.button->setEnabled(true);
    // These flags take effect when the caller applies slot.shown. The time label has no such
    // condition, so it is made visible directly.
    slot.iconShown = slot.countShown = true;
    if (slot.timeLabel) slot.timeLabel->setVisible(true);
}

void sendArena(int8_t slot) {
    if (ArenaChannel* arena = CurrentArenaChannel()) arena->Send(ArenaRequest::kUsePotionReq, slot);
}

// The pet's request carries the potion's data id, where the deck's carries the slot index.
void sendPet(int16_t potionDataId) {
    if (ArenaChannel* arena = CurrentArenaChannel()) arena->Send(ArenaRequest::kUsePetReq, potionDataId);
}

}  // namespace

// The touch handlers capture this, so they are taken off here; a button that outlives this object
// would otherwise call into it.
IngamePotionSlot::~IngamePotionSlot() {
    for (auto& button : held_)
        if (button) button->onTouch(nullptr);
}

void IngamePotionSlot::Init(eng::Node* parent, const eng::Vec2& position, bool touchEnabled) {
    if (!parent || root_) return;
    root_ = MakeWidgetRoot(parent, position, 100);
    if (!root_) return;

    auto build = [&](PotionButtonSlot& slot, const char* frame, float x, const char* iconImage, float iconScale,
                     int tag) {
        eng::ui::Button* button = nullptr;
        // The conditions below refer to the slot itself and read it at each Apply, so slots_ and
        // pet_ must stay where they are once built.
        const PotionButtonSlot& v = slot;
        slot.shown = BuildNodes(root_, {
            ButtonRow(frame, {x, kRowY}, 100).Sound(Click::None).Tag(tag).Keep(button),
            SpriteRow(iconImage, {0.5f, 0.5f}, 100).Under(0).Scale(iconScale).Keep(slot.icon)
                .Shown([&v] { return v.iconShown; }),
            LabelRow("", 18, {0.5f, 0.23f}, 100).Under(0).Outline().Keep(slot.countLabel)
                .Text([&v] { return v.count; }).Shown([&v] { return v.countShown; }),
            LabelRow("", 20, {0.5f, 0.5f}, 100).Under(0).Outline().Keep(slot.timeLabel),
            SpriteRow("icon_exit.png", {0.5f, 0.5f}, 100).Under(0).Scale(1.3f).Hidden().Keep(slot.blockedMark)
                .Shown([&v] { return v.blocked; }),
        }).Bound();
        // The time text has its own binding, so the countdown can redraw it every frame without
        // reapplying the icon, count and mark.
        RowBinding time;
        time.text = [&v](size_t) { return v.time; };
        slot.timer.Add(slot.timeLabel, time);
        slot.button = button;
        if (!button) return;
        button->setTouchEnabled(touchEnabled);
    };
    for (int i = 0; i < kDeckSlots; ++i) {
        build(slots_[size_t(i)], "ingame_potionbutton.png", kFirstX + kStepX * float(i), "potion_hps.png", 0.6f, i);
        if (eng::ui::Button* b = slots_[size_t(i)].button) {
            held_[size_t(i)] = b;
            b->onTouch([this, i](eng::Ref*, eng::ui::TouchEventType type) {
                // Acts when the touch ends on the button, not when it begins.
                if (type == eng::ui::TouchEventType::ENDED) pressDeck(i);
            });
        }
    }
    // The pet's button takes tag -1, outside the deck's indices, shows a lock until a potion fills
    // it, and is held in the place after the deck's.
    build(pet_, "ingame_petpotionbutton.png", kPetX, "equipment_lockicon2.png", 1.5f, -1);
    if (pet_.button) {
        held_[kDeckSlots] = pet_.button;
        pet_.button->onTouch([this](eng::Ref*, eng::ui::TouchEventType type) {
            if (type == eng::ui::TouchEventType::ENDED) pressPet();
        });
    }
}

void IngamePotionSlot::UpdatePotionSlot() {
    World* w = HudWorld();
    Creature* creature = HudControlledCreature();
    if (!w || w->IsInLobby() || !creature) return;
    // The loop below only writes state; the nodes follow when this runs, on both ways out of the
    // loop.
    auto applyAll = [this] {
        for (const PotionButtonSlot& slot : slots_) slot.shown.Apply();
    };
    for (int i = 0; i < kDeckSlots; ++i) {
        PotionButtonSlot& slot = slots_[size_t(i)];
        const PotionSlotInfo info = creature->GetPotionSlot(i);
        const CreatureProperty& property = creature->GetProperty();
        const std::string count = TextFormat::Format("%d", info.count());
        // An empty slot takes the new count text and loses its upgrade row, but its icon stays, so
        // that countDown can dim it when the effect ends.
        if (info.potionId() <= 0 || info.count() <= 0) {
            slot.count = count;
            upgrades_[size_t(i)] = nullptr;
            continue;
        }
        const PotionData* potion = potionData(info.potionId());
        // A slot without its potion row keeps what it showed, as do the ones after it.
        if (!potion) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid potion data, dataId:%d", LOG_SRC, int(info.potionId()));
            // The slots before this one already have their new state, which is shown before
            // leaving.
            applyAll();
            return;
        }
        slot.count = count;
        fillSlot(slot, *potion);
        upgrades_[size_t(i)] = HudSkillUpgrade(property.potionSkillGroup(i), property.potionSkillLevel(i));
        // Worked out anew at each fill, so the mark goes when a different potion takes the slot.
        // Only the potion's first effect is looked at.
        slot.blocked = HudGameType() == GameType::Raid && potion->effects[0].type == EFFECT_VAMPIRE;
    }
    applyAll();
}

void IngamePotionSlot::UpdatePetPotionSlot() {
    World* w = HudWorld();
    Creature* creature = HudControlledCreature();
    if (!w || w->IsInLobby() || !creature) return;
    const PotionSlotInfo& info = creature->GetPetPotionSlot();
    const std::string count = TextFormat::Format("%d", info.count());
    // As in the deck, an empty slot keeps its icon and changes its count text.
    if (info.potionId() <= 0 || info.count() <= 0) {
        pet_.count = count;
        pet_.shown.Apply();
        petUpgrade_ = nullptr;
        return;
    }
    const PotionData* potion = potionData(info.potionId());
    if (!potion) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid pet potion data, dataId:%d", LOG_SRC, int(info.potionId()));
        // Nothing has been written to pet_ yet, so there is nothing to apply.
        return;
    }
    pet_.count = count;
    fillSlot(pet_, *potion);
    const CreatureProperty& property = creature->GetProperty();
    petUpgrade_ = HudSkillUpgrade(property.petPotionSkillGroup(), property.petPotionSkillLevel());
    if (HudGameType() == GameType::Raid && potion->effects[0].type == EFFECT_VAMPIRE) pet_.blocked = true;
    pet_.shown.Apply();
}

// The bonuses multiply one after another. The creature's bonus is a fraction and the upgrade's a
// percentage: 10 seconds with a bonus of 0.2, an upgrade of 10 and the booster become 12, then
// 13.2, then 19.8.
double IngamePotionSlot::effectSeconds(const Creature& creature, double base, const SkillUpgradeData* upgrade) const {
    double t = base;
    const double bonus = creature.GetProperty().battleParameter().potionDurationBonus();
    if (bonus > 0) t *= 1 + bonus;
    if (upgrade && upgrade->potionDuration > 0) t *= 1 + double(upgrade->potionDuration) * 0.01;
    const GameType type = HudGameType();
    // The booster counts in these two game types alone, and having it in the inventory is enough.
    if (type == GameType::Region || type == GameType::GuildOccupation) {
        World* w = HudWorld();
        User* user = w ? w->GetUser() : nullptr;
        Inventory* items = user ? user->GetInventory() : nullptr;
        if (items && items->GetItemByDataId(kBoosterItemType, kBoosterDataId)) t *= 1.5;
    }
    return t;
}

void IngamePotionSlot::ApplyPotionMaskTimer(int16_t creatureId, int16_t, int32_t, int16_t potionDataId, bool start) {
    // Other creatures' potions leave this row alone.
    if (creatureId != ownerCreatureId) return;
    if (!start) {
        Creature* creature = HudControlledCreature();
        if (!creature) return;
        for (int i = 0; i < kDeckSlots; ++i) {
            // Clears the first slot holding the potion, and its text at once instead of at the
            // next countdown.
            if (creature->GetPotionSlot(i).potionId() != potionDataId) continue;
            slots_[size_t(i)].remainingTime = 0;
            slots_[size_t(i)].time.clear();
            slots_[size_t(i)].timer.Apply();
            return;
        }
        return;
    }
    const PotionData* potion = potionData(potionDataId);
    // A potion whose first effect is missing or has no duration starts no time.
    if (!potion || potion->effects[0].durationTime == 0 || potion->effects[0].type == 0) return;
    Creature* creature = HudControlledCreature();
    if (!creature) return;
    // The upgrade row belongs to a slot, not to a potion, so it is taken from the first slot
    // holding this potion; none found means no upgrade bonus.
    const SkillUpgradeData* upgrade = nullptr;
    for (int i = 0; i < kDeckSlots; ++i)
        if (creature->GetPotionSlot(i).potionId() == potion->dataId) {
            upgrade = upgrades_[size_t(i)];
            break;
        }
    const float seconds = float(effectSeconds(*creature, potion->effects[0].durationTime, upgrade));
    for (int i = 0; i < kDeckSlots; ++i) {
        const PotionSlotInfo info = creature->GetPotionSlot(i);
        // A count of 0 passes too, so a potion whose last piece has just been used still gets its
        // time.
        if (info.potionId() == potionDataId && info.count() >= 0) {
            slots_[size_t(i)].remainingTime = seconds;
            return;
        }
    }
}

void IngamePotionSlot::ApplyPetPotionMaskTimer(int16_t creatureId, int16_t potionDataId, bool start) {
    if (creatureId != ownerCreatureId) return;
    if (!start) {
        pet_.remainingTime = 0;
        pet_.time.clear();
        pet_.timer.Apply();
        return;
    }
    const PotionData* potion = potionData(potionDataId);
    if (!potion || potion->effects[0].durationTime == 0 || potion->effects[0].type == 0) return;
    Creature* creature = HudControlledCreature();
    if (!creature) return;
    const PotionSlotInfo& info = creature->GetPetPotionSlot();
    // petUpgrade_ was read for the potion in the pet's slot, so it is used only if that is the
    // potion being started.
    const SkillUpgradeData* upgrade = info.potionId() == potion->dataId ? petUpgrade_ : nullptr;
    const float seconds = float(effectSeconds(*creature, potion->effects[0].durationTime, upgrade));
    if (info.potionId() == potionDataId && info.count() >= 0) pet_.remainingTime = seconds;
}

// The time is shown before dt is taken off: with 5 seconds left and a dt of 0.1 the label reads
// 5.0s and 4.9 is kept. The last step may go below zero, and the call after it clears the text.
void IngamePotionSlot::countDown(PotionButtonSlot& slot, int16_t count, float dt) {
    if (slot.remainingTime > 0) {
        slot.time = TextFormat::Format("%.1fs", double(slot.remainingTime));
        slot.timer.Apply();
        slot.remainingTime -= dt;
        return;
    }
    slot.time.clear();
    slot.timer.Apply();
    // A used-up potion stays on its button, dimmed, once its effect has ended.
    if (count == 0 && slot.countLabel && slot.countLabel->isVisible()) {
        if (slot.icon) slot.icon->setOpacity(kUsedUpOpacity);
        // Hiding the count also ends this branch, as the next call finds the label invisible and
        // skips it.
        slot.countShown = false;
        slot.shown.Apply();
    }
}

void IngamePotionSlot::UpdatePotionLeftTime(float dt) {
    Creature* creature = HudControlledCreature();
    // Without a controlled creature the times stand still instead of running out.
    if (!creature) return;
    for (int i = 0; i < kDeckSlots; ++i) countDown(slots_[size_t(i)], creature->GetPotionSlot(i).count(), dt);
}

void IngamePotionSlot::UpdatePetPotionLeftTime(float dt) {
    Creature* creature = HudControlledCreature();
    if (!creature) return;
    countDown(pet_, creature->GetPetPotionSlot().count(), dt);
}

void IngamePotionSlot::ClearAll() {
    for (PotionButtonSlot& slot : slots_) {
        slot.iconShown = slot.countShown = false;
        // Undoes the dimming that countDown gives a used-up potion.
        if (slot.icon) slot.icon->setOpacity(255);
        slot.remainingTime = 0;
        slot.time.clear();
        slot.shown.Apply();
        slot.timer.Apply();
    }
    // The pet's icon is not hidden like the deck's but goes back to the lock and scale it had
    // after Init.
    showIcon(pet_.icon, "equipment_lockicon2.png", 1.5f);
    if (pet_.icon) pet_.icon->setOpacity(255);
    pet_.countShown = false;
    pet_.remainingTime = 0;
    pet_.time.clear();
    pet_.shown.Apply();
    pet_.timer.Apply();
}

void IngamePotionSlot::pressDeck(int slot) {
    World* w = HudWorld();
    User* user = w ? w->GetUser() : nullptr;
    PotionSlot* decks = user ? user->GetPotionSlot() : nullptr;
    if (!decks) return;
    // The press goes by the user's current deck, while the icons were drawn from the creature's
    // slots.
    const PotionSlotInfo entry = decks->GetDeck(decks->GetCurrentDeck()).slot(slot);
    if (entry.potionId() == 0 || entry.count() <= 0 || slots_[size_t(slot)].remainingTime > 0) return;
    Creature* creature = HudControlledCreature();
    if (!creature || !creature->IsAlive()) return;
    // The same potion may sit in the pet's slot; while it runs there, the deck's is held back.
    // pressPet makes the same check the other way round.
    if (entry.potionId() == creature->GetPetPotionSlot().potionId() && pet_.remainingTime > 0) return;
    // Only the request goes out here; the slot's time starts in ApplyPotionMaskTimer.
    sendArena(int8_t(slot));
}

void IngamePotionSlot::pressPet() {
    World* w = HudWorld();
    User* user = w ? w->GetUser() : nullptr;
    // With auto potion set to 1, presses on the pet's button do nothing.
    if (!user || user->GetAutoPotion() == 1) return;
    PetManager* pets = user->GetPetManager();
    // The pet's potion needs an equipped pet that the user really has.
    if (!pets || !pets->FindPet(int16_t(pets->GetEquippedPetId()))) return;
    Creature* creature = HudControlledCreature();
    if (!creature) return;
    const PotionSlotInfo& pet = creature->GetPetPotionSlot();
    if (pet.potionId() == 0 || pet.count() <= 0 || pet_.remainingTime > 0) return;
    PotionSlot* decks = user->GetPotionSlot();
    if (!decks) return;
    const PotionSlotProperty deck = decks->GetDeck(decks->GetCurrentDeck());
    // Every deck slot is checked, since the pet's potion may stand in any of them with its time
    // still running.
    for (int i = 0; i < kDeckSlots; ++i)
        if (deck.slot(i).potionId() == pet.potionId() && slots_[size_t(i)].remainingTime > 0) return;
    sendPet(pet.potionId());
}
