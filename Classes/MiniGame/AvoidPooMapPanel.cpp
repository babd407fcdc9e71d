/*
 * Runs one round as a per-frame state machine on started_ and over_. Init builds the scene, the
 * rail and all falling objects, the start answer fills rewards_ and schedule_, and the end of the
 * ready text starts clock, falls and rail together. UpdateUi then counts the seconds, raises the
 * difficulty, tests for collisions, restarts spent obstacles and steers the character. When time
 * or lives run out, endGame stores the best score and sends the catches after a delay; the finish
 * answer opens the reward window. Rewards, schedule, rail slots and falling rewards share one
 * index throughout.
 */
#include "Classes/MiniGame/AvoidPooMapPanel.h"

#include "Classes/App/CSoundManager.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/SoundManager.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/VisibleRect.h"
#include "Classes/MiniGame/FallingObject.h"
#include "Classes/MiniGame/JoystickAngle.h"
#include "Classes/MiniGame/UiAvoidPooCharacter.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"
#include "framework/Joystick/Joystick.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Layout.h"
#include "platform/engine/Random.h"
#include "platform/engine/ScrollView.h"

namespace {

constexpr TextureSet kAvoidSheets[] = {37, 43};
const char kAvoidMusic[] = "SOUND_BGM_MINIGAME_AVOID_POO";
const char kAvoidStartSound[] = "SOUND_EFFECT_MINIGAME_START";
const char kArrowDamage[] = "SOUND_EFFECT_MINIGAME_AVOID_POO_ARROW_DAMAGE";
const char kFireballDamage[] = "SOUND_EFFECT_MINIGAME_AVOID_POO_FIREBALL_DAMAGE";
const char kRewardCaught[] = "SOUND_EFFECT_MINIGAME_AVOID_POO_GET_REWARD";
const eng::Color3B kGold(255, 210, 53);
// Twenty slots of 107 take 2140 of the inner width of 2470; about five of them show at once in
// 562.
constexpr float kSlotHeight = 78, kRailStepSeconds = 0.2f;
constexpr float kRailWidth = 562, kInnerWidth = 2470;

std::string avoidSound(const char* alias) { return SoundManager::GetInstance()->GetSoundData(alias); }
void playAvoidEffect(const char* alias) { CSoundManager::GetInstance()->playEffect(avoidSound(alias), false, 1.0f); }

}  // namespace

// The character and the falling objects are made with plain new in Init and owned here. After an
// Init that stopped early the pointer is null and the lists are empty, which the deletes allow.
AvoidPooMapPanel::~AvoidPooMapPanel() {
    delete character_;
    for (FallingObject* o : obstacles_) delete o;
    for (FallingObject* o : fallingRewards_) delete o;
}

