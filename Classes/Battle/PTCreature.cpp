/*
 * Draws one creature with its skeleton, hit point bar, labels, guild marks, pet and buffs, and
 * plays its states from entering the map to leaving it. Init builds the lasting nodes once for a
 * side; AddToWorld then fills them from a creature and Reset empties them, so one figure serves
 * many creatures in turn. Update runs cooldowns, attacks and movement, while updateState starts
 * the animation or death that a new state calls for. The creature is not owned here: the figure
 * writes its drawn position into it and marks it expired in died. Waits, fades and the lobby
 * wander run as actions on the figure's own node, which lets Reset stop them together.
 */
#include "Classes/Battle/PTCreature.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/FigureServices.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/TextManager.h"
#include "Classes/Battle/BuffIndicator.h"
#include "Classes/Battle/FigureField.h"
#include "Classes/Battle/PTCreatureDialog.h"
#include "Classes/Battle/PTCreatureLayers.h"
#include "Classes/Battle/PTPet.h"
#include "Classes/Battle/UiCreature.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Data/GameData.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Hud/ProgressBarWidget.h"
#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/Messages/ArenaMessages.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CreatureType.h"
#include "Server/CommonData/FieldTables.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "framework/Base/Clock.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Node.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {
// The node's content size, which GetArea also uses as a knight's area whatever its skeleton
// measures.
constexpr float kFigureWidth = 100, kFigureHeight = 180;
constexpr float kFigureHeroScale = 0.5f;
// Limits for the height taken from a skeleton's bounding box; labels and bars are placed by
// multiples of it, so very flat or very tall skeletons would throw them off.
constexpr float kFigureMinBoxHeight = 180, kFigureMaxBoxHeight = 240;
// Together 4 seconds, which must stay below the timeout that follows, or Update would end the
// figure in the middle of its fade.
constexpr float kFigureDeathDelay = 2.5f, kFigureDeathFade = 1.5f;
// A death whose fade never ended is ended this long after it began.
constexpr int64_t kFigureDeathTimeoutMs = 4999;
// The wait before a departure completes when the skeleton has no exit animation to take the length
// from.
constexpr float kFigureMissingExitDelay = 1;
constexpr float kFigureToastSeconds = 0.85f;
constexpr int kFigureWanderTag = 0x57A;  // the lobby wander's sequence on the node
constexpr int8_t kFigurePhoenixItemType = 3;
constexpr int16_t kFigurePhoenixFeatherId = 4100;
constexpr int kFigureRankerCutAdsMessage = 452;
constexpr double kFigurePi = 3.141592653589793;
constexpr const char* kFigureClearFrame = "transparent_10x10.png";

void figureToast(const char* alias) {
    ShowToast(TextManager::GetInstance()->GetTextData(alias), 0, kFigureToastSeconds);
}

void placeNode(eng::Node* n, float x, float y) {
    if (n) n->setPosition(eng::Vec2(x, y));
}


}  // namespace

PTCreature::PTCreature() { initMember(); }

// Reset goes first because it still works on the bar, the dialog and the node that are released
// after it.
PTCreature::~PTCreature() {
    Reset();
    delete hpBar_;
    delete dialog_;
    if (buffIndicator_) buffIndicator_->ClearEffectIconList();
    delete buffIndicator_;
    summonEffect_.reset();
    if (node_ && node_->parent()) node_->removeFromParent(true);
    node_.reset();
    // node is a plain copy of the pointer node_ holds, so it is cleared along with it.
    node = nullptr;
}

// The plain values that belong to one creature, set at construction and again by Reset. A new
// field of that kind belongs here, or the next creature served by this figure would start with the
// last one's value. No nodes are touched, as none exist yet at construction.
void PTCreature::initMember() {
    // Matches neither direction (0 or 1), so the first AdjustDirection sets the skeleton's facing
    // in any case.
    lastDir_ = -1;
    isDead_ = isFinished_ = queueAnimations_ = leaving_ = false;
    creature_ = nullptr;
    monsterData_ = nullptr;
    actionLock_ = attackTimeScale_ = 0;
    deathTimeMs_ = 0;
    boxSize_ = eng::Size();
    area_ = Area();
    lastPlayInfo_ = CreaturePlayInfo();
    // Makes the next Update fill the bar even if the new creature's hit points happen to equal the
    // remembered ones.
    barShown_ = false;
    skillSlots_ = {};
    baseSkillIds_ = {};
    autoAttackIndex_ = autoAttackCount_ = 0;
    paladinOffPending_ = enrageShown_ = false;
}

