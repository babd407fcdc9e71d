// The field display's per-frame update and the player's controls: the
// joystick's move requests, the attack and dash buttons, the automatic dash,
// the countdown and the auto, return, retry and close buttons.
#include <cmath>

#include "Classes/App/NetServices.h"
#include "Classes/App/ScreenServices.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Battle/Creature.h"
#include "Classes/Battle/PTBattle.h"
#include "Classes/Battle/PTCreature.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Hud/ActionSkillSlotWidget.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/Hud/IngamePotionSlot.h"
#include "Classes/Hud/UiFieldPanel.h"
#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/ArenaMessages.h"
#include "Classes/Net/Messages/RegionMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Server/CommonData/SkillTables.h"
#include "framework/Joystick/Joystick.h"
#include "platform/engine/ProgressTimer.h"

namespace {

constexpr int16_t kAngleRight = 0;
constexpr int16_t kAngleLeft = 180;
// The confirmation of leaving a guild territory or a dungeon.
constexpr int8_t kConfirmReturnToLobby = 31;

// While one of these states lasts, move() returns before reading the joystick, so a held direction
// takes effect on the first frame after it ends.
bool frozen(const Creature& c) {
    const CreatureState s = c.GetState();
    return s == CREATURE_STATE_APPEAR || s == CREATURE_STATE_DEAD || s == CREATURE_STATE_DOWN;
}

// Requests carry only 0 or 180 degrees. Any value but 0 counts as right, including the -1 that
// facingRight_ starts with.
int16_t angleOf(int32_t facingRight) { return facingRight == 0 ? kAngleLeft : kAngleRight; }

}  // namespace

// dt is in seconds. The countdown advances only while its frame is visible, so time spent hidden
// is not taken off timeLeft_.
void UiFieldPanel::UpdateUi(float dt) {
    if (actionSkillSlot_) {
        actionSkillSlot_->UpdateActiveSkillLeftTime(dt);
        actionSkillSlot_->UpdatePaladinActiveSkillLeftTime(dt);
    }
    if (potionSlot_) {
        potionSlot_->UpdatePotionLeftTime(dt);
        potionSlot_->UpdatePetPotionLeftTime(dt);
    }
    checkAutoSkill(dt);
    updateBuffIcon();
    if (timeFrame_ && timeFrame_->isVisible()) updateLeftTime(dt);
    // In the field this display drives the open panels' per-frame update.
    PanelManager::GetInstance()->UpdateUi(dt);
    move(dt);
}

// The cast drops the fraction before the ranges are tested, which is why they can meet at whole
// degrees. (-1, 1) gives 135 and so left; straight up gives 90, also left; straight down gives
// -90, right. A zero vector gives 0, right.
int32_t UiFieldPanel::FacingOf(const eng::Vec2& direction) {
    const int a = int(std::atan2(direction.y, direction.x) * 180.0 / M_PI);
    return (a >= 90 && a <= 180) || (a >= -180 && a <= -91) ? 0 : 1;
}

// The position sent is the one the creature holds now. Without a creature or a channel nothing
// goes out, and callers are not told: move() updates its own state either way.
void UiFieldPanel::sendMove(int16_t angle, bool moving) {
    Creature* c = HudControlledCreature();
    ArenaChannel* arena = CurrentArenaChannel();
    if (!c || !arena) return;
    const CreaturePlayInfo info = c->GetPlayInfo();
    arena->Send(ArenaRequest::kMoveReq, angle, info.x(), info.y(), uint8_t(moving ? 1 : 0));
}

// Sends on change and repeats while held: a new facing or a fresh touch goes out at once, a steady
// one on the timer, a release once. FacingOf() yields 0 or 1, so while facingRight_ is still -1
// the first touch takes the turning branch.
void UiFieldPanel::move(float dt) {
    Creature* c = HudControlledCreature();
    // Frozen: nothing sent and isMoving kept, so the stop follows later.
    if (!c || frozen(*c)) return;
    // Reaching this point means the creature is no longer dead or down, so the fallen animation
    // has to go.
    if (eng::Node* fallen = childByTag(kFallenTag)) {
        fallen->stopAllActions();
        fallen->removeFromParent(true);
    }
    const bool touched = joystick_ && joystick_->isTouching();
    if (touched) {
        const int32_t facing = FacingOf(joystick_->getDirection());
        if (facing == facingRight_) {
            if (!isMoving_) {
                sendMove(angleOf(facingRight_), true);
                isMoving_ = true;
                moveResendTimer_ = 0;
            } else {
                moveResendTimer_ += dt;
                // With frames of 0.1 s the third brings the timer to 0.3 and sends; the excess is
                // dropped, not carried over.
                if (moveResendTimer_ > kMoveResendSeconds) {
                    moveResendTimer_ = 0;
                    sendMove(angleOf(facingRight_), true);
                }
            }
        } else {
            // The creature turns at once; the answer follows.
            c->UpdateAngle(angleOf(facing));
            sendMove(angleOf(facing), true);
            facingRight_ = facing;
            isMoving_ = true;
            moveResendTimer_ = 0;
        }
    } else if (isMoving_) {
        // The stop repeats the last facing, so letting go does not turn the creature.
        sendMove(angleOf(facingRight_), false);
        isMoving_ = false;
    }
}

