// The short-lived visuals around a creature figure: hit numbers, the
// critical, miss, stun and death marks, the knock-back hop, coin and item
// showers, the level-up and appearance effects, potion effects and the
// emoticons players send. Numbers, marks, coins and items stand on the map
// and remove themselves; the skeleton effects live inside the figure.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Classes/App/CSoundManager.h"
#include "Classes/App/ClientEventPost.h"
#include "Classes/App/FigureServices.h"
#include "Classes/App/SoundManager.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/TextManager.h"
#include "Classes/Battle/FigureField.h"
#include "Classes/Battle/PTCreature.h"
#include "Classes/Battle/PTCreatureLayers.h"
#include "Classes/Data/GameData.h"
#include "Classes/Data/GameDataLists.h"
#include "Classes/Hud/ProgressBarWidget.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CreatureType.h"
#include "Server/CommonData/FieldTables.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/SkillTables.h"
#include "framework/Base/Log.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {
// Cell size of one character in the number font images; a wrong value would cut the digits in the
// wrong places.
constexpr int kEffectGlyphWidth = 54, kEffectGlyphHeight = 72;
constexpr int kEffectCoinsMany = 30, kEffectCoinsFew = 10;
// An item shower draws at most this many icons, whatever count the server
// names.
constexpr int kEffectMostItems = 30;
// Equal to the length of the three knock-back hops, 0.15 + 0.09 + 0.06 seconds, so change them
// together.
constexpr float kEffectKnockbackLock = 0.3f;
constexpr float kEffectBarShownSeconds = 5;

// Fades and moves at the same time and lasts as long as the longer of the two, so a RemoveSelf
// placed after it waits for both.
eng::Action* effectRise(float fade, float seconds, float dy) {
    return eng::Spawn::make(eng::FadeOut::create(fade), eng::MoveBy::create(seconds, eng::Vec2(0, dy)));
}

// rand() % range, 0 for a range of 0 or less.
int effectRandBelow(int range) { return range > 0 ? std::rand() % range : 0; }

// An emoticon box stopped and transparent, its picture gone when asked.
void quietEmoticonBox(eng::Node* box, bool dropPicture) {
    if (!box) return;
    // Running actions are stopped before the opacity is set, or a fade left from the previous
    // emoticon would go on changing it.
    box->stopAllActions();
    if (dropPicture) box->removeAllChildren(true);
    box->setOpacity(0);
}