// Called once per figure; the side fixes which nodes exist. If the node cannot be made the result
// is still true, and AddToWorld then refuses the figure.
bool PTCreature::Init(PartyType side) {
    side_ = side;
    node_ = eng::create<eng::Node>();
    if (!node_) return true;
    node = node_.get();
    node->setContentSize(eng::Size(kFigureWidth, kFigureHeight));
    hpBar_ = new ProgressBarWidget;
    hpBar_->Init(node, "ingame_sdhpbar.png", "",
                 side == PARTY_TYPE_CHARACTER ? "ingame_sdhp.png" : "ingame_enemyhp.png", eng::Vec2(0, 0), figure_z::kBar,
                 0, eng::Color3B::WHITE, eng::Color4B(eng::Color3B::BLACK));
    // A touch target: a clear button that acts as the touch begins.
    auto target = [this](const eng::Vec2& at, const Extent& size, void (PTCreature::*handler)()) {
        return ButtonRow(kFigureClearFrame, at, figure_z::kLabel, [this, handler](eng::ui::Button*) { (this->*handler)(); })
            .Pressed(kFigureClearFrame).Disabled(kFigureClearFrame).Size(size).Anchor(0.5f, 0.5f).OnBegan();
    };
    std::vector<NodeRow> rows;
    // Only an enemy figure has a dialog, and only a character figure has the level label and the
    // two touch targets. Those pointers are null on the other kind, so shared code tests them or
    // goes through placeNode, which skips null.
    if (side != PARTY_TYPE_CHARACTER) {
        dialog_ = new PTCreatureDialog;
        dialog_->Init(node, eng::Vec2(0.15f * float(area_.width), float(area_.height)), CREATURE_NONE);
    } else {
        rows = {
            LabelRow("", 24, {0, 0}, figure_z::kLabel).CharacterNameFont().Color(eng::Color3B::WHITE)
                .Outline().Keep(levelLabel_).Text([this] { return levelText_; }).Shown([this] { return shown_.level; }),
            target({0, 0.32f}, Points(50, 60), &PTCreature::onDetailTouched).Keep(detailButton_),
            target({0, 0}, Points(180, 180), &PTCreature::onReviveTouched).Keep(reviveButton_)
                .Shown([this] { return shown_.revive; }),
        };
    }
    AddRow(rows, SpriteRow("top_guild_mark_1.PNG", {0, 0}, figure_z::kLabel).Anchor(0.5f, 0).Hidden().Keep(guildMark_)
                     .Shown([this] { return shown_.guildMark; }));
    AddRow(rows, SpriteRow("guild_member_icon_1.PNG", {0, 0}, figure_z::kLabel).Anchor(0.5f, 0).Hidden()
                     .Keep(guildMemberIcon_).Shown([this] { return shown_.guildIcon; }));
    AddRow(rows, LabelRow("", 23, {0, 0}, figure_z::kLabel).GlobalFont().Color(eng::Color3B::YELLOW).Outline().Hidden()
                     .Keep(guildLabel_).Text([this] { return guildText_; }).Shown([this] { return shown_.guildLabel; }));
    AddRow(rows, SpriteRow("emoticon_icon_box.png", {0, 0}, figure_z::kEmoticon).Opacity(0).Cascade().Keep(emoticonBox_));
    // The row's index is kept so that the talk label can be hung under this box and fade with it.
    const int talkBox = AddRow(
        rows, SpriteRow("emoticon_talk_box.PNG", {0, 0}, figure_z::kEmoticon).Opacity(0).Cascade().Keep(emoticonTalkBox_));
    AddRow(rows, LabelRow("", 21, {0.5f, 0.57f}, figure_z::kLabel).Under(talkBox).Color(eng::Color3B::BLACK)
                     .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER).Anchor(0.5f, 0.5f)
                     .Keep(emoticonTalkLabel_));
    // The bound rows read their text and visibility through the lambdas above. Changing
    // levelText_, guildText_ or a flag of shown_ has no effect on screen until showRows applies
    // them.
    rows_ = BuildNodes(node, rows).Bound();
    if (reviveButton_) {
        const eng::Size& s = reviveButton_->contentSize();
        SpriteCache* sprites = SpriteCache::Running();
        for (const auto& [type, fy] :
             {std::pair{SPRITE_TYPE_FEATHER_ARROW, 0.35f}, std::pair{SPRITE_TYPE_FEATHER_EFFECT, 0.8f}})
            if (sprites)
                sprites->PlayAnimation(reviveButton_, 1, figure_z::kBar, type, eng::Vec2(0.5f * s.width, fy * s.height),
                                       eng::Vec2(0.5f, 0.5f), false, 604800, 1, false, 1, 255);
    }
    buffIndicator_ = new BuffIndicator;
    buffIndicator_->Init(node, side);
    return true;
}

// --- attaching ---

std::string PTCreature::levelCaption(int level, const std::string& name) {
    // Only the prefix passes through the fixed buffer, so a long name is not cut. Level 12 and the
    // name Rook give "Lv12 Rook".
    char text[96];
    std::snprintf(text, sizeof text, "Lv%d ", level);
    return text + name;
}

GameType PTCreature::gameType() { return World::GetInstance()->GetGameType(); }

int32_t PTCreature::creatureType() const { return creature_ ? creature_->GetProperty().creatureType() : 0; }
bool PTCreature::isType(int32_t type) const { return creatureType() == type; }
bool PTCreature::isKnight() const { return isType(CREATURE_KNIGHT); }
bool PTCreature::own() const { return creature_ && creature_->IsPlayer(); }

// Zero while the figure is not on a map; randomly placed or moving figures need the width of the
// parent, not of the node.
float PTCreature::mapWidth() const { return node && node->parent() ? node->parent()->contentSize().width : 0; }

