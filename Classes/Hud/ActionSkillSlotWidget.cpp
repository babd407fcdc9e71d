/*
 * Draws the skill buttons, runs their cooldowns and sends skill requests when they are pressed.
 * Init builds the nodes; the two update methods then read the player's data into each slot's flags
 * and times, and the bindings carry the flags to the nodes. RunAction starts the masks from those
 * times, so it belongs after the updates. A press only sends a request: the cooldown starts when
 * the HUD reports the skill through the Apply methods. The number and the mask run apart, the
 * number on the dt passed in, the mask as an engine action.
 */
#include "Classes/Hud/ActionSkillSlotWidget.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/TextManager.h"
#include "Classes/Battle/Creature.h"
#include "Classes/Character/ActionSkillSlot.h"
#include "Classes/Character/SkillUpgradeManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/Messages/ArenaMessages.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/GameType.h"
#include "Server/CommonData/SkillTables.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Button.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Sprite.h"

namespace {

const eng::Vec2 kDeckPlaces[ActionSkillSlotWidget::kDeckSlots] = {
    {0.78f, 0.216f}, {0.822f, 0.313f}, {0.887f, 0.345f}, {0.955f, 0.334f}};
const eng::Vec2 kPaladinPlace{0.7f, 0.088f};

// Without a world this counts as no duel.
bool inDuel() {
    World* w = World::GetInstance();
    return w && w->GetGameType() == GameType::Training;
}

const SkillData* skillData(int16_t id) {
    const CommonData* t = CurrentTables();
    return t ? GetSkillData(*t, id) : nullptr;
}

// The player's level of a skill group; null without an upgrade state.
const SkillUpgrade* playerSkill(const User& u, int16_t group) {
    const SkillUpgradeManager* upgrades = u.GetSkillUpgradeManager();
    return upgrades ? upgrades->GetByDataId(group) : nullptr;
}

// Step 0 stands for a group the player has no upgrade state for.
int16_t playerSkillLevel(const User& u, int16_t group) {
    const SkillUpgrade* s = playerSkill(u, group);
    return s ? s->GetStep() : int16_t(0);
}

// Without the rules the limit is 0, so no level from 0 up is held back.
int32_t paladinLimit() {
    const CommonRuleData* r = CurrentCommonRules();
    return r ? r->paladin_level_limit : 0;
}

// 12.34 gives "12.3s" with the unit and "12.3" without.
std::string tenths(float seconds, bool withUnit) {
    return TextFormat::Format(withUnit ? "%.1fs" : "%.1f", double(seconds));
}

// Without an arena channel the press is dropped silently.
void sendSkill(int32_t skillType, int16_t slot) {
    if (ArenaChannel* arena = CurrentArenaChannel()) arena->Send(ArenaRequest::kSkillReq, int8_t(skillType), slot);
}

}  // namespace

// The touch handlers capture this, while the buttons belong to the scene graph and may outlive the
// widget. Clearing the handlers keeps a later touch from reaching a destroyed object, and the
// references in held_ keep the buttons valid until then.
ActionSkillSlotWidget::~ActionSkillSlotWidget() {
    for (auto& button : held_)
        if (button) button->onTouch(nullptr);
}

// The first limit above the level decides, so the limits must rise from slot to slot. With limits
// 10, 20 and 30, level 9 opens one slot, level 10 two and level 30 all four. Without the rules one
// slot is open.
int ActionSkillSlotWidget::OpenSlotCount(int32_t level) {
    const CommonRuleData* r = CurrentCommonRules();
    if (!r) return 1;
    if (level < r->action_skill_slot_2_level_limit) return 1;
    if (level < r->action_skill_slot_3_level_limit) return 2;
    if (level < r->action_skill_slot_4_level_limit) return 3;
    return 4;
}