// A hit monster's bar: shown at once, held, then faded out, on the gauge's
// background with its fill following. One action of no parts, as a busy
// field runs one a monster; its steps are those of a sequence of a fade in
// of no time, a delay and a fade out, frame for frame.
class BarFade : public eng::Action {
public:
    // Takes the fill as a second node because the target is the gauge's background. The returned
    // action is autoreleased, so it has to be handed to a node straight away.
    static BarFade* create(eng::Node* fill, float hold, float fade) {
        auto* a = new BarFade;
        a->fill_ = fill;
        a->hold_ = hold;
        a->fade_ = fade;
        a->autorelease();
        return a;
    }
    // Resets the phase and the clock for a new run. The opacity is not touched until the first
    // advance.
    void start(eng::Node* target) override {
        Action::start(target);
        phase_ = Phase::Show;
        elapsed_ = 0;
    }
    // Returns -1 while running and, once finished, the part of dt it did not need. The phases
    // follow each other within one call, so a long frame can pass through all three.
    float advance(float dt) override {
        if (done_ || !target_) return 0;
        float left = dt;
        if (phase_ == Phase::Show) {
            set(255);
            phase_ = Phase::Hold;
            elapsed_ = 0;
        }
        if (phase_ == Phase::Hold) {
            elapsed_ += left;
            // The same slack as any interval's, so the hold ends on the same frame.
            if (elapsed_ + 1e-6f * (1.0f + hold_) < hold_) return -1;
            // The time past the hold goes into the fade and must be taken before elapsed_ is
            // reset. With a hold of 5, reaching 5.02 starts a one-second fade at 0.02, an opacity
            // of about 249.
            left = std::max(0.0f, elapsed_ - hold_);
            phase_ = Phase::Fade;
            elapsed_ = 0;
            // The fade starts from whatever opacity the background has now, so a change made
            // during the hold causes no jump.
            from_ = target_->opacity();
        }
        elapsed_ += left;
        const float shown = float(from_);
        // The test for a fade of 0 or less also protects the division by fade_ below.
        if (fade_ <= 0 || elapsed_ + 1e-6f * (1.0f + fade_) >= fade_) {
            set(uint8_t(shown + (0.0f - shown) * 1.0f));
            done_ = true;
            // A one-second fade that reaches 1.03 hands 0.03 seconds back.
            return fade_ <= 0 ? elapsed_ : std::max(0.0f, elapsed_ - fade_);
        }
        set(uint8_t(shown + (0.0f - shown) * std::min(1.0f, elapsed_ / fade_)));
        return -1;
    }
    // The copy shares the fill but starts from the beginning, whatever progress this one has made.
    eng::Action* clone() const override { return create(fill_.get(), hold_, fade_); }
    float duration() const override { return hold_ + fade_; }

private:
    enum class Phase : uint8_t { Show, Hold, Fade };
    void set(uint8_t opacity) {
        // Writes only when the value differs, which saves needless node updates when many bars
        // run. The fill is set on its own and checked on its own, as its opacity may differ from
        // the background's.
        if (target_->opacity() != opacity) target_->setOpacity(opacity);
        if (fill_ && fill_->opacity() != opacity) fill_->setOpacity(opacity);
    }
    // A counted reference, so the fill stays valid for as long as the action exists.
    eng::RefPtr<eng::Node> fill_;
    float hold_ = 0, fade_ = 0, elapsed_ = 0;
    uint8_t from_ = 255;
    Phase phase_ = Phase::Show;
};

// The game types in which a hit brings up an enemy's bar; in others damageEffect leaves the bar
// alone.
bool enemyBarGame(GameType g) {
    return g == GameType::Raid || g == GameType::Region || g == GameType::Tower || g == GameType::GuildOccupation ||
           g == GameType::RankerCut || g == GameType::Dungeon;
}
}  // namespace

// The node's parent, so what is added there stays in place when the figure moves, flips or scales.
// Null until the figure has been put on a map.
eng::Node* PTCreature::effectLayer() const { return node ? node->parent() : nullptr; }

// Null when the figure is on no map, no sprite cache is running or the frame is unknown, so
// callers test the result. The sprite is handed over with no action, and the caller has to run one
// that removes it.
eng::Sprite* PTCreature::effectSprite(const std::string& frame, float x, float y, int z) {
    eng::Node* layer = effectLayer();
    SpriteCache* sprites = SpriteCache::Running();
    eng::Sprite* s = layer && sprites ? sprites->GetSprite(frame) : nullptr;
    if (!s) return nullptr;
    s->setPosition(eng::Vec2(x, y));
    layer->addChild(s, z);
    return s;
}

// Builds the named skeleton effect on first use and keeps it in held; later calls return the same
// one to be replayed. The height y counts only on that first call.
skel::SkeletonNode* PTCreature::figureEffect(eng::RefPtr<skel::SkeletonNode>& held, const char* name, float y) {
    if (!node) return nullptr;
    if (!held) {
        const std::string base = name;
        skel::SkeletonNode* s = CreateFigureSkeleton(base + ".skel", base + ".atlas.txt", 0.5f, true);
        if (!s) return nullptr;
        s->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        s->setPosition(eng::Vec2(0, y));
        node->addChild(s, figure_z::kEffect);
        held = s;
    }
    return held.get();
}

// An alias with no sound file is passed over silently.
void PTCreature::playEffectSound(const std::string& alias) {
    const std::string file = SoundManager::GetInstance()->GetSoundData(alias);
    if (!file.empty()) CSoundManager::GetInstance()->playEffect(file, false, 1.0f);
}