// Expects a figure fresh from Init or Reset. The order of steps matters: the skeleton gives the
// box, the box gives the area, and bars, labels and guild marks are placed by the area's height.
// Once the creature is set, each failure goes through Reset, so the caller can return the figure
// to the pool at once.
bool PTCreature::AddToWorld(FigureField* world, eng::Node* map, Creature* creature, bool wander) {
    if (!node || !map || !creature) return false;
    world_ = world;
    creature_ = creature;
    const CreatureProperty& property = creature->GetProperty();
    const int32_t type = property.creatureType();
    float barScale = 1;
    auto fail = [this] {
        // Nothing of a half-attached creature stays shown.
        Reset();
        return false;
    };
    // Taken outside the lambda, where __func__ would name the lambda's call operator and not this
    // method.
    const char* const where = __func__;
    auto monsterRow = [&]() {
        monsterData_ = GameData::GetInstance()->GetMonsterData(property.dataId());
        if (!monsterData_)
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid monster data, creatureDataId:%d", LOG_SRC_IN(where),
                       int(property.dataId()));
        return monsterData_ != nullptr;
    };
    // These two types wear a hero skeleton with costume and equipment. The dark soldier also needs
    // its monster row, because its idle, walk and death animations are read from there.
    if (type == CREATURE_KNIGHT || type == CREATURE_DARKSOLDIER_5) {
        if (type == CREATURE_DARKSOLDIER_5 && !monsterRow()) return fail();
        map->addChild(node, type == CREATURE_KNIGHT ? figure_z::kHeroSkeleton : figure_z::kSkeleton);
        if (!setSkeletonForHero(property.costumeId())) return fail();
        // Both calls dress the skeleton just made, so they follow setSkeletonForHero; the 0 stands
        // for the creature's own costume.
        updateAppearance(0);
        updateEquipment(true, 0);
    } else {
        if (!monsterRow()) return fail();
        const int32_t grade = monsterData_->creatureGrade;
        int z = figure_z::kSkeleton;
        float scale = kFigureHeroScale;
        // Strong to boss grades are drawn at full size with a wider bar. The others are drawn at
        // half size, and get 0 or 1 added to their z-order at random.
        if (grade >= CREATURE_GRADE_STRONG && grade <= CREATURE_GRADE_BOSS) {
            scale = 1;
            barScale = 1.5f;
        } else {
            z += std::rand() % 2;
        }
        const int32_t rowType = monsterData_->creatureType;
        // Replaces the scale chosen by grade but leaves the bar's: a hydra of boss grade gets a
        // skeleton scale of 0.8 and a bar scale of 1.5.
        if ((rowType >= CREATURE_DARKSOLDIER_1 && rowType <= CREATURE_DARKSOLDIER_4) || rowType == CREATURE_HYDRA)
            scale = 0.8f;
        if (rowType == CREATURE_CAGE) {
            z = 30;
            barScale = 1.8f;
        }
        map->addChild(node, z);
        skeleton_ =
            CreateFigureSkeleton(monsterData_->spine + ".skel", monsterData_->spine + ".atlas.txt", scale, true);
        if (!skeleton_) return fail();
        node->addChild(skeleton_, figure_z::kSkeleton);
    }
    if (hpBar_ && hpBar_->background()) hpBar_->background()->setScale(barScale);
    if (skeleton_) {
        const eng::Size box = skeleton_->boundingBox().size;
        // Only the height is limited: a skeleton 150 high counts as 180 and one 300 high as 240,
        // while the width is taken as it is.
        boxSize_ = eng::Size(box.width, std::min(std::max(box.height, kFigureMinBoxHeight), kFigureMaxBoxHeight));
    }
    if (buffIndicator_) buffIndicator_->SetPlayerId(creature->GetCreatureId());
    lastPlayInfo_ = creature->GetPlayInfo();
    updatePosition(true);
    // Must follow boxSize_ and come before updateGuildInfo, which places its nodes by
    // area_.height.
    GetArea();
    updateGuildInfo();
    initPet();
    const float w = float(area_.width), h = float(area_.height);
    World* worldModel = World::GetInstance();
    const GameType game = worldModel->GetGameType();
    if (side_ != PARTY_TYPE_CHARACTER) {
        if (hpBar_) {
            hpBar_->SetVisible(game != GameType::Raid);
            // The limited area height misjudges extreme skeletons, so the real bounds correct it.
            // For a monster 500 high, h is 240 and the bar sits at 360; for one 100 high, h is 180
            // and the bar sits at 144.
            const float boundsHeight = skeleton_ ? skeleton_->boundingBox().size.height : 0;
            float barY = h;
            if (boundsHeight > 400)
                barY = 1.5f * h;
            else if (boundsHeight < 120)
                barY = 0.8f * h;
            if (type == CREATURE_DARKSOLDIER_4) barY = 1.8f * h;
            hpBar_->SetPosition(eng::Vec2(0, barY));
            // An enemy's bar shows only once it is hit.
            if (hpBar_->background()) hpBar_->background()->setOpacity(0);
            if (hpBar_->bar()) hpBar_->bar()->setOpacity(0);
        }
        // Only the two lowest grades talk; the slimes and mushrooms get their dialog at 0.8 of the
        // usual height.
        if (dialog_ && monsterData_ &&
            (monsterData_->creatureGrade == CREATURE_GRADE_WEAKEST ||
             monsterData_->creatureGrade == CREATURE_GRADE_WEAK)) {
            float y = 1.07f * h;
            if (type == CREATURE_GREEN_SLIME || type == CREATURE_RED_SLIME || type == CREATURE_MUSHROOM ||
                type == CREATURE_THORN_MUSHROOM)
                y *= 0.8f;
            dialog_->ChangeInfo(CreatureType(type), eng::Vec2(0.15f * w, y));
        }
        // Made once and kept for later creatures. It hangs on the map and not on the figure's
        // node, so Reset has to take it off separately.
        if (!summonEffect_) {
            if (skel::SkeletonNode* s =
                    CreateFigureSkeleton("effect_summon.skel", "effect_summon.atlas.txt", 0.6f, true)) {
                s->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                summonEffect_ = s;
            }
        }
        if (summonEffect_) {
            if (summonEffect_->parent()) summonEffect_->removeFromParent(false);
            map->addChild(summonEffect_.get(), figure_z::kEffect);
        }
    } else {
        if (hpBar_) hpBar_->SetPosition(eng::Vec2(0, (type == CREATURE_CAGE ? 2.17f : 0.85f) * h));
        shown_.level = true;
        shown_.revive = false;
        showRows();
        placeNode(reviveButton_, 0, h);
        // The gravestone stays a child of the node between creatures, so one left by an earlier
        // death is hidden here.
        if (graveStone_) graveStone_->setVisible(false);
        if (worldModel->IsInLobby()) {
            if (hpBar_) hpBar_->SetVisible(false);
            placeNode(levelLabel_, 0, 0.9f * h);
            // On a map 1000 wide the wander runs from 180 to 820, a range of 640. At 9 / 640
            // seconds per unit, crossing all of it takes 9 seconds.
            const float width = mapWidth();
            wanderMinX_ = 0.18f * width;
            wanderMaxX_ = 0.82f * width;
            wanderRange_ = wanderMaxX_ - wanderMinX_;
            // A map without a width leaves no room to wander.
            wanderSecondsPerUnit_ = wanderRange_ > 0 ? 9 / wanderRange_ : 0;
            // Gives the figure a random place along the range to start from; without the flag it
            // starts at its reported position.
            if (wander) {
                const int range = int(wanderRange_);
                node->setPosition(
                    eng::Vec2(float(range > 0 ? std::rand() % range : 0) + wanderMinX_, node->position().y));
            }
            randomAction();
        } else if (game == GameType::Raid) {
            // In a raid only the player's own figure keeps its bar; other users' labels move down
            // to 0.75 of the height.
            if (own()) {
                placeNode(levelLabel_, 0, h);
            } else {
                if (hpBar_) hpBar_->SetVisible(false);
                placeNode(levelLabel_, 0, 0.75f * h);
            }
        } else {
            placeNode(levelLabel_, 0, (type == CREATURE_CAGE ? 2.3f : 1.f) * h);
        }
        applyPremiumUserTitle();
        initWeaponBaseSkill();
    }
    placeNode(emoticonBox_, 0, h);
    placeNode(emoticonTalkBox_, 0, h);
    // Started before updateState because some states, such as PLACED, start no animation there and
    // would leave the skeleton without one.
    playIdleAnim();
    updateState();
    updateUserInfo(creature->GetLevel());
    const float attackSpeed = property.battleParameter().attackSpeed();
    // The inverse of the attack speed: a speed of 2 gives 0.5. A speed of zero or less gives 1,
    // which avoids the division.
    attackTimeScale_ = attackSpeed > 0 ? 1 / attackSpeed : 1;
    if (property.grade() == CREATURE_GRADE_AWFUL) PostClientEvent(ClientEvent::CreatureAddedToWorldEvent);
    AdjustDirection(false);
    return true;
}

