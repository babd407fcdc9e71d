// What the field display does for the messages the HUD root hands it, and
// the timed sequences that end a battle in a request for the lobby.
#include <functional>
#include <utility>

#include "Classes/App/CSoundManager.h"
#include "Classes/App/ClientEventPost.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/ScreenServices.h"
#include "Classes/App/SoundManager.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/Battle/Creature.h"
#include "Classes/Battle/PartyManager.h"
#include "Classes/Guild/GuildOccupation.h"
#include "Classes/Hud/ActionSkillSlotWidget.h"
#include "Classes/Hud/IngamePotionSlot.h"
#include "Classes/Hud/UiFieldPanel.h"
#include "Classes/Hud/UiFieldPanelReads.h"
#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/ArenaMessages.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/GuildManagementMessages.h"
#include "Classes/Net/Messages/RegionMessages.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Raid/BossChallenge.h"
#include "Classes/Raid/RaidOpeners.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/EquipmentTables.h"
#include "Server/CommonData/SkillTables.h"
#include "platform/engine/Actions.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {

namespace G = GameMessage;
namespace A = ArenaMessage;
namespace C = ClientEvent;

// Turns messages into changes of the field display. ProcessPacket looks a packet up in the kHears
// table, whose rows pair a message id with a step and the state in which it runs. Steps that read
// a body check its length first and then read fields at fixed byte offsets. battleEnter stores the
// controlled creature's id, and creatureState and skillCast compare later messages with it to pick
// out the player's own creature. The result steps start timed actions on a banner or on the
// display itself, several of which end by asking for region 0. A banner is reset before it is
// played again.
constexpr int8_t kGuildOccupationContents = 9;
constexpr int8_t kBuffItemRecordType = 7;
// itemList cuts the list into entries of this size and reads the type byte at offset 9 of an
// entry, so both values have to follow the record's layout on the wire.
constexpr size_t kItemRecordSize = 24;
constexpr size_t kItemTypeInRecord = 9;
// Both ends count: 4021 and 4025 get the mission banners in dungeonFinished, while 4020 and 4026
// get the ordinary clear or game-over sequence.
constexpr int16_t kFirstMissionRegion = 4021;
constexpr int16_t kLastMissionRegion = 4025;
constexpr int16_t kSkillFailNotAcquired = 110;
constexpr int16_t kSkillFailInvalid = 113;
// skillCast acts on these two step values and ignores the others.
constexpr int8_t kSkillStepCast = 1;
constexpr int8_t kSkillStepEnd = 5;
constexpr float kToastSeconds = 0.85f;
const eng::Color4B kReturnCaptionColour(221, 255, 227, 255);
// The fallen animation stays until the update removes it: seven days.
constexpr float kFallenSeconds = 604800.0f;
constexpr int kFallenZ = 110;

// A body too short for what its row reads is logged and dropped.
bool needs(const PacketBase& p, size_t n) {
    // The length asked for is one past the last byte read: skillCast reads an i16 at offset 6, so
    // it asks for 8.
    if (p.has(0, n)) return true;
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short message %d for the field display, length:%d", LOG_SRC, int(p.type()),
               int(p.bodyLength()));
    return false;
}

void playPotionSound() {
    const std::string file = SoundManager::GetInstance()->GetSoundData("SOUND_EFFECT_POTION");
    CSoundManager::GetInstance()->playEffect(file, false, 1.0f);
}

bool huntingRegion() {
    // Without a world this is false, so a caller that has passed this test may use HudWorld()
    // without a null check, as regionClosed does.
    World* w = HudWorld();
    return w && w->IsInHuntingField();
}

int16_t regionId() {
    World* w = HudWorld();
    // The 0 given without a world is also the lobby's region id. It lies outside the mission
    // range, so dungeonFinished then takes the ordinary branch.
    return w ? w->GetRegionId() : int16_t(0);
}