// Shows one change of health: a positive value rises as a green-light "+" number over the body, a
// negative one pops up above the head, and 0 shows nothing. A kind of 2 on a loss adds the
// critical mark.
void PTCreature::damageEffect(int64_t value, int8_t kind) {
    World* world = World::GetInstance();
    if (!creature_ || value == 0 || world->IsInLobby()) return;
    eng::Node* layer = effectLayer();
    if (!layer) return;
    const Area& area = GetArea();
    const float x = area.x, y = area.y, h = float(area.height);
    char text[32];
    if (value > 0) {
        std::snprintf(text, sizeof text, "+%lld", static_cast<long long>(value));
        // The glyphs follow character codes from '+' on, so '+' is cell 0, '-' cell 2 and '0' cell
        // 5. Both signs and all digits are therefore in the same image.
        eng::Label* heal = eng::Label::charMap("font_number1.png", kEffectGlyphWidth, kEffectGlyphHeight, '+');
        if (!heal) return;
        heal->setText(text);
        heal->setPosition(eng::Vec2(x, y + 0.5f * h));
        heal->setScale(0.6f);
        layer->addChild(heal, figure_z::kLabel);
        heal->runAction(eng::Sequence::make(effectRise(0.9f, 0.9f, 100), eng::RemoveSelf::create()));
        return;
    }
    const bool enemy = creature_->GetPartyType() == PARTY_TYPE_ENEMY;
    std::string font = "font_number3.png";
    // b is the number's resting scale. With y 200 and a height of 100, a loss stands at 305 over a
    // non-enemy and, with the values set below, at 350 over an enemy.
    float numberY = y + 1.05f * h, b = 0.9f;
    if (enemy) {
        if (enemyBarGame(world->GetGameType()) && hpBar_ && hpBar_->background()) {
            eng::Node* background = hpBar_->background();
            // Each hit replaces the running fade and begins the hold anew: a monster hit again
            // after 4 seconds keeps its bar until second 9 and loses it by second 10.
            background->stopAllActions();
            background->runAction(BarFade::create(hpBar_->bar(), kEffectBarShownSeconds, 1));
        }
        font = kind == 2 ? "font_number2.png" : "font_number1.png";
        numberY = y + 1.5f * h;
        b = 1;
    }
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    eng::Label* number = eng::Label::charMap(font, kEffectGlyphWidth, kEffectGlyphHeight, '+');
    if (!number) return;
    number->setText(text);
    number->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The first draw gives a shift of 0 to 29 and the third decides by its parity whether it goes
    // up or down, so numbers of quick hits don't cover each other.
    const int r1 = std::rand();
    std::rand();
    const int r3 = std::rand();
    const float shift = float(r1 % 30);
    number->setPosition(eng::Vec2(x, r3 % 2 ? numberY + shift : numberY - shift));
    number->setScale(0.7f * b);
    layer->addChild(number, figure_z::kLabel);
    // The number swells past its resting size, settles, holds and rises while fading, 0.605
    // seconds in all; RemoveSelf then takes it off the map.
    number->runAction(eng::Sequence::make(eng::ScaleTo::create(0.02f, 1.18f * b), eng::ScaleTo::create(0.035f, b),
                                          eng::Delay::create(0.25f), effectRise(0.3f, 0.3f, 100),
                                          eng::RemoveSelf::create()));
    // Placed from the unshifted height, so the mark's distance from the figure does not vary with
    // the random shift.
    if (kind == 2) criticalEffect(eng::Vec2(x, numberY + 80));
}