// Makes the figure ready for another creature. The skeleton and the pet depend on the creature and
// are dropped; the bar, labels, dialog, summon effect and gravestone are kept for reuse. It also
// runs on a half-attached figure, so each part is tested before use.
void PTCreature::Reset() {
    initMember();
    world_ = nullptr;
    if (hpBar_) {
        for (eng::Node* n : {static_cast<eng::Node*>(hpBar_->background()), static_cast<eng::Node*>(hpBar_->bar())}) {
            if (!n) continue;
            n->stopAllActions();
            // An enemy's attach sets both parts to opacity 0, and a character's attach does not
            // set it at all, so full opacity is restored here.
            n->setOpacity(255);
        }
        hpBar_->SetVisible(true);
    }
    if (dialog_) dialog_->Clear();
    if (skeleton_) {
        skeleton_->stopAllActions();
        // skeleton_ is a plain pointer and its parent holds the node, so it must not be used after
        // the removal and is cleared.
        if (skeleton_->parent()) skeleton_->removeFromParent(true);
        skeleton_ = nullptr;
    }
    if (summonEffect_) {
        summonEffect_->stopAllActions();
        if (summonEffect_->parent()) summonEffect_->removeFromParent(true);
    }
    if (buffIndicator_) buffIndicator_->ClearEffectIconList();
    delete pet_;
    pet_ = nullptr;
    // An enemy's figure shows guild labels only in a duel: the next creature
    // must not wear the last one's.
    shown_.guildMark = shown_.guildIcon = shown_.guildLabel = false;
    showRows();
    for (eng::Node* box : {static_cast<eng::Node*>(emoticonBox_), static_cast<eng::Node*>(emoticonTalkBox_)}) {
        if (!box) continue;
        box->stopAllActions();
        box->setOpacity(0);
    }
    if (node) {
        // The death fade, the departure and the wander end here, so none of
        // them reaches the figure once it serves another creature.
        node->stopAllActions();
        // node_ still holds the node, so taking it off the map does not destroy it or its labels.
        if (node->parent()) node->removeFromParent(true);
        node->setScale(1);
        node->setOpacity(255);
    }
}

void PTCreature::showRows() const { rows_.Apply(); }

// Turns on all four rows alike, even guild rows of a creature without a guild. Whoever shows them
// again must call updateGuildInfo afterwards, as revive does.
void PTCreature::showLabels(bool shown) {
    shown_.level = shown_.guildLabel = shown_.guildIcon = shown_.guildMark = shown;
    showRows();
}

// --- look ---

bool PTCreature::setSkeletonForHero(int16_t costumeId) {
    if (!node) return false;
    // The old skeleton goes before the new one is known, so a false result leaves the figure with
    // none; the other methods test skeleton_ for that. A new skeleton is bare, and appearance and
    // equipment have to be applied again.
    if (skeleton_) {
        skeleton_->stopAllActions();
        if (skeleton_->parent()) skeleton_->removeFromParent(true);
        skeleton_ = nullptr;
    }
    std::string name;
    if (!UiCreature::CostumeSkeleton(costumeId, name, LOG_SRC)) return false;
    skeleton_ = CreateFigureSkeleton(name + ".skel", name + ".atlas.txt", kFigureHeroScale, true);
    if (!skeleton_) return false;
    node->addChild(skeleton_, figure_z::kHeroSkeleton);
    // A departure is left alone: stopping the node's actions would also stop the one that
    // completes it, and the figure would stay on the map.
    if (node->runningActionCount() > 0 && !leaving_) {
        // A wandering figure walks on with its new skeleton.
        node->stopAllActions();
        randomAction();
    }
    return true;
}

void PTCreature::updateAppearance(int16_t costumeId) {
    if (!creature_ || !skeleton_) return;
    const CreatureProperty& p = creature_->GetProperty();
    // A costume other than 0 replaces the creature's own for this call only; nothing is stored, so
    // a later call with 0 goes back to the creature's.
    GameLogic::ChangeHeroAppearance(skeleton_, p.appearance(), costumeId != 0 ? costumeId : p.costumeId());
}

void PTCreature::updateEquipment(bool removeAttachments, int16_t costumeId) {
    if (!creature_ || !skeleton_) return;
    const CreatureProperty& p = creature_->GetProperty();
    const Creature::EquippedList worn = creature_->GetEquippedList();
    GameLogic::ChangeHeroEquipment(skeleton_, costumeId != 0 ? costumeId : p.costumeId(), p.weaponLookId(),
                                   p.shieldLookId(), worn.data(), removeAttachments, p.hideHelmet(), p.hideShield());
}