// fade in, wait, fade out, then the rest.
std::vector<eng::Action*> fadeSteps(float in, float wait, float out) {
    // Times are in seconds and add up: 0.5, 2.0 and 0.5 keep a banner on screen for 3.0 seconds.
    // With 0 for both fades it appears and vanishes at once. The actions are made anew for every
    // sequence.
    return {eng::FadeIn::create(in), eng::Delay::create(wait), eng::FadeOut::create(out)};
}

// The banner's fades, a wait, then the lobby; without the banner the return
// still comes, on the display.
void fadeThenLobby(eng::Node* display, skel::SkeletonNode* banner, std::vector<eng::Action*> steps, float wait,
                   std::function<void()> toLobby) {
    // The wait starts after the fades, so bossClearEffect asks for the lobby after 0.5 + 2.0 + 0.5
    // + 2.0 = 5.0 seconds. With a banner, the request is part of the banner's own sequence, so
    // stopping the banner's actions stops the return as well.
    steps.push_back(eng::Delay::create(wait));
    steps.push_back(eng::Call::create(std::move(toLobby)));
    (banner ? static_cast<eng::Node*>(banner) : display)->runAction(eng::Sequence::create(steps));
}

// The banner's fades (when there is a banner) while the display waits, then
// the lobby.
void fadeBesideLobbyWait(eng::Node* display, skel::SkeletonNode* banner, float in, float hold, float out, float wait,
                         std::function<void()> toLobby) {
    // Here the two sequences run side by side and the wait counts from the start, so it has to
    // cover the fades itself: timeOver passes 3.0 for fades of 0.5 + 2.0 + 0.5. The lobby call
    // sits on the display, so resetting the banner does not cancel it.
    if (banner) banner->runAction(eng::Sequence::create(fadeSteps(in, hold, out)));
    display->runAction(eng::Sequence::make(eng::Delay::create(wait), eng::Call::create(std::move(toLobby))));
}

}  // namespace

// The root hands the field display what it hears outside the lobby; the
// lists, the region's opening and the party's changes in every state, the
// fever and items in the hunting regions, the creatures' own answers in
// every game type but the duel's and the raid's. The battle enter comes
// by the root's own step.
const HudHears<UiFieldPanel> UiFieldPanel::kHears[] = {
    {G::EquipmentListNotify, &UiFieldPanel::equipmentList},
    {G::ItemListNotify, &UiFieldPanel::itemList, HudWhen::InRegion},
    {G::FeverNotify, &UiFieldPanel::buffChanged, HudWhen::InRegion},
    {G::CloseRegionNotify, &UiFieldPanel::regionClosed},
    {G::RegionRewardNotify, &UiFieldPanel::regionReward, HudWhen::OutsideLobby},
    {G::FinishTowerNotify, &UiFieldPanel::towerFinished, HudWhen::OutsideLobby},
    {G::GetGuildOccupationInfoNotify, &UiFieldPanel::occupationInfo, HudWhen::OutsideLobby},
    {G::RankerKillCountNotify, &UiFieldPanel::rankerKills, HudWhen::OutsideLobby},
    {G::FinishRankerCutNotify, &UiFieldPanel::rankerCutFinished, HudWhen::OutsideLobby},
    {G::DisbandBattleGroupNotify, &UiFieldPanel::battleGroupGone},
    {G::BanishBattleGroupMemberNotify, &UiFieldPanel::memberGone},
    {G::LeaveBattleGroupNotify, &UiFieldPanel::memberGone},
    {G::BossChallengeClearNotify, &UiFieldPanel::bossChallengeCleared, HudWhen::OutsideLobby},
    {G::FinishDungeonNotify, &UiFieldPanel::dungeonFinished, HudWhen::OutsideLobby},
    {G::TotalEventRankingValueNotify, &UiFieldPanel::eventRankingTotal, HudWhen::OutsideLobby},
    {A::EnterRegionBattleNotify, &UiFieldPanel::battleEnter},
    {A::RegionUserEnterNotify, &UiFieldPanel::toPanels, HudWhen::OutsideLobby},
    {A::RegionUserLeaveNotify, &UiFieldPanel::toPanels, HudWhen::OutsideLobby},
    {A::ChangeCreatureStateNotify, &UiFieldPanel::creatureState, HudWhen::InField},
    {A::SkillNotify, &UiFieldPanel::skillCast, HudWhen::OutsideLobby},
    {A::SkillFail, &UiFieldPanel::skillFailed, HudWhen::InField},
    {A::EffectNotify, &UiFieldPanel::effect, HudWhen::InField},
    {A::UsePotionRes, &UiFieldPanel::potionUsed, HudWhen::InField},
    {A::ChangeAttackModeRes, &UiFieldPanel::attackModeChanged, HudWhen::InField},
    {A::UsePetRes, &UiFieldPanel::petUsed, HudWhen::InField},
    {A::ReviveRes, &UiFieldPanel::revived, HudWhen::OutsideLobby},
    {C::CreatureReturnCompletedEvent, &UiFieldPanel::returnCompleted, HudWhen::OutsideLobby},
    {C::CreatureAddedToWorldEvent, &UiFieldPanel::creatureAdded, HudWhen::OutsideLobby},
    {C::CreatureDeadEffectEvent, &UiFieldPanel::creatureDeadEffect, HudWhen::OutsideLobby},
    {C::PartyUpdateEvent, &UiFieldPanel::toPanels, HudWhen::OutsideLobby},
};

