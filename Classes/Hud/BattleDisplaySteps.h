// What the duel and raid displays do alike: the potion and skill buttons
// told of an effect or of a potion taken, the finishing-skill box and its
// sequence, and the fields of the skill notice they read.
#pragma once

#include <cstdint>

#include "platform/engine/Fwd.h"

class ActionSkillSlotWidget;
class IngamePotionSlot;
class PacketBase;

// SkillNotify (2033): the fields the displays read; false for a short body.
struct SkillNotice {
    static constexpr int kTargets = 10;
    int16_t skillDataId = 0;
    int8_t skillType = 0;
    int8_t state = 0;
    int16_t casterId = 0;
    int16_t targets[kTargets] = {};
    bool Read(const PacketBase& packet);
};
constexpr int8_t kSkillStarts = 1;
constexpr int8_t kSkillEnds = 5;
constexpr int8_t kSkillPaladin = 10;

// The owner of the buttons: the player's creature, when there is one
// (current stays otherwise).
int16_t TakeButtonsOwner(IngamePotionSlot* potions, ActionSkillSlotWidget* skills, int16_t current);
// Both rows emptied and filled again from the decks.
void RefillButtons(IngamePotionSlot* potions, ActionSkillSlotWidget* skills);
// A frame of the potions' countdowns and, when skillsRun, the skills'.
void CountDownButtons(IngamePotionSlot* potions, ActionSkillSlotWidget* skills, float dt, bool skillsRun);
// The owner's skill starting (its mask and the paladin's timer) or the
// paladin form ending.
void SkillToButtons(const SkillNotice& notice, int16_t owner, ActionSkillSlotWidget* skills);
// EffectNotify (2036): the pet's potion, or a potion (and, for the effect
// types 8 and 9, a skill) of the buttons' owner.
void EffectToButtons(const PacketBase& packet, IngamePotionSlot* potions, ActionSkillSlotWidget* skills);
// A potion (UsePotionRes, 2042) or the pet (UsePetRes, 2051) taken: the
// sound, then its row refilled.
void PotionTakenToButtons(IngamePotionSlot* potions, bool pet);
// The finishing skill's two lines on box, at the display's font.
void BuildFinishSkillLines(eng::Node* box);
// Waits the rule's delay, fades in, holds 4 s and fades out; a run already
// going is stopped where it stands.
void RunFinishSkillSequence(eng::Node* box);
// Stopped and transparent.
void HideFinishSkillBox(eng::Node* box);