void PTCreature::initPet() {
    if (!creature_ || !node) return;
    const CreatureProperty& p = creature_->GetProperty();
    if (p.petDataId() <= 0 || p.petLevel() <= 0) return;
    // The old pet goes before the shown flag is read, so a pet that is now hidden leaves the
    // figure without one.
    delete pet_;
    pet_ = nullptr;
    if (!p.petShown()) return;
    CommonData* tables = GameData::GetInstance()->GetCommonData();
    const PetData* row = tables ? GetPetData(*tables, p.petDataId(), p.petLevel()) : nullptr;
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid pet data, dataId:%d", LOG_SRC, int(p.petDataId()));
        return;
    }
    pet_ = new PTPet;
    // Placed by the node's fixed height, not by the skeleton: 1.55 * 180 puts it at 279.
    pet_->Init(node, row->dataId, row->spinePet, eng::Vec2(0, 1.55f * node->contentSize().height), eng::Vec2(0, 0.5f),
               creature_->GetDir());
}

// Rank and grade work independently: the rank decides the guild mark, the grade the member icon
// and the guild's name. Enemy figures have these only in a duel or a ranker cut, and a raid shows
// the name alone.
void PTCreature::updateGuildInfo() {
    if (!creature_) return;
    const GameType game = gameType();
    if (side_ != PARTY_TYPE_CHARACTER && game != GameType::Training && game != GameType::RankerCut) return;
    const int rank = creature_->GetGuildRank();
    const int grade = creature_->GetGuildGrade();
    const bool raid = game == GameType::Raid;
    if (rank >= 1 && !raid) {
        const std::string file = GameLogic::GetGuildGradeIcon(rank);
        if (guildMark_ && !file.empty()) {
            guildMark_->setFrame(file);
            guildMark_->setScale(0.42f);
        }
        shown_.guildMark = true;
        // Beside a guild mark the icon is anchored at its centre, without one at its bottom edge;
        // the factor f below differs for the same two cases.
        if (guildMemberIcon_) guildMemberIcon_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    } else {
        shown_.guildMark = false;
        if (guildMemberIcon_) guildMemberIcon_->setAnchorPoint(eng::Vec2(0.5f, 0));
    }
    if (grade >= 1) {
        guildText_ = "<" + creature_->GetGuildName() + ">";
        if (raid) {
            shown_.guildIcon = false;
        } else {
            const std::string file = GameLogic::GetGuildMemberGradeIcon(grade);
            if (guildMemberIcon_ && !file.empty()) {
                guildMemberIcon_->setFrame(file);
                guildMemberIcon_->setScale(0.35f);
            }
            shown_.guildIcon = true;
        }
        shown_.guildLabel = true;
    } else {
        shown_.guildLabel = shown_.guildIcon = false;
    }
    showRows();
    const float h = float(area_.height);
    // Example outside the lobby and raids, with a height of 180 and a rank of 1: the name is at
    // 208.8, the mark at 216 and the member icon at (1.265 + 0.05) * 180 = 236.7.
    const float f = rank >= 1 ? 1.265f : 1.2f;
    if (World::GetInstance()->IsInLobby()) {
        placeNode(guildLabel_, 0, 1.06f * h);
        placeNode(guildMark_, 0, 1.1f * h);
        placeNode(guildMemberIcon_, 0, (f - 0.06f) * h);
    } else if (raid) {
        placeNode(guildLabel_, 0, (own() ? 1.16f : 0.9f) * h);
    } else {
        placeNode(guildLabel_, 0, 1.16f * h);
        placeNode(guildMark_, 0, 1.2f * h);
        placeNode(guildMemberIcon_, 0, (f + 0.05f) * h);
    }
}

void PTCreature::updateUserInfo(int level) {
    if (!creature_ || !levelLabel_) return;
    const GameType game = gameType();
    // Asks the creature's party and not the figure's side: a duel opponent belongs to the enemies
    // but is drawn as a character, and still gets its caption because Training is not in this
    // list.
    if (creature_->GetPartyType() != PARTY_TYPE_CHARACTER &&
        (game == GameType::Raid || game == GameType::Region || game == GameType::Tower ||
         game == GameType::GuildOccupation || game == GameType::Dungeon))
        return;
    // A cage shows a fixed text in place of a level and a name.
    levelText_ = isType(CREATURE_CAGE) ? TextManager::GetInstance()->GetTextData("TEXT_ORC_PRISON")
                                       : levelCaption(level, creature_->GetName());
    showRows();
    applyPremiumUserTitle();
}

eng::Vec2 PTCreature::getAdjustedCenterPos() const {
    // A cage's centre is raised by a fifth of its skeleton's height: 100 for one 500 high.
    if (isType(CREATURE_CAGE) && skeleton_) return eng::Vec2(0, 0.2f * skeleton_->boundingBox().size.height);
    return eng::Vec2(0, 0);
}

// Worked out anew from the creature's current position on each call. The result refers to area_,
// so a later call changes what an earlier caller still holds. Without a creature the last area is
// returned unchanged.
const PTCreature::Area& PTCreature::GetArea() {
    if (!creature_) return area_;
    const eng::Vec2 centre = getAdjustedCenterPos();
    const CreaturePlayInfo info = creature_->GetPlayInfo();
    area_.x = info.x() + centre.x;
    area_.y = info.y() + centre.y;
    eng::Size size = boxSize_;
    if (isKnight() && node)
        size = node->contentSize();
    else if (isType(CREATURE_LEVIATHAN))
        size.width = 0.1f * boxSize_.width;
    // Sizes are cut to whole units, so a leviathan 455 wide, taken at a tenth, counts as 45.
    area_.width = int32_t(size.width);
    area_.height = int32_t(size.height);
    return area_;
}