// ProcessPacket and HandsOnToPanels both work from this one table, so a new row in kHears reaches
// both.
HudHearsSpan<UiFieldPanel> UiFieldPanel::Hearing() { return HudHearsOf(kHears); }

// True for the ids whose row runs toPanels: the region's user enter and leave messages and the
// party update event. Changing the step of such a row changes this answer too.
bool UiFieldPanel::HandsOnToPanels(uint16_t id) { return HudRowRuns(Hearing(), id, &UiFieldPanel::toPanels); }

void UiFieldPanel::ProcessPacket(const PacketBase* packet) {
    if (packet) HudHearOwn(*this, Hearing(), *packet);
}

// The return value tells whether the language has animations of its own; the suffix alone cannot,
// because Korean and an unknown language both get an empty one. Callers must test the result
// before using the suffix.
bool UiFieldPanel::AnimationSuffix(int32_t language, const char*& suffix) {
    switch (language) {
        case TEXT_LANGUAGE_ENGLISH:
        case TEXT_LANGUAGE_INDONESIAN:
        case TEXT_LANGUAGE_MALAY:
        case TEXT_LANGUAGE_THAI: suffix = "_english"; return true;
        case TEXT_LANGUAGE_KOREAN: suffix = ""; return true;
        case TEXT_LANGUAGE_JAPANESE: suffix = "_japan"; return true;
        case TEXT_LANGUAGE_CHINESE: suffix = "_china"; return true;
        case TEXT_LANGUAGE_CHINESE_TRADITIONAL: suffix = "_taiwan"; return true;
        default: suffix = ""; return false;
    }
}

// Stopping the old actions keeps two fade sequences from working on the opacity at once, and
// opacity 0 gives the next fade-in a hidden start. A banner that was not built may be passed as
// null.
void UiFieldPanel::resetBanner(skel::SkeletonNode* banner) {
    if (!banner) return;
    banner->stopAllActions();
    banner->setOpacity(0);
}

void UiFieldPanel::playBanner(skel::SkeletonNode* banner, const std::string& first, bool loopFirst,
                              const std::string& next, bool localised) {
    if (!banner) return;
    const char* suffix = "";
    // In a language without animations the banner keeps whatever it last played, and the caller's
    // fades and lobby request still run. Otherwise the suffix goes on both names:
    // \"bossclear_intro\" in English becomes \"bossclear_intro_english\". The mission banners pass
    // localised as false and use their names unchanged.
    if (localised && !AnimationSuffix(TextManager::GetInstance()->GetLanguageType(), suffix)) return;
    banner->play(0, first + suffix, loopFirst);
    // The queued animation loops and follows the first one on the same track, so the first should
    // be played without looping when there is a next.
    if (!next.empty()) banner->queue(0, next + suffix, true, 0);
}