void PTCreature::criticalEffect(const eng::Vec2& position) {
    GetArea();
    if (eng::Sprite* mark = effectSprite("effect_critical.png", position.x, position.y, figure_z::kBar)) {
        mark->setScale(1);
        mark->runAction(eng::Sequence::make(eng::ScaleTo::create(0.02f, 1.5f), eng::ScaleTo::create(0.035f, 1.25f),
                                            eng::Delay::create(0.25f), effectRise(0.3f, 0.3f, 100),
                                            eng::RemoveSelf::create()));
    }
    // The hit animation belongs to enemies in a raid whose monster row names one. It is played
    // even if the mark itself could not be created.
    if (creature_ && creature_->GetPartyType() == PARTY_TYPE_ENEMY &&
        World::GetInstance()->GetGameType() == GameType::Raid && monsterData_ && !monsterData_->animHit.empty() &&
        skeleton_)
        skeleton_->play(0, monsterData_->animHit, false);
}

void PTCreature::missEffect() {
    const Area& a = GetArea();
    if (eng::Sprite* s = effectSprite("effect_miss.png", a.x, a.y + 0.85f * float(a.height), figure_z::kBar))
        s->runAction(eng::Sequence::make(effectRise(0.7f, 0.7f, 50), eng::RemoveSelf::create()));
}

void PTCreature::stunEffect() {
    const Area& a = GetArea();
    if (eng::Sprite* s = effectSprite("effect_stun.png", a.x, a.y + 0.6f * float(a.height), figure_z::kBar)) {
        s->setScale(1.3f);
        // The rise ends after 0.7 seconds and the fade after 1, so the mark hangs still for its
        // last 0.3 seconds.
        s->runAction(eng::Sequence::make(effectRise(1, 0.7f, 50), eng::RemoveSelf::create()));
    }
}

void PTCreature::showDeadEffect() {
    const Area& a = GetArea();
    if (eng::Sprite* s = effectSprite("effect_death.PNG", a.x, a.y + 0.7f * float(a.height), figure_z::kBar))
        s->runAction(eng::Sequence::make(effectRise(1, 1, 90), eng::RemoveSelf::create()));
    // Posted for creatures of this grade whether or not the death sprite could be shown.
    if (creature_ && creature_->GetProperty().grade() == CREATURE_GRADE_AWFUL)
        PostClientEvent(ClientEvent::CreatureDeadEffectEvent);
}

// Pushes the figure backwards: the sign is the reverse of a dash's, so a figure facing smaller x
// is moved towards larger x.
void PTCreature::knockbackEffect(int16_t skillId) {
    CommonData* tables = GameData::GetInstance()->GetCommonData();
    const SkillData* skill = tables ? GetSkillData(*tables, skillId) : nullptr;
    if (!skill || !creature_ || !node) return;
    // A skill with no chance to knock back should not arrive here, so it is logged as a data error
    // and moves nothing.
    if (skill->knockbackProb == 0) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid knockback prob, creatureType:%d, skillId:%d", LOG_SRC,
                   int(creatureType()), int(skillId));
        return;
    }
    GetArea();
    float d = skill->knockbackDistance;
    if (creature_->GetDir() == CREATURE_DIR_MIRRORED) d = -d;
    area_.x += d;
    // A push that would reach or cross an edge is dropped, not shortened as a dash is: the
    // creature keeps its position and no lock is added.
    if (area_.x <= 0 || area_.x >= mapWidth()) return;
    const CreaturePlayInfo info = creature_->GetPlayInfo();
    creature_->SetPosition(info.x() + d, info.y());
    actionLock_ += kEffectKnockbackLock;
    // With another action already on the node, such as a dash, the hops are left out, because two
    // relative moves at once would add up.
    if (node->runningActionCount() > 0) {
        updatePosition(true);
        return;
    }
    // Three shrinking hops that cover 0.5, 0.3 and 0.2 of the distance. For d = 60 they are 30, 18
    // and 12, which together match the move already given to the creature.
    node->runAction(eng::Sequence::make(eng::JumpBy::create(0.15f, eng::Vec2(0.5f * d, 0), 25, 1),
                                        eng::JumpBy::create(0.09f, eng::Vec2(0.3f * d, 0), 15, 1),
                                        eng::JumpBy::create(0.06f, eng::Vec2(0.2f * d, 0), 10, 1)));
    updatePosition(false);
}