void PTCreature::updateHp() {
    if (!creature_ || !hpBar_ || !hpBar_->bar()) return;
    // Read before the bar is set, so the cage can tell below which threshold it has just crossed.
    const float before = hpBar_->bar()->percentage();
    if (eng::Node* background = hpBar_->background())
        background->setPosition(eng::Vec2(getAdjustedCenterPos().x, background->position().y));
    const int64_t maxHp = creature_->GetProperty().battleParameter().hitPoints();
    const int64_t hp = creature_->GetPlayInfo().hitPoints();
    // What the bar now shows; Update compares against these three to decide whether to call this
    // again.
    barShown_ = true;
    barHp_ = hp;
    barMaxHp_ = maxHp;
    // A creature without a maximum shows an empty bar.
    hpBar_->SetBarPercentage(maxHp > 0 ? float(double(hp) / double(maxHp) * 100) : 0);
    if (!isType(CREATURE_CAGE) || !skeleton_) return;
    const float after = hpBar_->bar()->percentage();
    // The lowest threshold is tested first, so one big hit plays only the last stage: from 80 to
    // 25 percent plays anim_3 and skips anim_2. Further loss within a stage restarts nothing, and
    // a rising bar plays nothing.
    if (before > 0 && after <= 0)
        skeleton_->play(0, "anim_4", false);
    else if (before > 30 && after <= 30)
        skeleton_->play(0, "anim_3", true);
    else if (before > 70 && after <= 70)
        skeleton_->play(0, "anim_2", true);
}

void PTCreature::AddDebugNodeRenderer(eng::Node* target, const eng::Color3B& color, eng::Node* parent) {
    if (!target) return;
    eng::NineSliceSprite* outline = eng::NineSliceSprite::fromFrame("whiteline.png");
    if (!outline) return;
    outline->setColor(color);
    outline->setAnchorPoint(target->anchorPoint());
    outline->setContentSize(target->contentSize());
    debugOutlines_.emplace_back(outline);
    // With a parent the outline is the target's sibling and copies its position once, so it does
    // not follow later moves. Without one it is the target's child and moves with it.
    if (parent) {
        outline->setPosition(target->position());
        parent->addChild(outline, target->localZOrder() + 1);
    } else {
        outline->setPosition(eng::Vec2(0, 0));
        target->addChild(outline, target->localZOrder() + 1);
    }
}

// --- state and movement ---

void PTCreature::Update(float dt) {
    if (!creature_) return;
    behavior(dt);
    // The bar is refilled only when the hit points it shows change.
    const int64_t maxHp = creature_->GetProperty().battleParameter().hitPoints();
    if (!barShown_ || creature_->GetPlayInfo().hitPoints() != barHp_ || maxHp != barMaxHp_) updateHp();
    // The fade normally calls died itself. This ends a figure whose action did not get that far,
    // and only for DEAD: a creature that is down stays until it is revived.
    if (creature_->GetState() == CREATURE_STATE_DEAD && isDead_ && !isFinished_ && deathTimeMs_ > 0 &&
        Clock::GetCurrentTimeMS() - deathTimeMs_ > kFigureDeathTimeoutMs)
        died();
}

// Cooldowns keep running under an action lock, while attack and movement wait. A lock of 0.5 at
// 0.3 seconds a frame falls to 0.2, then to -0.1, and the third frame acts again.
void PTCreature::behavior(float dt) {
    if (isDead_ || isFinished_ || !creature_) return;
    if (paladinOffPending_) TurnOffPaladinTransformation();
    updateCooltime(dt);
    if (actionLock_ > 0) {
        actionLock_ -= dt;
        return;
    }
    autoAttack(dt);
    if (creature_->GetState() == CREATURE_STATE_MOVE) move(dt);
}

void PTCreature::move(float dt) {
    if (!creature_) return;
    const CreaturePlayInfo info = creature_->GetPlayInfo();
    // The cosine is worked out again only when the facing changes, so cosFacing_ and facingCos_
    // must be set together.
    if (info.facing() != cosFacing_) {
        cosFacing_ = info.facing();
        facingCos_ = std::cos(double(cosFacing_) * kFigurePi / 180);
    }
    const double d = double(dt) * double(info.moveSpeed()) * facingCos_;
    double x = double(info.x()) + d;
    // A step that would leave the map is taken back whole. Facing 180 at speed 200 for 0.05
    // seconds gives -10; from x = 5 that would be -5, so the figure stays at 5. Only x moves here.
    if (x < 0 || x > double(mapWidth())) x -= d;
    // Written into the creature first, because updatePosition reads the position from there for
    // both the scroll and the node.
    creature_->SetPosition(float(x), info.y());
    updatePosition(true);
}

// With apply false the map scrolls without a jump and the node stays where it is; facing and
// lastPlayInfo_ are still brought up to date.
void PTCreature::updatePosition(bool apply) {
    if (!creature_) return;
    updateScroll(apply);
    AdjustDirection(false);
    const CreaturePlayInfo info = creature_->GetPlayInfo();
    if (apply && node) node->setPosition(eng::Vec2(info.x(), info.y()));
    lastPlayInfo_ = info;
}

// Scrolls the map and remembers the new information but does not move the node.
void PTCreature::updatePlayInfo() {
    if (!creature_) return;
    updateScroll(true);
    lastPlayInfo_ = creature_->GetPlayInfo();
}

void PTCreature::updateScroll(bool jump) {
    // Only the player's own figure moves the map; other figures would pull the view away from it.
    if (!own() || !world_) return;
    const CreaturePlayInfo info = creature_->GetPlayInfo();
    world_->ScrollMap(info.x(), info.y(), jump);
}

void PTCreature::AdjustDirection(bool force) {
    if (!creature_) return;
    const int32_t dir = creature_->GetDir();
    // force is for a skeleton that has not had the current direction applied yet. A cage is not
    // turned, though its direction is still remembered.
    if ((dir != lastDir_ || force) && !isType(CREATURE_CAGE)) {
        if (skeleton_) skeleton_->setScaleX(dir == CREATURE_DIR_MIRRORED ? -1.f : 1.f);
        if (pet_) pet_->ChangeDir(dir);
    }
    lastDir_ = dir;
}

void PTCreature::loopAnimation(const std::string& name) {
    if (!skeleton_ || name.empty()) return;
    // Queued, the loop waits for the animation already on the track; played, it cuts that one off.
    if (queueAnimations_)
        skeleton_->queue(0, name, true);
    else
        skeleton_->play(0, name, true);
}