// Looked up anew on each call and null without a battle or a matching creature, so callers must
// test it.
PTCreature* UiFieldPanel::ownFigure() const {
    PTBattle* battle = CurrentBattleView();
    return battle ? battle->FindPTCreatureById(controlledId_) : nullptr;
}

// True means the request was sent, not that the skill was cast. Nothing here starts the cool-down,
// so a further call can send again until the figure's value changes.
bool UiFieldPanel::skillTapped(int32_t skillType, int slot) {
    Creature* c = HudControlledCreature();
    if (!c) return false;
    const CreatureState s = c->GetState();
    if (s == CREATURE_STATE_APPEAR || s == CREATURE_STATE_DOWN) return false;
    PTCreature* figure = ownFigure();
    // The cool-down lives in the figure, fed by the server's skill notifications.
    if (!figure || figure->GetSkillCooltime(slot) > 0) return false;
    ArenaChannel* arena = CurrentArenaChannel();
    return arena && arena->Send(ArenaRequest::kSkillReq, int8_t(skillType), int16_t(slot));
}

// The button's tag doubles as the skill slot.
void UiFieldPanel::onAttackButton(int tag) { skillTapped(SKILL_HIT, tag); }

void UiFieldPanel::setActionTimer(int skillGroupId) {
    PTCreature* figure = ownFigure();
    if (!figure) return;
    const int slot = figure->GetSkillIndex(skillGroupId);
    // Only the attack and dash buttons have a slot; only the dash button a sweep.
    if (slot != 0 && slot != 1) return;
    eng::ProgressTimer* sweep = attackButtons_[size_t(slot)].cooldown;
    if (!sweep) return;
    // A sweep still running would otherwise go on setting the same percentage as the new one.
    sweep->stopAllActions();
    // The cool time is the duration: at 3 the sweep goes from full to empty in three seconds.
    sweep->runAction(eng::ProgressFromTo::create(figure->GetSkillCooltime(slot), 100, 0));
}

// Only the pace is kept here; whether the creature may act and the slot has cooled down is left to
// skillTapped(). A refused attempt is simply tried again after the next interval.
void UiFieldPanel::checkAutoSkill(float dt) {
    StoredData* stored = CurrentStoredData();
    if (!stored || stored->GetSettings().autoDashEnable == 0) return;
    autoDashTimer_ += dt;
    if (autoDashTimer_ < kAutoDashSeconds) return;
    autoDashTimer_ = 0;
    User* u = HudUser();
    // Without a user the melee dash is chosen. Both skills use slot 1, the dash button's.
    skillTapped(!u || u->GetEquipedWeapeonIsMelee() ? SKILL_DASH : SKILL_CHARGING_SHOT, 1);
}

void UiFieldPanel::updateLeftTime(float dt) {
    if (HudGameType() == GameType::Region && bossBeaten()) return;
    if (isFinished_) return;
    secondTimer_ += dt;
    if (secondTimer_ < 1.0f) return;
    // Subtracting keeps the fraction: three frames of 0.4 s reach 1.2, take one second off and
    // leave 0.2. A long frame also takes off just one, and the following frames catch up.
    secondTimer_ -= 1.0f;
    --timeLeft_;
    Refresh();
}

// Takes over the creature's own facing without sending anything, so the next touch is compared
// with where it really looks.
void UiFieldPanel::updateAttackMode() {
    if (Creature* c = HudControlledCreature()) facingRight_ = int32_t(c->GetDir());
}

void UiFieldPanel::onAutoButton() { ShowAutoAttackOption(); }

void UiFieldPanel::onReturnButton() {
    Creature* c = HudControlledCreature();
    if (!c || c->GetState() == CREATURE_STATE_DEAD || dying_ || isFinished_) return;
    const GameType g = HudGameType();
    // These two modes ask first and leave the button enabled, so the player can cancel and press
    // again.
    if (g == GameType::GuildOccupation || g == GameType::Dungeon) {
        ShowConfirmAction(kConfirmReturnToLobby, 0, 0, 0, TextFor("RETURN_TO_KESTROM"));
        return;
    }
    SendGameRequest(kLeaveRegionReq);
    // Inactive until the next battle enter.
    if (returnButton_) returnButton_->setEnabled(false);
    if (returnLabel_) returnLabel_->setTextColor(eng::Color4B::WHITE);
}

void UiFieldPanel::onRetryButton() {
    World* w = HudWorld();
    // Enters the region the world currently names, or 0 without a world.
    SendGameRequest(kEnterRegionReq, w ? w->GetRegionId() : int16_t(0), int8_t(0));
    HidePanel(false);
}

void UiFieldPanel::onCloseButton() {
    revive();
    // Only the flag changes here; Refresh() applies it to the button.
    retryShown_ = false;
    Refresh();
}