// A second call returns at once, so the handlers and nodes are made a single time.
void ActionSkillSlotWidget::Init(eng::Node* parent, const eng::Vec2& position, bool) {
    if (!parent || root_) return;
    root_ = MakeWidgetRoot(parent, position, 100);
    if (!root_) return;

    auto build = [&](SkillButtonSlot& slot, const char* frame, const eng::Vec2& at, float scale, int tag, bool icon) {
        // The Shown conditions below keep this reference and read it at each Apply. It stays valid
        // because the slots are members of the widget and the widget cannot be copied.
        const SkillButtonSlot& v = slot;
        std::vector<NodeRow> rows = {
            ButtonRow(frame, {at.x, at.y}, 100).Sound(Click::None).Tag(tag).Scale(scale).Keep(slot.button),
            LabelRow("", 20, {0.5f, 0.5f}, 101).Under(0).Outline().Keep(slot.timeLabel),
            SpriteRow("ingame_skillbutton_edge.png", {0.5f, 0.5f}, 101).Under(0),
            LabelRow("AUTO", 20, {0.5f, 0.23f}, 102).Under(0).Anchor(0.5f, 0.5f).Color(eng::Color3B::GRAY)
                .Outline(eng::Color4B::BLACK, 2).Hidden().Keep(slot.autoLabel).Shown([&v] { return v.autoShown; }),
            SpriteRow("icon_exit.png", {0.5f, 0.5f}, 102).Under(0).Scale(1.3f).Hidden().Keep(slot.blockedMark)
                .Shown([&v] { return v.blocked; }),
            SpriteRow("equipment_lockicon2.png", {0.5f, 0.5f}, 102).Under(0).Anchor(0.5f, 0.5f).Scale(1.5f).Hidden()
                .Keep(slot.lock).Shown([&v] { return v.locked; }),
        };
        // Without this row slot.icon stays null, as on the paladin button, and code that touches
        // the icon has to check for it.
        if (icon)
            rows.push_back(SpriteRow("ingame_skill.png", {0.5f, 0.5f}, 100).Under(0).Hidden().Keep(slot.icon)
                               .Shown([&v] { return v.iconShown; }));
        // The bindings are kept so that applyShown can evaluate the conditions again after the
        // flags change.
        slot.shown = BuildNodes(root_, rows).Bound();
        // The timer is placed on the button and added to it, so it cannot be made without one.
        if (!slot.button) return;
        // The mask: a radial timer over its own sprite, standing full.
        SpriteCache* cache = SpriteCache::Running();
        eng::Sprite* face = cache ? cache->GetSprite("ingame_dashtime.png") : nullptr;
        slot.maskTimer = face ? eng::ProgressTimer::create(face) : nullptr;
        if (!slot.maskTimer) return;
        slot.maskTimer->setType(eng::ProgressTimer::Type::RADIAL);
        // 100 covers the whole button and 0 uncovers it; a cooldown runs from the first to the
        // second.
        slot.maskTimer->setPercentage(100);
        slot.maskTimer->setPosition(FractionOf(slot.button, 0.5f, 0.5f));
        slot.button->addChild(slot.maskTimer, 100);
    };
    for (int i = 0; i < kDeckSlots; ++i) {
        SkillButtonSlot& slot = slots_[size_t(i)];
        build(slot, "ingame_skillbutton.png", kDeckPlaces[i], 0.9f, i, true);
        if (!slot.button) continue;
        held_[size_t(i)] = slot.button;
        // i is captured by value, so each button keeps its own slot number after the loop has
        // ended.
        slot.button->onTouch([this, i](eng::Ref*, eng::ui::TouchEventType type) {
            if (type == eng::ui::TouchEventType::ENDED) pressDeck(i);
        });
    }
    // Tag -1 keeps this button apart from the deck buttons, which are tagged 0 to 3.
    build(paladin_, "ingame_paladin.png", kPaladinPlace, 1.0f, -1, false);
    if (paladin_.button) {
        // The paladin button takes the last place of held_, index 4, after the four deck buttons.
        held_[kDeckSlots] = paladin_.button;
        paladin_.button->onTouch([this](eng::Ref*, eng::ui::TouchEventType type) {
            if (type == eng::ui::TouchEventType::ENDED) pressPaladin();
        });
    }
}