// Throws a burst of 10 or 30 coins that bounce away and fade. Nothing is drawn when the figure is
// on no map.
void PTCreature::goldDropEffect(bool many) {
    if (!effectLayer()) return;
    const Area& a = GetArea();
    const float h = float(a.height);
    // The start height, from 0.2 to just under 0.4 of the figure's height: for 100 it is 20 plus 0
    // to 19. All coins of a burst share it.
    const float d = 0.2f * h + float(effectRandBelow(int(0.2f * h)));
    const int coins = many ? kEffectCoinsMany : kEffectCoinsFew;
    for (int i = 0; i < coins; ++i) {
        eng::Sprite* coin = effectSprite("item_gold.PNG", a.x, a.y + d, figure_z::kLabel);
        // The coins use one frame, so if one can't be made the rest would fail as well.
        if (!coin) return;
        float dx = float(std::rand() % 100 + 100);
        if (i > 4) dx = -dx;
        const float j = float(std::rand() % 50 + 50);
        // The first jump falls by d to the ground and the others stay level with shrinking height.
        // The jumps take 1.35 seconds and the fade 1.25, so a coin is already invisible when
        // removed. A dx of 100 carries it 285 in all.
        coin->runAction(eng::Sequence::make(
            eng::Spawn::make(eng::FadeOut::create(1.25f),
                             eng::Sequence::make(eng::JumpBy::create(0.5f, eng::Vec2(dx, -d), 2 * j, 1),
                                                 eng::JumpBy::create(0.35f, eng::Vec2(dx, 0), j, 1),
                                                 eng::JumpBy::create(0.25f, eng::Vec2(0.5f * dx, 0), 0.75f * j, 1),
                                                 eng::JumpBy::create(0.15f, eng::Vec2(0.25f * dx, 0), 0.5f * j, 1),
                                                 eng::JumpBy::create(0.1f, eng::Vec2(0.1f * dx, 0), 0.25f * j, 1))),
            eng::RemoveSelf::create()));
    }
}

// Scatters the icon of one item kind around the figure. A count below 1 draws nothing, and an
// unknown id is logged once and not per icon.
void PTCreature::groceryDropEffect(int16_t groceryId, int count) {
    if (count < 1 || !effectLayer()) return;
    const Area& a = GetArea();
    const float h = float(a.height);
    const float d = 0.5f * h + float(effectRandBelow(int(0.2f * h)));
    const GroceryData* row = GameData::GetInstance()->GetGroceryData(groceryId);
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid grocery data id: %d", LOG_SRC, int(groceryId));
        return;
    }
    // A count of 3 draws 3 icons, a count of 45 draws 30.
    const int items = count < kEffectMostItems ? count : kEffectMostItems;
    for (int i = 0; i < items; ++i) {
        eng::Sprite* item = effectSprite(row->iconImg, a.x, a.y + d, figure_z::kLabel);
        if (!item) return;
        item->setScale(0.5f);
        float dx = float(std::rand() % 60 + 40);
        const float j = float(std::rand() % 30 + 60);
        // A coin toss picks the side, so even a small drop can fall on either.
        if (std::rand() % 2 == 0) dx = -dx;
        // The icon falls, makes one small bounce, lies for 0.8 seconds so it can be recognised,
        // then fades. It is gone after 2.5 seconds; a dx of 50 lands it 60 away.
        item->runAction(eng::Sequence::make(eng::JumpBy::create(0.5f, eng::Vec2(dx, -d), j, 1),
                                            eng::JumpBy::create(0.2f, eng::Vec2(0.2f * dx, 0), 0.2f * j, 1),
                                            eng::Delay::create(0.8f), eng::FadeOut::create(1),
                                            eng::RemoveSelf::create()));
    }
}

