// The battle HUDs' potion row: five buttons for the slots of the player's
// potion deck and one for the potion the accompanying pet carries. Each shows
// the potion's icon, how many are left and, while its effect runs on the
// player's character, the seconds left. A press asks the arena server; the
// HUD refreshes the row from the battle record on the answers and the effect
// notifications. Each HUD owns one; the nodes belong to the scene graph.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Classes/Panels/RowBindings.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Types.h"
struct SkillUpgradeData;
class Creature;

class IngamePotionSlot {
public:
    static constexpr int kDeckSlots = 5;

    struct PotionButtonSlot {
        eng::ui::Button* button = nullptr;
        eng::Sprite* icon = nullptr;
        eng::Label* countLabel = nullptr;
        eng::Sprite* blockedMark = nullptr;
        eng::Label* timeLabel = nullptr;
        float remainingTime = 0;  // seconds of the running effect; 0 or less: none
        // What the button shows, applied by its rows; the seconds left by a
        // binding of their own, applied on every frame.
        std::string count, time;
        bool iconShown = true, countShown = true, blocked = false;
        Bindings shown;
        Bindings timer;
    };

    IngamePotionSlot() = default;
    ~IngamePotionSlot();
    IngamePotionSlot(const IngamePotionSlot&) = delete;
    IngamePotionSlot& operator=(const IngamePotionSlot&) = delete;

    // The row on parent at position, z-order 100; touchEnabled for all six
    // buttons (the duel HUD shows the row without presses).
    void Init(eng::Node* parent, const eng::Vec2& position, bool touchEnabled);
    // The five deck slots as the controlled creature holds them; nothing in
    // the lobby. A potion without a row is logged and ends the update there.
    void UpdatePotionSlot();
    void UpdatePetPotionSlot();
    // An effect notification: start (or stop) the countdown of the first
    // deck slot holding the potion. Only the owner creature's count.
    void ApplyPotionMaskTimer(int16_t creatureId, int16_t secondId, int32_t effectType, int16_t potionDataId,
                              bool start);
    void ApplyPetPotionMaskTimer(int16_t creatureId, int16_t potionDataId, bool start);
    void UpdatePotionLeftTime(float dt);
    void UpdatePetPotionLeftTime(float dt);
    // Every button back to its empty look, every countdown stopped.
    void ClearAll();

    // The controlled creature's id, written by the HUD at every battle enter.
    int16_t ownerCreatureId = 0;

    eng::Node* rootNode() const { return root_; }
    const PotionButtonSlot& Slot(int i) const { return slots_[size_t(i)]; }
    const PotionButtonSlot& PetSlot() const { return pet_; }

private:
    void pressDeck(int slot);
    void pressPet();
    // The effect length of a potion, with the bonuses of the creature, the
    // slot's upgrade and the booster.
    double effectSeconds(const Creature& creature, double base, const SkillUpgradeData* upgrade) const;
    void countDown(PotionButtonSlot& slot, int16_t count, float dt);

    eng::Node* root_ = nullptr;
    // Held so the destructor can take back the handlers that point here.
    std::array<eng::RefPtr<eng::ui::Button>, kDeckSlots + 1> held_;
    std::array<PotionButtonSlot, kDeckSlots> slots_{};
    std::array<const SkillUpgradeData*, kDeckSlots> upgrades_{};
    PotionButtonSlot pet_;
    const SkillUpgradeData* petUpgrade_ = nullptr;
};