void ActionSkillSlotWidget::applyShown() const {
    for (const SkillButtonSlot& slot : slots_) slot.shown.Apply();
    paladin_.shown.Apply();
}

// Reading and applying are split because readDeck can return early at several points; the flags
// set up to then still reach the nodes.
void ActionSkillSlotWidget::UpdateActionSkillSlot() {
    readDeck();
    applyShown();
}

void ActionSkillSlotWidget::readDeck() {
    User* u = HudUser();
    const ActionSkillSlot* deck = u ? u->GetActionSkillSlot() : nullptr;
    // In the lobby or without a deck the flags keep their last values.
    if (HudInLobby() || !deck) return;
    const int open = OpenSlotCount(u->GetUserLevel());
    // One lock per button, shown exactly while the slot is closed.
    for (int j = 0; j < kDeckSlots; ++j) slots_[size_t(j)].locked = j >= open;
    for (int j = 0; j < open; ++j) {
        SkillButtonSlot& slot = slots_[size_t(j)];
        // Cleared on each pass, so the mark goes once the skill suits the weapon again.
        slot.blocked = false;
        const int16_t id = deck->GetSkill(j);
        if (id == 0) {
            slot.autoShown = false;
            continue;
        }
        const SkillData* skill = skillData(id);
        if (!skill) return;
        if (slot.icon) {
            SpriteCache* cache = SpriteCache::Running();
            eng::Sprite* picture = cache ? cache->GetSprite(skill->actionSlotIcon) : nullptr;
            if (picture && picture->frame()) slot.icon->setFrame(picture->frame());
            slot.iconShown = true;
        }
        // A slot blocked by the weapon skips the rest: its upgrade row, time and AUTO flag are not
        // read anew.
        if (!GameLogic::IsSkillRangeMatch(WeaponRangeType(skill->weaponRange), WeaponType(skill->weaponType))) {
            slot.blocked = true;
            continue;
        }
        const SkillUpgrade* level = playerSkill(*u, skill->groupId);
        if (!level) return;
        const SkillUpgradeData* row = HudSkillUpgrade(skill->groupId, level->GetStep());
        // Kept because ApplyActiveSkillMaskTimer later takes the cooldown from this row. It may be
        // null, and such a slot starts no cooldown.
        upgrades_[size_t(j)] = row;
        if (!row) continue;
        // Sets the time and its text but leaves the mask alone; RunAction starts that at battle
        // start.
        slot.remainingTime = row->initCooltime;
        if (slot.timeLabel) slot.timeLabel->setText(tenths(slot.remainingTime, false));
        slot.autoShown = !skill->manualUse;
    }
}

void ActionSkillSlotWidget::UpdatePaladinActionSkillSlot() {
    readPaladin();
    applyShown();
}

void ActionSkillSlotWidget::readPaladin() {
    User* u = HudUser();
    if (HudInLobby() || !u) return;
    paladin_.blocked = false;
    const SkillData* paladin = skillData(kPaladinSkill);
    if (!paladin) return;
    // In a duel the form is barred altogether, so its cooldown and lock are not read.
    if (inDuel()) {
        paladin_.blocked = true;
        return;
    }
    const SkillUpgradeData* row = HudSkillUpgrade(kPaladinCooldownGroup, playerSkillLevel(*u, kPaladinCooldownGroup));
    // Kept for ApplyPaladinActiveSkillMaskTimer, which does nothing while this is null.
    paladinUpgrade_ = row;
    if (row) {
        paladin_.remainingTime = row->initCooltime;
        if (paladin_.timeLabel) paladin_.timeLabel->setText(tenths(paladin_.remainingTime, false));
        paladin_.autoShown = !paladin->manualUse;
    }
    // The limit itself is enough: with a limit of 30, level 29 is locked and level 30 is open.
    paladin_.locked = u->GetUserLevel() < paladinLimit();
}