// Pairs two visuals: the skeleton effect is a child of the figure and goes with it, while the
// lettering stays where it appeared on the map. Either one can be missing without stopping the
// other.
void PTCreature::showLevelUpEffect() {
    if (skel::SkeletonNode* s = figureEffect(levelUpEffect_, "effect_lvup", 0)) s->play(0, "effect_lvup", false);
    const Area& a = GetArea();
    if (eng::Sprite* s = effectSprite("effect_levelup.png", a.x, a.y + 0.8f * float(a.height), figure_z::kLabel))
        s->runAction(eng::Sequence::make(effectRise(1, 1, 80), eng::RemoveSelf::create()));
}

// Brings a figure into view. Knights get their rows, title and a summon animation of their own
// skeleton; other creatures fade in behind a separate summon effect.
void PTCreature::spawnEffect() {
    if (!creature_) return;
    const Area& a = GetArea();
    if (isKnight()) {
        shown_.level = true;
        showRows();
        applyPremiumUserTitle();
        if (World::GetInstance()->GetGameType() == GameType::Tower && hpBar_) hpBar_->SetVisible(true);
        // Limited to the player's own figure, so other arrivals make no summon sound.
        if (own()) playEffectSound("SOUND_EFFECT_SUMMON");
        if (skeleton_) {
            const WeaponType weapon = creature_->GetWeaponType();
            // Bow and gun have their own summon animations; every other weapon, or none, uses the
            // common one.
            skeleton_->play(0,
                            weapon == WEAPON_TYPE_BOW   ? "summon_bow"
                            : weapon == WEAPON_TYPE_GUN ? "summon_gun"
                                                        : "summon",
                            false);
        }
        return;
    }
    // Checked before the skeleton is made transparent, so a figure without a summon effect simply
    // stays visible.
    if (!summonEffect_) return;
    if (skeleton_) skeleton_->setOpacity(0);
    summonEffect_->setPosition(eng::Vec2(a.x, a.y));
    summonEffect_->play(0, "summon", false);
    // The effect plays alone for 0.7 seconds, then the creature fades in and is fully shown after
    // 1.5.
    if (skeleton_) skeleton_->runAction(eng::Sequence::make(eng::Delay::create(0.7f), eng::FadeIn::create(0.8f)));
}

// Handles an effect in two roles. As the target, the figure shows the listed types and returns; a
// type not listed falls through to the owner's part, where dataId is read as a potion id.
void PTCreature::applyEffect(int16_t ownerId, int16_t targetId, int32_t type, int16_t dataId, bool added) {
    if (!creature_) return;
    if (creature_->IsEqual(targetId)) {
        switch (type) {
            case 1: return;
            case 2: missEffect(); return;
            case 7: knockbackEffect(dataId); return;
            case 9:
                if (world_) world_->AddSkill(0, dataId, SKILL_STATE_ADDED, this);
                return;
            case 10: stunEffect(); return;
            case 8:
                if (world_) world_->AddSkill(0, dataId, SKILL_STATE_ADDED, this);
                // Revives a creature only from the DOWN state; the skill is added to the world in
                // either case.
                if (creature_->GetState() == CREATURE_STATE_DOWN) revive();
                return;
            default: break;
        }
    }
    if (!creature_->IsEqual(ownerId)) return;
    const PotionData* potion = GameData::GetInstance()->GetPotionData(dataId);
    if (!potion) return;
    for (const PotionEffectData& effect : potion->effects) {
        // A type of 0 ends the potion's list, so entries after it are not read.
        if (effect.type == 0) break;
        if (effect.type == EFFECT_INSTANT_HEAL) {
            if (skel::SkeletonNode* s = figureEffect(potionEffect_, "effect_hppotion", -0.15f * float(GetArea().height)))
                s->play(0, "effect_hppotion", false);
        } else if (effect.type == EFFECT_ATTACK_SPEED_UP) {
            // Worked out from the creature's attack speed each time, so repeated notices don't
            // pile up, and one with added false drops the bonus. A speed of 1.25 gives 1 / 1.25 =
            // 0.8, and an effect value of 0.2 lowers that to 0.64. A speed of 0 falls back to 1.
            const float speed = creature_->GetProperty().battleParameter().attackSpeed();
            attackTimeScale_ = speed > 0 ? 1 / speed : 1;
            if (added) attackTimeScale_ *= 1 - effect.value;
        }
    }
    // From here on it is about the enrage message, shown at most once for an enemy with monster
    // data.
    if (creature_->GetPartyType() != PARTY_TYPE_ENEMY || enrageShown_ || !monsterData_) return;
    const GameType game = World::GetInstance()->GetGameType();
    const int32_t grade = monsterData_->creatureGrade;
    // What counts as a boss depends on the game: region and guild occupation take two named
    // grades, a dungeon takes the whole range from STRONG to BOSS.
    const bool boss = ((game == GameType::Region || game == GameType::GuildOccupation) &&
                       (grade == CREATURE_GRADE_AWFUL || grade == CREATURE_GRADE_BOSS)) ||
                      (game == GameType::Dungeon && grade >= CREATURE_GRADE_STRONG && grade <= CREATURE_GRADE_BOSS);
    if (!boss) return;
    enrageShown_ = true;
    ShowToast(TextManager::GetInstance()->GetTextData("SYSTEM_MSG_BOSS_ENRAGE"), 1, 2);
}