void AvoidPooMapPanel::Init(eng::Node* parent) {
    SpriteCache::InitRunning(kAvoidSheets);
    attachMap(parent);
    setContentSize(VisibleRect::GetVisibleRect().size);
    // Positions in the list below, which Under() refers to; the 9 used for the NOW and NEXT labels
    // is the rail's edge. Keep them in step when adding a row.
    enum { kRoot, kPlate = 4, kRailPicture = 8 };
    BuiltNodes n = BuildNodes(this, {
        GroupRow(VisibleSize(), {0, 0}, 0).Name("root"),
        SpriteRow("newbie_forest_low_04.PNG", {0.5f, 0.5f}, 10).Anchor(0.5f, 0.5f).Scale(2),
        SpriteRow("newbie_forest_low_02.PNG", {0.5f, 0.502f}, 10).Anchor(0.5f, 0.5f).Scale(2),
        SpriteRow("newbie_forest_low_01.PNG", {0.5f, 0.168f}, 10).Anchor(0.5f, 0.5f).Scale(2),
        SpriteRow("minigame_timelabel.png", {0.5f, 0.9f}, 130).Name("timePlate"),
        SpriteRow("icon_clock.png", {0.173f, 0.5f}, 0).Under(kPlate),
        LabelRow("3m0s", 38, {0.93f, 0.5f}, 0).Under(kPlate).Anchor(1, 0.5f).Color(kGold).Name("time")
            .Text([this] { return TextFormat::Format("%dm%ds", timeLeft_ / 60, timeLeft_ % 60); }),
        LabelRow("READY", 70, {0.5f, 0.5f}, 130).Anchor(0.5f, 0.5f).Color(eng::Color3B::WHITE)
            .Outline(eng::Color4B::BLACK, 3).Hidden().Name("ready"),
        SpriteRow("minigame_rail.png", {0.5f, 0.06f}, 130).Anchor(0.5f, 0.5f).Name("railPicture"),
        NineSliceRow("minigame_edge.png", Points(598, 81), {0.5f, 0.5f}, 130).Under(kRailPicture)
            .Anchor(0.5f, 0.5f).Name("railEdge"),
        NineSliceRow("minigame_line.png", Points(11, 69), {0.166667f, 0.5f}, 130).Under(kRailPicture)
            .Anchor(0.5f, 0.5f),
        LabelRow("NOW", 30, {0.0937f, 1}, 130).Under(9).Anchor(0.5f, 0.4f).Color(kGold).Outline().Name("now"),
        LabelRow("NEXT", 30, {0.27f, 1}, 130).Under(9).Anchor(0.5f, 0.4f).Color(kGold).Outline().Name("next"),
    }, this);
    rootNode = n[kRoot];
    // Without a root nothing further is built, and ShowPanel refuses to open the panel.
    if (!rootNode) {
        HidePanel(false);
        return;
    }
    ready_ = n.Get<eng::Label>("ready");
    buildRail(n[kRailPicture]);

    joystick_ =
        pondglass::Joystick::create("ingame_joystick.png", "ingame_pin.png", pondglass::Joystick::TEXTURE_FRAME);
    if (joystick_) {
        // With the visible area starting at 0, this is the left 40 percent of its width (0.8 of
        // half) and the lower 80 percent of its height.
        joystick_->touchArea.setRect(0, 0, 0.8f * VisibleRect::Center().x, 0.8f * VisibleRect::Top().y);
        joystick_->setPosition(VisiblePos(0.13f, 0.14f));
        joystick_->setMaxRadius(30);
        joystick_->setHandlerRotation(false);
        joystick_->setOperationType(pondglass::Joystick::OPERATION_FIXED);
        joystick_->setHandlerRotationType(pondglass::Joystick::ROTATION_FREE);
        addChild(joystick_, 140);
        setTouchJoystick(joystick_);
    }
    character_ = new AvoidPooCharacter();
    character_->Init(this);
    // Measured once after the character's Init; the collision box keeps this size for the whole
    // round.
    characterSize_ = character_->GetSize();
    setFallingObjectsList();
    setFallingRewardsList();
    HidePanel(false);
}

// The rail is a child of the panel and placed in visible coordinates, not under the rail picture.
// A slot or icon that cannot be made leaves a null in slotIcons_, so whoever reads the array has
// to check.
void AvoidPooMapPanel::buildRail(eng::Node* railPicture) {
    (void)railPicture;
    rail_ = eng::ui::ScrollView::create();
    if (!rail_) return;
    rail_->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    rail_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    rail_->setContentSize(eng::Size(kRailWidth, kSlotHeight));
    rail_->setInnerSize(eng::Size(kInnerWidth, kSlotHeight));
    rail_->setPosition(VisiblePos(0.5f, 0.075f));
    rail_->setScrollBarPositionFromCorner(eng::Vec2(0, 7));
    // The player cannot scroll the rail; moveScrollViewInnerContainer moves it in time with the
    // falls.
    rail_->setTouchEnabled(false);
    rail_->setName("rail");
    addChild(rail_, 130);
    SpriteCache* cache = SpriteCache::Running();
    for (int i = 0; i < kRewardCount; ++i) {
        eng::ui::Layout* slot = eng::ui::Layout::create();
        if (!slot) continue;
        slot->setContentSize(eng::Size(kSlotWidth, kSlotHeight));
        slot->setCascadeOpacityEnabled(true);
        slot->setAnchorPoint(eng::Vec2(0, 0.5f));
        slot->setPosition(float(i) * kSlotWidth, 0.35f * kSlotHeight);
        rail_->addChild(slot, 0);
        // A placeholder until the start answer brings the real icons.
        eng::Sprite* icon = cache ? cache->GetSprite("transparent_10x10.png") : nullptr;
        if (!icon) continue;
        icon->setPosition(kSlotWidth / 2, kSlotHeight / 2);
        slot->addChild(icon, 0);
        slotIcons_[size_t(i)] = icon;
    }
    // Slot 0 starts at 107 - 12 = 95. The first step of the rail takes it to -12, under NOW, with
    // slot 1 at 95, under NEXT.
    rail_->setInnerPosition(eng::Vec2(kSlotWidth - 12, 0));
}