// --- the rows' steps ---

void UiFieldPanel::equipmentList(const PacketBase&) { updateEquipmentInventoryState(); }

void UiFieldPanel::itemList(const PacketBase& p) {
    PacketList list = p.list(0, kItemRecordSize);
    for (int i = 0; i < list.count(); ++i) {
        if (list.entry(i).i8(kItemTypeInRecord) == kBuffItemRecordType) {
            // One buff item is enough, since the update takes no item and refreshes the icon as a
            // whole; further entries would repeat the same work.
            updateBuffIcon();
            return;
        }
    }
}

void UiFieldPanel::buffChanged(const PacketBase&) { updateBuffIcon(); }

void UiFieldPanel::regionClosed(const PacketBase& p) {
    // The region is tested before the length, so a short message outside a hunting region is
    // dropped without a log line. The first byte names the content that closed.
    if (!huntingRegion() || !needs(p, 1) || p.i8(0) != kGuildOccupationContents) return;
    World* w = HudWorld();
    if (w->IsRegion9Open()) return;
    const RegionMapData* row = FieldRegionRow(w->GetRegionId());
    if (!row) return;
    // The request carries the guild occupation id from the region's row, not the region id.
    SendGameRequest(kGetGuildOccupationRankingReq, row->guildOccupationId);
    updateBuffIcon();
}

void UiFieldPanel::towerFinished(const PacketBase&) {
    if (HudGameType() != GameType::Tower) return;
    isFinished_ = true;
    // The boss banner may still be fading when the tower ends; it is cleared so that it does not
    // overlap the stage-clear banner started next.
    resetBanner(bossAppearAnimation_.get());
    bossClearEffect();
}

void UiFieldPanel::occupationInfo(const PacketBase& p) {
    // News of another territory is dropped here, because the score and wave shown belong to the
    // region the player is in.
    if (!needs(p, 2) || p.i16(0) != regionId()) return;
    const GuildOccupation* occupation = FieldOccupation(regionId());
    // The stage frame is animated when the wave differs from the one on display. A message that
    // repeats the current wave, or finds no record, goes straight to the score.
    if (occupation && occupation->GetWave() != wave_) {
        updateStage();
        runStageFrameAction();
    }
    updateGuildOccupationScore();
}

void UiFieldPanel::rankerKills(const PacketBase&) { updateStage(); }

void UiFieldPanel::rankerCutFinished(const PacketBase&) {
    if (HudGameType() != GameType::RankerCut) return;
    isFinished_ = true;
    // These fades run on the display itself, with no banner. The request and the party panel event
    // follow after 0.5 + 2.0 + 0.5 + 2.0 = 5.0 seconds.
    std::vector<eng::Action*> steps = fadeSteps(0.5f, 2.0f, 0.5f);
    steps.push_back(eng::Delay::create(2.0f));
    steps.push_back(eng::Call::create([this] {
        returnToLobby();
        sendPartyPanelVisibleActionPacket();
    }));
    runAction(eng::Sequence::create(steps));
}

void UiFieldPanel::battleGroupGone(const PacketBase&) {
    User* u = HudUser();
    if (!huntingRegion() || !u || !u->GetBattleGroup()) return;
    // Losing the group takes the player out of the region only once the boss is beaten; before
    // that the message changes nothing here.
    if (bossBeaten()) SendGameRequest(kLeaveRegionReq);
}

void UiFieldPanel::memberGone(const PacketBase& p) {
    User* u = HudUser();
    // Serves both the banish and the leave message, whose body opens with the member's 64-bit user
    // id. The departure of another member is ignored.
    if (!needs(p, 8) || !u || p.i64(0) != u->GetUserId() || !huntingRegion()) return;
    if (bossBeaten()) SendGameRequest(kLeaveRegionReq);
}