// Shows a picture emoticon over the figure. An unknown id is logged and leaves whatever is on show
// untouched.
void PTCreature::showEmoticon(int16_t dataId) {
    const EmoticonData* row = GameData::GetInstance()->GetEmoticonData(dataId);
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid emoticon id, dataId:%d", LOG_SRC, int(dataId));
        return;
    }
    // Both boxes are cleared first so that the picture and the talk never overlap. The talk box
    // keeps its children because its label is reused; the picture box drops its old picture, or
    // pictures would pile up.
    quietEmoticonBox(emoticonTalkBox_, false);
    quietEmoticonBox(emoticonBox_, true);
    if (!emoticonBox_) return;
    SpriteCache* sprites = SpriteCache::Running();
    if (eng::Sprite* picture = sprites ? sprites->GetSprite(row->picture) : nullptr) {
        const eng::Size& s = emoticonBox_->contentSize();
        picture->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // Placed relative to the box's size and a little above its middle, at 0.6 of the height.
        picture->setPosition(eng::Vec2(0.5f * s.width, 0.6f * s.height));
        picture->setScale(0.9f);
        emoticonBox_->addChild(picture, figure_z::kLabel);
    }
    // Two seconds in all. The box runs this even when the picture could not be found.
    emoticonBox_->runAction(
        eng::Sequence::make(eng::FadeIn::create(0.1f), eng::Delay::create(1.5f), eng::FadeOut::create(0.4f)));
}

// The text counterpart of showEmoticon, with the same rules for an unknown id and for clearing
// both boxes.
void PTCreature::showEmoticonTalk(int16_t dataId) {
    const EmoticonTalkData* row = GameData::GetInstance()->GetEmoticonTalkData(dataId);
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid emoticon talk id, dataId:%d", LOG_SRC, int(dataId));
        return;
    }
    quietEmoticonBox(emoticonBox_, true);
    quietEmoticonBox(emoticonTalkBox_, false);
    if (!emoticonTalkBox_) return;
    // The label stays in its box between uses, and only its text changes.
    if (emoticonTalkLabel_) emoticonTalkLabel_->setText(TextManager::GetInstance()->GetTextData(row->textAlias));
    // Shorter than the picture's: 0.1 + 0.7 + 0.3 = 1.1 seconds.
    emoticonTalkBox_->runAction(
        eng::Sequence::make(eng::FadeIn::create(0.1f), eng::Delay::create(0.7f), eng::FadeOut::create(0.3f)));
}
