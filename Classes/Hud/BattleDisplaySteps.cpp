/*
 * Turns battle packets and player state into calls on the potion and skill button rows, and drives
 * the finishing-skill text box. The functions keep no state of their own: SkillNotice::Read
 * unpacks a packet, SkillToButtons acts on the result, and the caller holds the owner id that
 * TakeButtonsOwner returns and SkillToButtons compares against. A null row or box is skipped. The
 * box needs its lines from BuildFinishSkillLines before the sequence has text to show.
 */
#include "Classes/Hud/BattleDisplaySteps.h"

#include <vector>

#include "Classes/App/ButtonSound.h"
#include "Classes/Battle/Creature.h"
#include "Classes/Data/GameData.h"
#include "Classes/Hud/ActionSkillSlotWidget.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/Hud/IngamePotionSlot.h"
#include "Classes/Panels/PanelNodes.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Actions.h"

namespace battle_display {

// SkillNotify: instance, data id, kind, state, caster, ten targets.
constexpr size_t kSkillBodySize = 28;
// EffectNotify: creature, second id, effect type, data id, start, pet.
constexpr size_t kEffectBodySize = 10;
// When the effect is not a pet's, these two types also start a mask on the skill row.
constexpr int16_t kSkillEffectA = 8;
constexpr int16_t kSkillEffectB = 9;
constexpr float kFadeIn = 0.1f;
constexpr float kHold = 4.0f;
constexpr float kFadeOut = 0.5f;

}  // namespace battle_display

using namespace battle_display;

bool SkillNotice::Read(const PacketBase& p) {
    // The body is 8 bytes of fields plus ten 2-byte targets, 28 in all, so this one check covers
    // every read below. On a short body the struct keeps the values it had, so use it only when
    // true is returned.
    if (!p.has(0, kSkillBodySize)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short skill notice, length:%d", LOG_SRC, int(p.bodyLength()));
        return false;
    }
    skillDataId = p.i16(2);
    skillType = p.i8(4);
    state = p.i8(5);
    casterId = p.i16(6);
    // Target i sits at byte 8 + 2i, so the last one is read from byte 26.
    for (int i = 0; i < kTargets; ++i) targets[i] = p.i16(8 + 2 * size_t(i));
    return true;
}

void EffectToButtons(const PacketBase& p, IngamePotionSlot* potions, ActionSkillSlotWidget* skills) {
    if (!p.has(0, kEffectBodySize)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short effect notice, length:%d", LOG_SRC, int(p.bodyLength()));
        return;
    }
    const int16_t creature = p.i16(0), second = p.i16(2), type = p.i16(4), dataId = p.i16(6);
    const bool start = p.u8(8) != 0;
    // A pet's potion returns early, so its effect type is not tested and the skill row stays
    // untouched.
    if (p.u8(9) == 1) {
        if (potions) potions->ApplyPetPotionMaskTimer(creature, dataId, start);
        return;
    }
    if (potions) potions->ApplyPotionMaskTimer(creature, second, type, dataId, start);
    if ((type == kSkillEffectA || type == kSkillEffectB) && skills) skills->ApplyActiveSkillMaskTimer(creature, dataId);
}

void PotionTakenToButtons(IngamePotionSlot* potions, bool pet) {
    // The sound plays even when there is no potion row to update.
    PlayPotionSound();
    if (!potions) return;
    if (pet) potions->UpdatePetPotionSlot();
    else potions->UpdatePotionSlot();
}

void BuildFinishSkillLines(eng::Node* box) {
    if (!box) return;
    BuildNodes(box, {
        LabelRow("DUEL_FINISH_SKILL_DESC_1", 34, {0.5f, 0.7f}, 100).Alias().Color(255, 255, 255).Anchor(0.5f, 0.5f)
            .Name("finishSkill1"),
        LabelRow("DUEL_FINISH_SKILL_DESC_2", 34, {0.5f, 0.3f}, 100).Alias().Color(255, 255, 255).Anchor(0.5f, 0.5f)
            .Name("finishSkill2"),
    });
}

void RunFinishSkillSequence(eng::Node* box) {
    if (!box) return;
    // A second start restarts it from where the box stands.
    box->stopAllActions();
    const CommonRuleData* r = CurrentCommonRules();
    const float delay = float(r ? r->duel_finish_skill_delay_time : 0);
    std::vector<eng::Action*> steps;
    // Missing rules or a delay of 0 add no wait and the fade starts at once. With a delay of 2 the
    // whole run takes 2 + 0.1 + 4 + 0.5 = 6.6 seconds.
    if (delay > 0) steps.push_back(eng::Delay::create(delay));
    steps.push_back(eng::FadeIn::create(kFadeIn));
    steps.push_back(eng::Delay::create(kHold));
    steps.push_back(eng::FadeOut::create(kFadeOut));
    box->runAction(eng::Sequence::create(steps));
}

void HideFinishSkillBox(eng::Node* box) {
    if (!box) return;
    // Stopped first, since a fade still running would go on changing the opacity set below.
    box->stopAllActions();
    box->setOpacity(0);
}

int16_t TakeButtonsOwner(IngamePotionSlot* potions, ActionSkillSlotWidget* skills, int16_t current) {
    Creature* c = HudControlledCreature();
    // Without a creature the rows keep their owner and the caller gets its own id back.
    if (!c) return current;
    const int16_t id = c->GetCreatureId();
    if (potions) potions->ownerCreatureId = id;
    if (skills) skills->ownerCreatureId = id;
    return id;
}

void RefillButtons(IngamePotionSlot* potions, ActionSkillSlotWidget* skills) {
    if (potions) {
        potions->ClearAll();
        potions->UpdatePotionSlot();
        potions->UpdatePetPotionSlot();
    }
    if (skills) {
        skills->ClearAll();
        skills->UpdateActionSkillSlot();
        skills->UpdatePaladinActionSkillSlot();
    }
}

void CountDownButtons(IngamePotionSlot* potions, ActionSkillSlotWidget* skills, float dt, bool skillsRun) {
    if (potions) {
        potions->UpdatePotionLeftTime(dt);
        potions->UpdatePetPotionLeftTime(dt);
    }
    // With skillsRun false the skill countdowns stand still while the potions' go on.
    if (skillsRun && skills) {
        skills->UpdateActiveSkillLeftTime(dt);
        skills->UpdatePaladinActiveSkillLeftTime(dt);
    }
}

void SkillToButtons(const SkillNotice& s, int16_t owner, ActionSkillSlotWidget* skills) {
    if (!skills || s.casterId != owner) return;
    // A start counts for every skill type, an end only for type 10; other states change nothing.
    if (s.state == kSkillStarts) {
        skills->ApplyActiveSkillMaskTimer(owner, s.skillDataId);
        skills->ShowPaladinActivationTimer(s.casterId, s.skillDataId);
    } else if (s.state == kSkillEnds && s.skillType == kSkillPaladin) {
        skills->ApplyPaladinActiveSkillMaskTimer(s.casterId, s.skillDataId);
    }
}