void UiFieldPanel::bossChallengeCleared(const PacketBase& p) {
    if (HudGameType() != GameType::Region || !needs(p, 3)) return;
    // The byte at offset 2 is the outcome: non-zero opens the clear panel after 1.3 seconds, zero
    // runs the time-out banner and returns to the lobby.
    if (p.i8(2) != 0)
        runAction(eng::Sequence::make(eng::Delay::create(1.3f), eng::Call::create([this] { showBossChallengeClearPanel(); })));
    else
        timeOver();
}

void UiFieldPanel::dungeonFinished(const PacketBase& p) {
    if (HudGameType() != GameType::Dungeon || !needs(p, 1)) return;
    isFinished_ = true;
    const int16_t region = regionId();
    const bool won = p.i8(0) != 0;
    // The region picks the style and the first byte the outcome: region 4023 with 0 runs
    // missionFailure, while region 4030 with 0 runs GameOver.
    if (region >= kFirstMissionRegion && region <= kLastMissionRegion) {
        if (won) missionSuccess();
        else missionFailure();
    } else {
        if (won) bossClearEffect();
        else GameOver();
    }
}

void UiFieldPanel::eventRankingTotal(const PacketBase&) { updateTotalEventRankingValueScore(); }

void UiFieldPanel::battleEnter(const PacketBase&) {
    // The slots get their owner before they are cleared and refilled below. Without a controlled
    // creature the previous id stays in place.
    if (Creature* c = HudControlledCreature()) {
        controlledId_ = c->GetCreatureId();
        if (potionSlot_) potionSlot_->ownerCreatureId = controlledId_;
        if (actionSkillSlot_) actionSkillSlot_->ownerCreatureId = controlledId_;
    }
    isFinished_ = false;
    retryShown_ = false;
    hideFieldEffect();
    updateStage();
    if (potionSlot_) {
        // Slots are emptied before they are filled, so nothing from the last battle stays in them.
        potionSlot_->ClearAll();
        potionSlot_->UpdatePotionSlot();
        potionSlot_->UpdatePetPotionSlot();
    }
    if (actionSkillSlot_) {
        actionSkillSlot_->ClearAll();
        actionSkillSlot_->UpdateActionSkillSlot();
        actionSkillSlot_->UpdatePaladinActionSkillSlot();
        actionSkillSlot_->RunAction();
    }
    if (returnButton_) returnButton_->setEnabled(true);
    if (returnLabel_) returnLabel_->setTextColor(kReturnCaptionColour);
    if (User* u = HudUser()) {
        // One automatic setting at 1 is enough to send the current values of all three; with none
        // at 1, or without an arena channel, nothing is sent.
        if (u->GetAttackMode() == 1 || u->GetAutoPotion() == 1 || u->GetAutoSkill() == 1) {
            if (ArenaChannel* arena = CurrentArenaChannel())
                arena->Send(ArenaRequest::kChangeAttackModeReq, int8_t(u->GetAttackMode()),
                            int8_t(u->GetAutoPotion()), int8_t(0), int8_t(u->GetAutoSkill()));
        }
    }
    ResetRapidTouchCount();
}

// On the HUD's road, as the root hands the rest: a panel that hears it from
// the controller too does not get it twice.
void UiFieldPanel::toPanels(const PacketBase& p) {
    PanelManager::GetInstance()->HandOn(p, panel_steps::Road::Hud, false, false);
}

void UiFieldPanel::creatureState(const PacketBase& p) {
    if (!needs(p, 4)) return;
    // Only the player's own creature brings up the game-over or fallen display. The boss kill
    // count below is refreshed for other creatures' state changes too.
    if (p.i16(0) == controlledId_) {
        const int16_t state = p.i16(2);
        if (state == CREATURE_STATE_DEAD) {
            GameOver();
            PanelManager::GetInstance()->HidePanel(PanelType::BuffItemInfoPanel);
        } else if (state == CREATURE_STATE_DOWN) {
            showFallen();
        }
    }
    updateBossAppearKillCount();
}