eng::Sprite* AvoidPooMapPanel::GetSlotIcon(int slot) const {
    return slot >= 0 && slot < kRewardCount ? slotIcons_[size_t(slot)] : nullptr;
}

// All 60 are made up front; the first active_ of them take part, 40 at the start.
void AvoidPooMapPanel::setFallingObjectsList() {
    for (int i = 0; i < kObstacleCount; ++i) {
        auto* o = new FallingObject();
        o->Init(this);
        obstacles_.push_back(o);
    }
}

// Object i stands for rewards_[i] and schedule_[i], so the order must not change. It counts as a
// reward once the start answer has given it an icon.
void AvoidPooMapPanel::setFallingRewardsList() {
    for (int i = 0; i < kRewardCount; ++i) {
        auto* o = new FallingObject();
        o->Init(this);
        fallingRewards_.push_back(o);
    }
}

void AvoidPooMapPanel::ShowPanel() {
    // A second call while the panel is open must not restart the music or the ready text.
    if (!rootNode || isVisible()) return;
    setVisible(true);
    CSoundManager::GetInstance()->playBgm(avoidSound(kAvoidMusic), true, true, 1.0f);
    runActionReadyStartText();
    touchEnable(true);
}

void AvoidPooMapPanel::runActionReadyStartText() {
    runReadyStart(this, ready_, [this] { playStartEffectSound(); },
                  [this] {
                      // These belong in one callback: the rail's waits are reckoned from this
                      // moment, so a later start of either the falls or the rail would pull them
                      // apart.
                      setIsGameStart(true);
                      runFallingAction();
                      moveScrollViewInnerContainer();
                  });
}

void AvoidPooMapPanel::playStartEffectSound() { playAvoidEffect(kAvoidStartSound); }

// From the hall's catalogue row, after the hall.
const PanelHear<AvoidPooMapPanel> AvoidPooMapPanel::kHears[] = {
    {Asked(GameMessage::StartMiniGameRes), &AvoidPooMapPanel::started},
    {Asked(GameMessage::FinishMiniGameRes), &AvoidPooMapPanel::finished},
};

PanelHearsSpan AvoidPooMapPanel::Hearing() { return PanelHearsOf(kHears); }

void AvoidPooMapPanel::started(const PacketBase& packet) {
    MiniGameRewards got;
    // An unreadable answer leaves rewards_ and the schedule untouched.
    if (!ReadMiniGameRewards(packet, got)) return;
    rewards_ = got;
    float t = 0;
    for (int i = 0; i < kRewardCount; ++i) {
        const auto& r = rewards_[size_t(i)];
        float scale = 1.0f;
        const std::string icon = GameLogic::GetRewardAttachmentIconInfo(
            RewardAttachmentType(r.type()), EquipmentType(r.subKind()), r.dataId(), &scale);
        // t is a running sum from the start of the round, not a gap. Twenty gaps of 7.5 to 8.5 put
        // the last reward between 150 and 170 seconds, inside the 180 of the round.
        t += float(eng::Random::realRange(kRewardGapLow, kRewardGapHigh));
        // The list is empty if Init stopped early.
        if (size_t(i) < fallingRewards_.size())
            fallingRewards_[size_t(i)]->SetObjectSpriteByRewardIconName(icon, scale - 0.07f, t);
        schedule_[size_t(i)] = ScheduledReward{i, t, icon};
    }
    updateNextRewardInfo();
}

void AvoidPooMapPanel::finished(const PacketBase& packet) {
    // The window is made at the first finish answer and used again for later ones.
    if (!rewardList_) {
        rewardList_ = eng::create<AvoidPooGetRewardListPanel>();
        if (!rewardList_) return;
        rewardList_->Init(this);
        addChildPanel(rewardList_);
    }
    rewardList_->ShowPanel();
    // The window fills its rows from the packet during this call, so the packet need not outlive
    // it.
    rewardList_->ProcessPacket(&packet);
}