// Returns the length of the animation chosen, which randomAction uses for its pause, or 0 when
// there is nothing to play.
float PTCreature::playIdleAnim() {
    if (!creature_) return 0;
    std::string name;
    if (isKnight()) {
        const WeaponType weapon = creature_->GetWeaponType();
        if (!World::GetInstance()->IsInLobby()) {
            name = weapon == WEAPON_TYPE_BOW   ? "idle_dungeon_bow"
                   : weapon == WEAPON_TYPE_GUN ? "idle_dungeon_gun"
                                               : "idle_dungeon";
        } else {
            int n = 0;
            if (creature_->IsMelee()) {
                // Melee weapons draw from 3 to 8. The others draw from 4 to 8 with 4 turned into
                // 3, so idle_robby4 is kept for melee.
                n = std::rand() % 6 + 3;
            } else {
                n = std::rand() % 5 + 4;
                if (n == 4) n = 3;
            }
            name = "idle_robby" + std::to_string(n);
        }
    } else if (isType(CREATURE_CAGE)) {
        name = "anim_1";
    } else if (monsterData_) {
        name = monsterData_->animIdle;
    }
    loopAnimation(name);
    return skeleton_ && !name.empty() ? skeleton_->duration(name) : 0;
}

void PTCreature::playMoveAnim() {
    if (!creature_ || !skeleton_) return;
    if (!isKnight()) {
        if (monsterData_ && !monsterData_->animWalk.empty()) skeleton_->play(0, monsterData_->animWalk, true);
        return;
    }
    User* user = World::GetInstance()->GetUser();
    // Other users' knights walk, except in a duel, where both run. The player's own knight runs
    // unless the attack mode is 1, and walks when there is no user.
    const bool run = (own() && user && user->GetAttackMode() != 1) || gameType() == GameType::Training;
    const WeaponType weapon = creature_->GetWeaponType();
    const std::string suffix = weapon == WEAPON_TYPE_BOW ? "_bow" : weapon == WEAPON_TYPE_GUN ? "_gun" : "";
    loopAnimation((run ? "run" : "walk") + suffix);
}

// One round of the lobby wander: pause, walk, then call itself again. The loop ends by itself when
// the creature is gone, a departure has begun or the lobby is left.
void PTCreature::randomAction() {
    if (!node || !creature_ || leaving_ || !World::GetInstance()->IsInLobby()) return;
    const int range = int(wanderRange_);
    const float target = float(range > 0 ? std::rand() % range : 0) + wanderMinX_;
    const float x = node->position().x;
    // The time grows with the distance, so the pace is even. With a range of 640, going from 300
    // to 620 takes 320 * 9 / 640 = 4.5 seconds.
    const float seconds = std::fabs(x - target) * wanderSecondsPerUnit_;
    const bool right = target > x;
    // Set directly, without touching lastDir_, because the wander turns the figure while the
    // creature's own direction stays as it was.
    if (skeleton_) skeleton_->setScaleX(right ? -1.f : 1.f);
    if (pet_) pet_->ChangeDir(right ? CREATURE_DIR_MIRRORED : CREATURE_DIR_NORMAL);
    const float idle = playIdleAnim();
    // The pause lasts two to four rounds of the idle animation: 3, 4.5 or 6 seconds for one of
    // 1.5.
    eng::Action* wander = eng::Sequence::make(eng::Delay::create(idle * float(std::rand() % 3 + 2)),
                                              eng::Call::create([this] { playMoveAnim(); }),
                                              eng::MoveTo::create(seconds, eng::Vec2(target, node->position().y)),
                                              eng::Call::create([this] { randomAction(); }));
    // The tag lets leaveRegion stop the wander without stopping the node's other actions.
    wander->setTag(kFigureWanderTag);
    node->runAction(wander);
}

void PTCreature::updateState() {
    // After a death, states are ignored until revive or Reset clears the flag, so a repeated
    // report does not start the death again.
    if (isDead_ || !creature_) return;
    switch (creature_->GetState()) {
        case CREATURE_STATE_IDLE: playIdleAnim(); break;
        case CREATURE_STATE_MOVE: playMoveAnim(); break;
        case CREATURE_STATE_PLACED: updatePosition(true); break;
        case CREATURE_STATE_DEAD:
        case CREATURE_STATE_DOWN: deathSequence(creature_->GetState()); break;
        case CREATURE_STATE_APPEAR: spawnEffect(); break;
        default: break;
    }
}

void PTCreature::fadeOutAndDie() {
    node->runAction(eng::Sequence::make(eng::Delay::create(kFigureDeathDelay), eng::FadeOut::create(kFigureDeathFade),
                                        eng::Call::create([this] { died(); })));
}

// Plays the death for both DEAD and DOWN; what differs is the end, since only DEAD fades the
// figure out and finishes it. Opponents in a duel or a ranker cut belong to the enemies but die
// the way characters do.
void PTCreature::deathSequence(int16_t state) {
    isDead_ = true;
    deathTimeMs_ = Clock::GetCurrentTimeMS();
    if (hpBar_) hpBar_->SetVisible(false);
    if (buffIndicator_) buffIndicator_->ClearEffectIconList();
    if (pet_) pet_->DisappearPet();
    const GameType game = gameType();
    if (creature_->GetPartyType() != PARTY_TYPE_CHARACTER && game != GameType::Training &&
        game != GameType::RankerCut) {
        if (dialog_) dialog_->Clear();
        if (skeleton_) {
            // Stops what the skeleton was doing and makes it fully opaque again, so the death
            // animation starts visible and with no older track mixed in.
            skeleton_->stopAllActions();
            skeleton_->setOpacity(255);
            skeleton_->clearTracks();
            if (monsterData_) {
                if (!monsterData_->animDead.empty()) skeleton_->play(0, monsterData_->animDead, false);
                if (!monsterData_->soundDead.empty()) playEffectSound(monsterData_->soundDead);
            }
        }
        showDeadEffect();
    } else {
        playEffectSound("SOUND_EFFECT_DIE");
        showLabels(false);
        if (creature_->GetPartyType() == PARTY_TYPE_CHARACTER) {
            if (game == GameType::RankerCut) {
                World* world = World::GetInstance();
                if (world->CheckShowAdsNotification(kFigureRankerCutAdsMessage))
                    world->AddNotification(NOTIFICATION_SHOW_ADS);
                const uint8_t shown = 1;
                PostClientEvent(ClientEvent::PartyPanelVisibilityEvent, &shown, 1);
            } else if (game == GameType::Dungeon && isKnight()) {
                showGraveStone();
                // Has to follow showLabels(false), which would hide the level label again. The
                // label moves up to make room for the gravestone.
                shown_.revive = shown_.level = true;
                showRows();
                placeNode(levelLabel_, 0, 1.6f * float(area_.height));
                applyPremiumUserTitle();
            }
        }
        if (skeleton_) skeleton_->play(0, "dead2", false);
    }
    if (state == CREATURE_STATE_DEAD && node) fadeOutAndDie();
}