void UiFieldPanel::showFallen() {
    SpriteCache* cache = SpriteCache::Running();
    if (!cache) return;
    // The middle of the visible area is taken relative to its origin, because the animation is
    // placed within this display.
    cache->PlayAnimation(this, kFallenTag, kFallenZ, SPRITE_TYPE_RED_EFFECT, HudVisiblePos(0.5f, 0.5f) - HudVisiblePos(0, 0),
                         eng::Vec2(0.5f, 0.5f), false, kFallenSeconds, 0, false, 2.0f, 255);
}

void UiFieldPanel::skillCast(const PacketBase& p) {
    // The caster's id is at offset 6; casts by other creatures leave the player's timers alone.
    // The skill id is at 2, its type at 4 and the step at 5.
    if (!needs(p, 8) || p.i16(6) != controlledId_) return;
    const int8_t step = p.i8(5);
    const int16_t skillId = p.i16(2);
    if (step == kSkillStepCast) {
        const CommonData* t = CurrentTables();
        const SkillData* skill = t ? GetSkillData(*t, skillId) : nullptr;
        if (!skill) return;
        // The timer goes by the skill's group, not its id, and starts before the slot widget is
        // checked, so it runs even when that widget is absent.
        setActionTimer(skill->groupId);
        if (!actionSkillSlot_) return;
        actionSkillSlot_->ApplyActiveSkillMaskTimer(controlledId_, skillId);
        actionSkillSlot_->ShowPaladinActivationTimer(controlledId_, skillId);
    } else if (step == kSkillStepEnd && p.i8(4) == SKILL_PALADIN && actionSkillSlot_) {
        // A paladin skill shows its activation timer at the cast, and this mask starts when the
        // skill ends.
        actionSkillSlot_->ApplyPaladinActiveSkillMaskTimer(controlledId_, skillId);
    }
}

void UiFieldPanel::skillFailed(const PacketBase& p) {
    if (needs(p, 2)) showFailMsg(p.i16(0));
}

void UiFieldPanel::effect(const PacketBase& p) {
    if (!needs(p, 10)) return;
    const int16_t creature = p.i16(0), second = p.i16(2), type = p.i16(4), dataId = p.i16(6);
    const bool start = p.i8(8) != 0;
    // A 1 at offset 9 marks a pet potion's effect, which goes to the pet slot's timer and must not
    // reach the ordinary potion timer below.
    if (p.i8(9) == 1) {
        if (potionSlot_) potionSlot_->ApplyPetPotionMaskTimer(creature, dataId, start);
        return;
    }
    if (potionSlot_) potionSlot_->ApplyPotionMaskTimer(creature, second, type, dataId, start);
    // Effects of type 8 and 9 mask a skill slot in addition to the potion slot, and their data id
    // is then passed as the skill id.
    if ((type == 8 || type == 9) && actionSkillSlot_) actionSkillSlot_->ApplyActiveSkillMaskTimer(creature, dataId);
}

void UiFieldPanel::potionUsed(const PacketBase&) {
    playPotionSound();
    if (potionSlot_) potionSlot_->UpdatePotionSlot();
}

void UiFieldPanel::attackModeChanged(const PacketBase&) { updateAttackMode(); }

void UiFieldPanel::petUsed(const PacketBase&) {
    playPotionSound();
    if (potionSlot_) potionSlot_->UpdatePetPotionSlot();
}

void UiFieldPanel::revived(const PacketBase& p) {
    if (!needs(p, 4)) return;
    World* w = HudWorld();
    PartyManager* pm = w ? w->GetPartyManager() : nullptr;
    // The revived creature is looked up among the party members, so an id outside the party, or a
    // missing world, shows no toast.
    Creature* c = pm ? pm->FindPartyMemberById(p.i16(2)) : nullptr;
    if (c) ShowToast(TextFor("SYSTEM_MSG_REVIVE_SUCCESS", c->GetName()), 0, kToastSeconds);
}

void UiFieldPanel::returnCompleted(const PacketBase&) { returnToLobby(); }

void UiFieldPanel::creatureAdded(const PacketBase&) {
    resetBanner(bossAppearAnimation_.get());
    resetBanner(stageClearAnimation_.get());
    // The looping animation has no end of its own; the fades started below hide it after 3.0
    // seconds.
    playBanner(bossAppearAnimation_.get(), "boss_appear", true, "", true);
    if (bossAppearAnimation_) bossAppearAnimation_->runAction(eng::Sequence::create(fadeSteps(0.5f, 2.0f, 0.5f)));
}