void AvoidPooMapPanel::updateNextRewardInfo() {
    for (int i = 0; i < kRewardCount; ++i)
        if (eng::Sprite* icon = slotIcons_[size_t(i)]) {
            TakeIconFrame(icon, schedule_[size_t(i)].icon);
            icon->setScale(0.8f);
        }
}

// Builds one long sequence that brings slot j under NOW and holds it until reward j has finished
// falling. x is the time used up so far, and after each round it equals t plus the fall time F.
// With rewards at 8 and 16 seconds the steps start at 0, 8 + F and 16 + F. This holds while F is
// no longer than the gap between two rewards; beyond that the wait is cut to 0 and the rail lags.
void AvoidPooMapPanel::moveScrollViewInnerContainer() {
    if (!rail_ || !rail_->inner()) return;
    std::vector<eng::Action*> parts;
    float x = 0;
    for (int j = 0; j < kRewardCount; ++j) {
        const float t = schedule_[size_t(j)].fallTime;
        parts.push_back(eng::MoveBy::create(kRailStepSeconds, eng::Vec2(-kSlotWidth, 0)));
        parts.push_back(eng::Delay::create(std::max(0.0f, t - x)));
        // The step's own 0.2 seconds are taken off here, so step and waits together end at t + F.
        parts.push_back(eng::Delay::create(FallingObject::kRewardFallSeconds - kRailStepSeconds));
        x = t + kRailStepSeconds + (FallingObject::kRewardFallSeconds - kRailStepSeconds);
    }
    rail_->inner()->runAction(eng::Sequence::create(parts));
}

void AvoidPooMapPanel::runFallingAction() {
    for (int i = 0; i < active_ && i < int(obstacles_.size()); ++i) obstacles_[size_t(i)]->RunFallingAction();
    // Without a start answer there is nothing to drop: the objects are not
    // rewards yet and would fall as uncatchable arrows.
    for (FallingObject* r : fallingRewards_)
        if (r->GetKind() == FallingObject::KIND_REWARD) r->RunFallingAction();
}

// Gives an obstacle that is no longer alive its next fall. Rewards are left out, as they drop
// once. Obstacles added by raiseObstacles are not started there and depend on this pass.
void AvoidPooMapPanel::recycleFallingObejctsList() {
    for (int i = 0; i < active_ && i < int(obstacles_.size()); ++i)
        if (!obstacles_[size_t(i)]->IsAlive()) obstacles_[size_t(i)]->RunFallingAction();
}

// The clock ends at -1, which would give 181; the cap keeps the score at 180.
int32_t AvoidPooMapPanel::CurrentScore() const { return std::min(kTimeLimit - timeLeft_, kTimeLimit); }

void AvoidPooMapPanel::UpdateUi(float dt) {
    if (!started_) return;
    // The frame after endGame freezes the scene and clears started_, so later frames return at
    // once and endGame is not run again.
    if (over_) {
        stopActions();
        started_ = false;
        return;
    }
    accumulator_ += dt;
    if (accumulator_ >= 1.0f) {
        // One second a frame at most, however long the frame.
        accumulator_ -= 1.0f;
        --timeLeft_;
        // 0 is still played for a full second; the round ends on the step to -1.
        if (timeLeft_ < 0) {
            endGame();
            return;
        }
        // Levels change once each, guarded by level_: at 141 left (39 seconds in) to 50 obstacles,
        // at 54 left (126 seconds in) to 60. The clock drops by one at a time, so level 1 comes
        // before level 2.
        if (timeLeft_ <= kSecondStepAt) {
            if (level_ == 1) {
                level_ = 2;
                raiseObstacles(kStartObstacles + 2 * kObstacleStep, kSecondStepFall);
            }
        } else if (timeLeft_ <= kFirstStepAt && level_ == 0) {
            level_ = 1;
            raiseObstacles(kStartObstacles + kObstacleStep, kFirstStepFall);
        }
        Refresh();
    }
    // Collisions go before recycling, so an obstacle that hit in this frame is sent off again in
    // the same frame.
    collisionWithObejct();
    recycleFallingObejctsList();
    walk();
}