void ActionSkillSlotWidget::runMask(SkillButtonSlot& slot, float from, float to, float seconds) {
    if (!slot.maskTimer) return;
    // A mask still running has to stop first, or two actions would set the percentage against each
    // other.
    slot.maskTimer->stopAllActions();
    // With no time to run, the mask jumps to its end state: from 100 to 0 in 0 seconds leaves the
    // button uncovered.
    if (seconds <= 0) {
        slot.maskTimer->setPercentage(to);
        return;
    }
    slot.maskTimer->runAction(eng::ProgressFromTo::create(seconds, from, to));
}

// Starting 8 seconds writes "8.0" at once and lets the mask recede from 100 to 0 over the same 8
// seconds.
void ActionSkillSlotWidget::startCount(SkillButtonSlot& slot, float seconds) {
    slot.remainingTime = seconds;
    if (slot.timeLabel) slot.timeLabel->setText(tenths(seconds, false));
    runMask(slot, 100, 0, seconds);
}

void ActionSkillSlotWidget::RunAction() {
    // A slot with no time left, such as an empty one that never had a cooldown, gets its mask
    // cleared at once.
    for (SkillButtonSlot& slot : slots_) runMask(slot, 100, 0, slot.remainingTime);
    User* u = HudUser();
    // A blocked or locked paladin button is passed over and keeps its mask as it stands; Init
    // leaves it full.
    if (u && !paladin_.blocked && u->GetUserLevel() >= paladinLimit())
        runMask(paladin_, 100, 0, paladin_.remainingTime);
}

void ActionSkillSlotWidget::ApplyActiveSkillMaskTimer(int16_t creatureId, int16_t skillDataId) {
    User* u = HudUser();
    const ActionSkillSlot* deck = u ? u->GetActionSkillSlot() : nullptr;
    // Skills of other creatures must not touch the player's buttons.
    if (creatureId != ownerCreatureId || !deck) return;
    int used = -1;
    for (int e = 0; e < kDeckSlots; ++e)
        if (deck->GetSkill(e) == skillDataId) {
            used = e;
            break;
        }
    // A skill outside the deck, or one whose upgrade row was not read, starts neither its own
    // cooldown nor the shared one.
    if (used < 0 || !upgrades_[size_t(used)]) return;
    startCount(slots_[size_t(used)], upgrades_[size_t(used)]->cooltime);
    const CommonRuleData* r = CurrentCommonRules();
    const float global = r ? r->action_skill_global_cooltime : 0;
    for (int i = 0; i < kDeckSlots; ++i) {
        const SkillData* skill = skillData(deck->GetSkill(i));
        // The used slot now has time left, so the shared cooldown does not overwrite its own. With
        // a shared time of 1 second, a ready manual skill gets 1.0 while one with 3 seconds left
        // keeps its 3.
        if (!skill || !skill->manualUse || slots_[size_t(i)].remainingTime > 0) continue;
        startCount(slots_[size_t(i)], global);
    }
}

void ActionSkillSlotWidget::ShowPaladinActivationTimer(int16_t creatureId, int16_t skillDataId) {
    User* u = HudUser();
    if (creatureId != ownerCreatureId || skillDataId != kPaladinSkill || !u) return;
    const SkillUpgradeData* row = HudSkillUpgrade(kPaladinDurationGroup, playerSkillLevel(*u, kPaladinDurationGroup));
    if (!row) return;
    // The duration goes into the same field as the cooldown, so pressPaladin sends nothing while
    // the form lasts.
    paladin_.remainingTime = row->skillValue1;
    if (paladin_.timeLabel) paladin_.timeLabel->setText(tenths(paladin_.remainingTime, false));
    // The mask fills while the form lasts.
    runMask(paladin_, 0, 100, paladin_.remainingTime);
}