void UiFieldPanel::creatureDeadEffect(const PacketBase&) {
    resetBanner(bossAppearAnimation_.get());
    resetBanner(stageClearAnimation_.get());
    // Uses the same banner node as bossClearEffect with other animations, which is why both reset
    // it before they play.
    playBanner(stageClearAnimation_.get(), "bossclear_intro", false, "bossclear_idle", true);
    if (stageClearAnimation_) stageClearAnimation_->runAction(eng::Sequence::create(fadeSteps(0.5f, 2.0f, 0.5f)));
}

// --- the result sequences ---

void UiFieldPanel::GameOver() {
    // A death can be reported by the creature's state and by the dungeon's result. The flag keeps
    // the second report from starting another sequence and sending a second request.
    if (dying_) return;
    dying_ = true;
    dimmed_ = true;
    Refresh();
    // In a region whose boss still stands, the retry button is shown and no request is sent from
    // here. Otherwise the death animation starts after 1.0 second and the request goes out at 1.0
    // + 2.5 = 3.5 seconds.
    if (HudGameType() == GameType::Region && !bossBeaten()) {
        runAction(eng::Sequence::make(eng::Delay::create(1.0f), eng::Call::create([this] { dieEffectWithRetryBtn(); })));
    } else {
        runAction(eng::Sequence::make(eng::Delay::create(1.0f), eng::Call::create([this] { dieEffect(); }),
                                      eng::Delay::create(2.5f), eng::Call::create([this] { revive(); })));
    }
}

void UiFieldPanel::dieEffect() {
    skel::SkeletonNode* die = dieAnimation_.get();
    // Without the animation nothing is marked as shown, but GameOver's sequence carries on to its
    // request.
    if (!die) return;
    dieShown_ = true;
    Refresh();
    die->play(0, "die_appear", false);
    die->queue(0, "die_idle", true, 0);
}

void UiFieldPanel::dieEffectWithRetryBtn() {
    dieEffect();
    retryShown_ = true;
    Refresh();
}

void UiFieldPanel::timeOver() {
    skel::SkeletonNode* banner = timeoutAnimation_.get();
    resetBanner(banner);
    playBanner(banner, "timeout_idle", true, "", true);
    fadeBesideLobbyWait(this, banner, 0.5f, 2.0f, 0.5f, 3.0f, [this] { returnToLobby(); });
}

void UiFieldPanel::missionFailure() {
    skel::SkeletonNode* banner = missionAnimation_.get();
    resetBanner(banner);
    playBanner(banner, "mission_failure", false, "", false);
    // The display waits 4.0 seconds from the start, so 1.5 seconds remain after the banner has
    // gone.
    fadeBesideLobbyWait(this, banner, 0, 2.5f, 0, 4.0f, [this] { returnToLobby(); });
}

void UiFieldPanel::missionSuccess() {
    skel::SkeletonNode* banner = missionAnimation_.get();
    resetBanner(banner);
    playBanner(banner, "mission_success", false, "", false);
    // The extra second is added to the 2.5 the banner stays, so the request goes out after 3.5
    // seconds.
    fadeThenLobby(this, banner, fadeSteps(0, 2.5f, 0), 1.0f, [this] { returnToLobby(); });
}

void UiFieldPanel::bossClearEffect() {
    skel::SkeletonNode* banner = stageClearAnimation_.get();
    resetBanner(banner);
    playBanner(banner, "stageclear_intro", false, "stageclear_idle", true);
    fadeThenLobby(this, banner, fadeSteps(0.5f, 2.0f, 0.5f), 2.0f, [this] { returnToLobby(); });
}