// Gives the new fall time to the newly added obstacles alone; those already falling keep theirs.
// From 40 to 50, objects 40 to 49 get it. active_ never shrinks, and count is held to the list's
// size.
void AvoidPooMapPanel::raiseObstacles(int count, float fallTime) {
    count = std::min(count, int(obstacles_.size()));
    for (int i = active_; i < count; ++i) obstacles_[size_t(i)]->SetFallTime(fallTime);
    active_ = std::max(active_, count);
}

void AvoidPooMapPanel::walk() {
    if (!character_) return;
    if (joystick_ && joystick_->isTouching()) {
        const int dir = JoystickFacesLeft(JoystickAngle(joystick_->getDirection())) ? CREATURE_DIR_NORMAL
                                                                                     : CREATURE_DIR_MIRRORED;
        if (dir != character_->GetDirection()) character_->UpdateState(CREATURE_STATE_MOVE, dir);
        moving_ = true;
    } else if (moving_) {
        // moving_ makes the change to idle happen once on release, not in each frame without a
        // touch.
        character_->UpdateState(CREATURE_STATE_IDLE, -1);
        moving_ = false;
    }
}

void AvoidPooMapPanel::endGame() {
    over_ = true;
    saveBestScore();
    // Runs on the panel itself, which stopActions does not touch; on the character or the rail the
    // request would be cancelled in the next frame.
    runAction(eng::Sequence::make(eng::Delay::create(kEndDelay),
                                  eng::Call::create([this] { sendFinishMinigameReq(); })));
}

bool AvoidPooMapPanel::collisionWithObejct() {
    eng::Node* root = character_ ? character_->GetRoot() : nullptr;
    if (!root) return false;
    const eng::Vec2 p = root->position();
    // The root's position is the middle of the lower edge: at (300, 100) with a size of 60 by 90
    // the box spans 270 to 330 and 100 to 190. Obstacles are tested first, so a hit wins over a
    // catch in the same frame.
    const eng::Rect box(p.x - characterSize_.width / 2, p.y, characterSize_.width, characterSize_.height);
    for (FallingObject* o : obstacles_) {
        eng::Sprite* sp = o->GetCurrentPicture();
        if (!sp || !sp->isVisible() || !sp->boundingBox().intersectsRect(box)) continue;
        playAvoidEffect(o->GetKind() == FallingObject::KIND_ARROW ? kArrowDamage : kFireballDamage);
        // Not alive lets the recycling pick it up, hidden keeps it from hitting again, and
        // stopping its actions ends the old fall before a new one.
        o->SetIsAlive(false);
        o->SetObjectSpriteVisible(false);
        o->StopActions();
        character_->GetDamage(1);
        if (character_->GetLives() <= 0) endGame();
        return true;
    }
    for (int j = 0; j < int(fallingRewards_.size()); ++j) {
        if (fallingRewards_[size_t(j)]->GetKind() != FallingObject::KIND_REWARD) continue;
        eng::Sprite* sp = fallingRewards_[size_t(j)]->GetCurrentPicture();
        if (!sp || !sp->isVisible() || !sp->boundingBox().intersectsRect(box)) continue;
        playAvoidEffect(kRewardCaught);
        // Hiding is what prevents a second catch, as invisible pictures are skipped above.
        sp->setVisible(false);
        // Packed in catch order: catching slots 3 and then 7 fills caught_[0] and caught_[1]. The
        // unused entries keep their initial values.
        if (collected_ < kRewardCount) caught_[size_t(collected_++)] = rewards_[size_t(j)];
        return true;
    }
    return false;
}

void AvoidPooMapPanel::stopActions() {
    if (character_) character_->StopActions();
    for (FallingObject* o : obstacles_) o->StopActions();
    for (FallingObject* o : fallingRewards_) o->StopActions();
    if (rail_ && rail_->inner()) rail_->inner()->stopAllActions();
}

void AvoidPooMapPanel::saveBestScore() { checkBestScore(); }

void AvoidPooMapPanel::sendFinishMinigameReq() {
    // Stopped before the connection is looked up, so the music ends even when no request can be
    // sent.
    CSoundManager::GetInstance()->stopBgm(avoidSound(kAvoidMusic));
    GameChannel* channel = CurrentGameChannel();
    if (!channel) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no game connection for the finish of mini-game %d", LOG_SRC,
                   int(GetMinigameType()));
        return;
    }
    SendFinishMiniGameReq(*channel, GetMinigameType(), 0, caught_.data());
}