void PTCreature::showGraveStone() {
    if (!node) return;
    // Built at the first death and kept under the node; later deaths only show it and play it
    // again.
    if (!graveStone_) {
        graveStone_ = CreateFigureSkeleton("gravestone.skel", "gravestone.atlas.txt", 1.0f, true);
        if (!graveStone_) return;
        graveStone_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        graveStone_->setPosition(eng::Vec2(0, 0));
        node->addChild(graveStone_, figure_z::kEffect);
    }
    graveStone_->setVisible(true);
    graveStone_->play(0, "down", false);
}

// Undoes what deathSequence hid. showLabels turns on all the rows, and updateGuildInfo after it
// hides those the creature has no guild for. isDead_ is cleared first, which lets updateState and
// behavior work again.
void PTCreature::revive() {
    isDead_ = false;
    shown_.revive = false;
    showRows();
    if (graveStone_) graveStone_->setVisible(false);
    if (hpBar_) hpBar_->SetVisible(true);
    placeNode(levelLabel_, 0, float(area_.height));
    if (buffIndicator_) buffIndicator_->ClearEffectIconList();
    if (pet_) pet_->AppearPet();
    showLabels(true);
    applyPremiumUserTitle();
    updateGuildInfo();
    updateHp();
}

// --- leaving ---

std::string PTCreature::exitAnimation() const {
    const WeaponType weapon = creature_ ? creature_->GetWeaponType() : WEAPON_TYPE_NONE;
    return weapon == WEAPON_TYPE_BOW ? "exeunt_bow" : weapon == WEAPON_TYPE_GUN ? "exeunt_gun" : "exeunt";
}

void PTCreature::leaveRegion() {
    // A second leave (a repeated leave message, a raid's close and then its
    // leave) would end the figure twice, the second time perhaps as another
    // creature's.
    if (!isKnight() || leaving_ || isFinished_ || !node) return;
    // Set before anything else, as it also keeps randomAction and setSkeletonForHero from starting
    // a new wander during the departure.
    leaving_ = true;
    node->stopActionByTag(kFigureWanderTag);
    if (buffIndicator_) buffIndicator_->ClearEffectIconList();
    returnEffect();
    const std::string exit = exitAnimation();
    float delay = kFigureMissingExitDelay;
    // Without the animation the departure still completes, after the fixed delay; otherwise the
    // figure would stay on the map.
    if (skeleton_ && skeleton_->data() && skeleton_->data()->hasAnimation(exit)) {
        if (own()) playEffectSound("SOUND_EFFECT_SUMMON");
        delay = skeleton_->duration(exit);
    } else {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to find exeunt animation", LOG_SRC);
    }
    // On the figure's own node, so Reset ends a departure still under way.
    node->runAction(eng::Sequence::make(eng::Delay::create(delay), eng::Call::create([this] { returnCompleted(); })));
}

void PTCreature::returnEffect() {
    if (hpBar_) hpBar_->SetVisible(false);
    showLabels(false);
    if (skeleton_) skeleton_->play(0, exitAnimation(), false);
}

void PTCreature::returnCompleted() {
    // Posted before died, while the creature is not yet marked for deletion.
    if (own()) PostClientEvent(ClientEvent::CreatureReturnCompletedEvent);
    died();
    if (node) node->setScale(1);
}

// Sets two flags for two owners: the expired creature may be deleted by its side, and the finished
// figure is taken back by PTBattle::Update. creature_ is not cleared, so it must not be followed
// once this has run.
void PTCreature::died() {
    if (creature_) creature_->SetExpired(true);
    isFinished_ = true;
}

// --- touch targets ---

// The touch targets' click plays before these.
void PTCreature::onDetailTouched() {
    if (!creature_ || !World::GetInstance()->IsInLobby()) return;
    if (ArenaChannel* arena = CurrentArenaChannel())
        arena->Send(ArenaRequest::kGetOnlineUserDetailReq, creature_->GetCreatureId());
}

// The player cannot revive their own creature, only call for help; reviving another needs a living
// creature of one's own and a feather in the inventory.
void PTCreature::onReviveTouched() {
    if (!creature_) return;
    if (own()) {
        figureToast("SYSTEM_MSG_ASK_HELP_PARTY");
        return;
    }
    World* world = World::GetInstance();
    Creature* mine = world->GetControlledCreature();
    if (!mine || !mine->IsAlive()) {
        figureToast("SYSTEM_MSG_ASK_HELP_PARTY");
        return;
    }
    User* user = world->GetUser();
    Inventory* inventory = user ? user->GetInventory() : nullptr;
    if (!inventory) return;
    const Item* feather = inventory->GetItemByDataId(kFigurePhoenixItemType, kFigurePhoenixFeatherId);
    // This count only decides whether to ask: nothing is used up here. The request carries the
    // helper's id first, then the id of the creature to revive.
    if (feather && feather->GetCount() > 0) {
        if (ArenaChannel* arena = CurrentArenaChannel())
            arena->Send(ArenaRequest::kReviveReq, mine->GetCreatureId(), creature_->GetCreatureId());
        return;
    }
    figureToast("SYSTEM_MSG_PHOENIX_FEATHER_NOT_ENOUGH");
}
