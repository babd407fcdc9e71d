// The battle HUDs' skill cluster: four buttons for the skills of the
// player's current action-skill deck and one for the paladin form. Each
// shows the skill's icon, a radial mask that recedes while it cools down,
// the seconds left, "AUTO" on skills the character uses by itself and a
// blocked mark where the skill does not suit the worn weapon. How many deck
// buttons are open follows the player's level; closed ones carry one lock.
// Each HUD owns one; the nodes belong to the scene graph.
#pragma once

#include <array>
#include <cstdint>

#include "Classes/Panels/RowBindings.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Types.h"
struct SkillUpgradeData;

class ActionSkillSlotWidget {
public:
    static constexpr int kDeckSlots = 4;
    // The paladin form, and the groups of its duration and its cooldown.
    static constexpr int16_t kPaladinSkill = 21000;
    static constexpr int16_t kPaladinDurationGroup = 21011;
    static constexpr int16_t kPaladinCooldownGroup = 21012;

    struct SkillButtonSlot {
        eng::ui::Button* button = nullptr;
        eng::Sprite* icon = nullptr;  // none on the paladin button
        eng::Label* timeLabel = nullptr;
        float remainingTime = 0;  // cooldown or activation left; 0 or less: ready
        eng::Label* autoLabel = nullptr;
        eng::Sprite* blockedMark = nullptr;
        eng::ProgressTimer* maskTimer = nullptr;
        eng::Sprite* lock = nullptr;  // shown while the slot is closed
        // What the button shows, applied by its rows.
        bool iconShown = false, autoShown = false, blocked = false, locked = false;
        Bindings shown;
    };

    ActionSkillSlotWidget() = default;
    ~ActionSkillSlotWidget();
    ActionSkillSlotWidget(const ActionSkillSlotWidget&) = delete;
    ActionSkillSlotWidget& operator=(const ActionSkillSlotWidget&) = delete;

    // The cluster on parent at position, z-order 100. The flag is not used:
    // the buttons always take touches.
    void Init(eng::Node* parent, const eng::Vec2& position, bool flag);
    // The current deck, the open slots, the starting cooldowns and the blocked
    // marks. A skill without its row or upgrade state ends the update there.
    void UpdateActionSkillSlot();
    void UpdatePaladinActionSkillSlot();
    // Battle start: every mask runs from full to empty over its time.
    void RunAction();
    // The owner used a skill: its cooldown, and the shared one of the other
    // ready manual skills.
    void ApplyActiveSkillMaskTimer(int16_t creatureId, int16_t skillDataId);
    // The paladin form began: its duration, the mask filling.
    void ShowPaladinActivationTimer(int16_t creatureId, int16_t skillDataId);
    // The paladin form ended: its cooldown.
    void ApplyPaladinActiveSkillMaskTimer(int16_t creatureId, int16_t skillDataId);
    void UpdateActiveSkillLeftTime(float dt);
    void UpdatePaladinActiveSkillLeftTime(float dt);
    void ClearAll();

    // The controlled creature's id, written by the HUD at every battle enter.
    int16_t ownerCreatureId = 0;

    eng::Node* rootNode() const { return root_; }
    const SkillButtonSlot& Slot(int i) const { return slots_[size_t(i)]; }
    const SkillButtonSlot& PaladinSlot() const { return paladin_; }
    // Deck slots open at the player's level.
    static int OpenSlotCount(int32_t level);

private:
    void pressDeck(int slot);
    void pressPaladin();
    static void runMask(SkillButtonSlot& slot, float from, float to, float seconds);
    static void startCount(SkillButtonSlot& slot, float seconds);
    void countDown(SkillButtonSlot& slot, float dt);
    void readDeck();
    void readPaladin();
    void applyShown() const;

    eng::Node* root_ = nullptr;
    // Held so the destructor can take back the handlers that point here.
    std::array<eng::RefPtr<eng::ui::Button>, kDeckSlots + 1> held_;
    std::array<SkillButtonSlot, kDeckSlots> slots_{};
    std::array<const SkillUpgradeData*, kDeckSlots> upgrades_{};
    SkillButtonSlot paladin_;
    const SkillUpgradeData* paladinUpgrade_ = nullptr;
};