// Replaces whatever is left of the duration by the full cooldown. It relies on an earlier
// UpdatePaladinActionSkillSlot having found the row.
void ActionSkillSlotWidget::ApplyPaladinActiveSkillMaskTimer(int16_t creatureId, int16_t skillDataId) {
    if (creatureId != ownerCreatureId || skillDataId != kPaladinSkill || !HudUser() || !paladinUpgrade_) return;
    startCount(paladin_, paladinUpgrade_->cooltime);
}

// The text is written before dt is taken off, so it shows the time at the start of the frame. With
// 0.08 left and a dt of 0.1 it shows "0.1s", the time drops to -0.02, and the next call empties
// the label. The time can thus end below 0, which is why readiness is tested as 0 or less.
void ActionSkillSlotWidget::countDown(SkillButtonSlot& slot, float dt) {
    if (slot.remainingTime > 0) {
        if (slot.timeLabel) slot.timeLabel->setText(tenths(slot.remainingTime, true));
        slot.remainingTime -= dt;
    } else if (slot.timeLabel) {
        slot.timeLabel->setText("");
    }
}

void ActionSkillSlotWidget::UpdateActiveSkillLeftTime(float dt) {
    for (SkillButtonSlot& slot : slots_) countDown(slot, dt);
}

void ActionSkillSlotWidget::UpdatePaladinActiveSkillLeftTime(float dt) { countDown(paladin_, dt); }

void ActionSkillSlotWidget::ClearAll() {
    for (SkillButtonSlot& slot : slots_) {
        slot.remainingTime = 0;
        if (slot.timeLabel) slot.timeLabel->setText("");
        slot.iconShown = false;
    }
    paladin_.remainingTime = 0;
    if (paladin_.timeLabel) paladin_.timeLabel->setText("");
    // The icon flags change nothing on screen until they are applied.
    applyShown();
}

void ActionSkillSlotWidget::pressDeck(int slot) {
    User* u = HudUser();
    // While auto skill is 1, presses on the deck are ignored.
    if (!u || u->GetAutoSkill() == 1) return;
    Creature* creature = HudControlledCreature();
    const ActionSkillSlot* deck = u->GetActionSkillSlot();
    if (!creature || !creature->IsAlive() || !deck) return;
    const int16_t id = deck->GetSkill(slot);
    const SkillData* skill = skillData(id);
    // Skills that are used automatically and skills still cooling down send nothing.
    if (!skill || id == 0 || !skill->manualUse || slots_[size_t(slot)].remainingTime > 0) return;
    // The slot's time is left alone here, so a request that goes unanswered starts no cooldown.
    sendSkill(skill->skillType, int16_t(slot));
}

void ActionSkillSlotWidget::pressPaladin() {
    User* u = HudUser();
    Creature* creature = HudControlledCreature();
    if (!u || !creature || !creature->IsAlive()) return;
    TextManager* texts = TextManager::GetInstance();
    // The duel is checked before the level, so a low-level player in a duel gets the duel message.
    if (inDuel()) {
        ShowToast(texts->GetTextData("TEXT_PALADIN_NOT_AVAILABLE_PVP"), 0, 0.85f);
        return;
    }
    const int32_t limit = paladinLimit();
    // The same limit that sets the lock in readPaladin; here it also goes into the message.
    if (u->GetUserLevel() < limit) {
        ShowToast(TextFormat::Format(texts->GetTextData("TEXT_CONTENT_AVALIABLE_OVER_HERO_LEVEL"), limit), 0, 0.85f);
        return;
    }
    const SkillData* paladin = skillData(kPaladinSkill);
    // Waits out both the running form and its cooldown, without a message. The form has no deck
    // slot, so 0 is sent as the slot.
    if (paladin && paladin_.remainingTime <= 0) sendSkill(paladin->skillType, 0);
}