void UiFieldPanel::showBossChallengeClearPanel() {
    const CommonRuleData* r = CurrentCommonRules();
    const int limit = r ? int(r->boss_challenge_clear_time_limit) : 0;
    // The limit is in minutes and timeLeft_ in seconds. With a limit of 10 and 425 seconds left,
    // 600 - 425 = 175 is shown as 2 minutes 55 seconds. When no time has passed by this count, the
    // full limit is shown instead.
    const int elapsed = limit * 60 - timeLeft_;
    if (elapsed > 0) ShowBossChallengeClearPanel(elapsed / 60, elapsed % 60);
    else ShowBossChallengeClearPanel(limit, 0);
}

// Sends the same request as returnToLobby: region 0.
void UiFieldPanel::revive() { SendGameRequest(kEnterRegionReq, int16_t(0), int8_t(0)); }

void UiFieldPanel::returnToLobby() { SendGameRequest(kEnterRegionReq, int16_t(0), int8_t(0)); }

void UiFieldPanel::showFailMsg(int16_t code) {
    // Codes other than these two leave the alias null and show no toast.
    const char* alias = code == kSkillFailNotAcquired ? "SKILL_FAIL_NOT_ACQUIRED"
                        : code == kSkillFailInvalid   ? "TEXT_INVALID"
                                                      : nullptr;
    if (alias) ShowToast(TextFor(alias), 0, kToastSeconds);
}

void UiFieldPanel::sendPartyPanelVisibleActionPacket() {
    const uint8_t visible = 1;
    PostClientEvent(C::PartyPanelVisibilityEvent, &visible, 1);
}

void UiFieldPanel::regionReward(const PacketBase& p) {
    // 29 bytes reach to the end of the last field read, the 16-bit accessory id at offset 27.
    if (!needs(p, 29)) return;
    const CommonData* t = CurrentTables();
    if (!t) return;
    const int16_t weapon = p.i16(23), armor = p.i16(25), accessory = p.i16(27);
    EquipmentProperty prop;
    std::string nameAlias;
    // Taken outside the lambda, because inside it __func__ would name the lambda's call operator
    // and not this method.
    const char* const where = __func__;
    // The piece's row gives its name and, for armor and accessories, its equipment type.
    auto piece = [&](const auto* row, const char* kind, int16_t dataId, int32_t equipmentType) {
        // The lambda takes any row type, since weapons, armor and accessories have different ones.
        // A missing row is logged and reported as false before the property is touched.
        if (!row) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid %s data, dataId:%d", LOG_SRC_IN(where), kind, int(dataId));
            return false;
        }
        prop.setEquipmentType(int8_t(equipmentType));
        prop.setDataId(dataId);
        nameAlias = row->nameAlias;
        return true;
    };
    bool found = false;
    // One piece is shown, the first positive id in the order weapon, armor, accessory. With a
    // weapon and an armor id both set, the armor is not looked at.
    if (weapon > 0) {
        found = piece(GetWeaponData(*t, weapon), "weapon", weapon, EQUIPMENT_TYPE_WEAPON);
    } else if (armor > 0) {
        const ArmorData* row = GetArmorData(*t, armor);
        // The 0 for a missing row is never stored, because piece returns before it sets the type.
        found = piece(row, "armor", armor, row ? row->equipmentType : 0);
    } else if (accessory > 0) {
        const AccessoryData* row = GetAccessoryData(*t, accessory);
        found = piece(row, "accessory", accessory, row ? row->type : 0);
    }
    if (!found) return;
    const std::string name = nameAlias.empty() ? std::string() : TextFor(nameAlias);
    // A piece without a name, or a display without the window, ends here before the icon is
    // changed.
    if (name.empty() || !acquireWindow_) return;
    acquireIcon_.UpdateProp(prop);
    if (acquireNameLabel_) acquireNameLabel_->setText(name);
    // A reward that arrives while the last one is still showing restarts the window from
    // transparent, for 0.5 + 2.5 + 0.5 = 3.5 seconds.
    acquireWindow_->stopAllActions();
    acquireWindow_->setOpacity(0);
    acquireWindow_->runAction(eng::Sequence::create(fadeSteps(0.5f, 2.5f, 0.5f)));
}
