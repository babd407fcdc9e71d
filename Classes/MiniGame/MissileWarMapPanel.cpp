/*
 * Runs a survival game on a pool of flying objects, of which the first inPlay_ entries take part.
 * Init builds the field, stars, ship, joystick, pool and texts; ShowPanel starts the ready
 * sequence, whose end launches the first objects. From then on UpdateUi drives each frame: clock,
 * steering, bounds, collisions, then reuse of a spent object. A hit only raises gameOver_, and the
 * following update closes the game. Score, time and level live in members that the labels read on
 * Refresh.
 */
#include "Classes/MiniGame/MissileWarMapPanel.h"

#include <climits>
#include <cstdlib>

#include "Classes/App/CSoundManager.h"
#include "Classes/App/SoundManager.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/VisibleRect.h"
#include "Classes/MiniGame/JoystickAngle.h"
#include "Classes/MiniGame/MissileWarCharacter.h"
#include "Classes/MiniGame/MissileWarObject.h"
#include "Classes/Panels/PanelKit.h"
#include "framework/Joystick/Joystick.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Random.h"

namespace {

constexpr TextureSet kSheets[] = {44, 35};
const char kWarLobbyMusic[] = "SOUND_BGM_LOBBY";
const char kStartSound[] = "SOUND_EFFECT_MINIGAME_START";
const char kJewelSound[] = "SOUND_EFFECT_GET_ITEM";
const char kHitSound[] = "SOUND_EFFECT_MINIGAME_AVOID_POO_FIREBALL_DAMAGE";
constexpr float kJoystickRadius = 50;
constexpr float kPopupSeconds = 1.0f, kPopupRise = 0.11f;  // of H
constexpr int kExplosionTag = 1, kExplosionZ = 80;

// A difficulty step: the elapsed seconds it happens in, the level it
// comes from and the objects it adds to the game.
struct DifficultyStep {
    // Both ends are inclusive. levelBefore makes a step happen once: the level has moved on by the
    // next second of the same span.
    int from, to, levelBefore, added;
};
// At second 30 the level goes from 1 to 2 and three objects join; at second 31 the level no longer
// matches, so nothing is added until second 60. The last span has no real end, so its step too is
// limited by the level alone.
constexpr DifficultyStep kSteps[] = {
    {30, 59, 1, 3},
    {60, 89, 2, 5},
    {90, 119, 3, 5},
    {120, INT_MAX, 4, 8},
};

std::string warSound(const char* alias) { return SoundManager::GetInstance()->GetSoundData(alias); }
void playEffect(const char* alias) { CSoundManager::GetInstance()->playEffect(warSound(alias), false, 1.0f); }

// lo + r (hi - lo), r uniform in [0, 1).
double between(double lo, double hi) { return lo + eng::Random::real01() * (hi - lo); }

}  // namespace

// Types that are not jewels are worth 0, a value for which runGetScoreLabelAction shows no popup.
int MissileWarMapPanel::JewelPoints(int type) {
    switch (type) {
        case MissileWarObject::OBJECT_TYPE_JEWELRY_A: return kSmallJewelPoints;
        case MissileWarObject::OBJECT_TYPE_JEWELRY_B: return kMediumJewelPoints;
        case MissileWarObject::OBJECT_TYPE_JEWELRY_C: return kLargeJewelPoints;
        default: return 0;
    }
}

// The ship and the pooled objects are plain heap objects owned by this panel, whereas the joystick
// and the labels are nodes in the scene tree.
MissileWarMapPanel::~MissileWarMapPanel() {
    delete ship_;
    for (MissileWarObject* o : pool_) delete o;
}

void MissileWarMapPanel::Init(eng::Node* parent) {
    SpriteCache::InitRunning(kSheets);
    attachMap(parent);
    // These indices follow the order of the rows below; a row moved or inserted there must be
    // matched here, and the four star layers must stay adjacent for kA1 + i.
    enum { kField, kA1, kA2, kB1, kB2 };
    const float H = VisibleSize().h;
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("black.png", VisibleSize(), {0.5f, 0.5f}, 10).Anchor(0.5f, 0.5f).Name("playfield"),
        GroupRow(Points(0, 0), {0, 0}, 0).Under(kField).Name("starsA1"),
        GroupRow(Points(0, 0), {0, 0}, 0).Under(kField).Offset(0, H).Name("starsA2"),
        GroupRow(Points(0, 0), {0, 0}, 0).Under(kField).Name("starsB1"),
        GroupRow(Points(0, 0), {0, 0}, 0).Under(kField).Offset(0, H).Name("starsB2"),
    }, this);
    playfield_ = n[kField];
    rootNode = playfield_;
    // Without a field there is nothing to attach the rest to, so Init stops here and leaves ship_,
    // joystick_ and the pool unset. That is why later methods test them.
    if (!playfield_) {
        HidePanel(false);
        return;
    }
    for (size_t i = 0; i < layers_.size(); ++i) layers_[i] = n[kA1 + i];
    settingStars();

    ship_ = new MissileWarCharacter();
    ship_->Init(playfield_);
    // Measured once and kept, so collisions use the same size throughout the game.
    shipSize_ = ship_->GetPlayerCharacterCollisionSize();

    joystick_ =
        pondglass::Joystick::create("ingame_joystick.png", "ingame_pin.png", pondglass::Joystick::TEXTURE_FRAME);
    if (joystick_) {
        // A touch anywhere takes it; it moves to where the touch begins.
        const eng::Vec2 rt = VisibleRect::RightTop();
        joystick_->touchArea.setRect(0, 0, rt.x, rt.y);
        joystick_->setPosition(VisiblePos(0.5f, 0.5f));
        joystick_->setMaxRadius(kJoystickRadius);
        joystick_->setHandlerRotation(false);
        joystick_->setHandlerRotationType(pondglass::Joystick::ROTATION_FREE);
        joystick_->setOperationType(pondglass::Joystick::OPERATION_FADE);
        playfield_->addChild(joystick_, 140);
        setTouchJoystick(joystick_);
    }
    pool_.reserve(kPoolSize);
    for (int i = 0; i < kPoolSize; ++i) makeObject();
    // makeObject counts what it makes, so the count is reset after the first filling and from here
    // on covers only objects made beyond it.
    made_ = 0;
    level_ = 1;

    // The texts come after the ship and the pool, so they draw over them.
    enum { kReady, kScore, kClock, kTime, kPopups };
    std::vector<NodeRow> texts = {
        LabelRow("READY", 70, {0.5f, 0.35f}, 130).Anchor(0.5f, 0.5f).Color(eng::Color3B::WHITE)
            .Outline(eng::Color4B::BLACK, 3).Hidden().Name("ready"),
        LabelRow("SCORE : 0000", 45, {0.055f, 0.92f}, 130).Anchor(0, 0.5f)
            .Color(eng::Color3B::WHITE).Name("score").Text([this] { return TextFormat::Format("SCORE : %04d", score_); }),
        SpriteRow("icon_clock.png", {0.48f, 0.92f}, 0).Scale(1.3f).Name("clock"),
        LabelRow("00:00", 45, {0.5f, 0.92f}, 130).Anchor(0, 0.5f).Color(eng::Color3B::WHITE)
            .Name("time").Text([this] { return TextFormat::Format("%02d:%02d", elapsed_ / 60, elapsed_ % 60); }),
    };
    // The popups must be the last rows, because they are found at kPopups + i.
    for (int i = 0; i < kPopupCount; ++i)
        texts.push_back(LabelRow("+10", 40, {0, 0}, 130).Anchor(0.5f, 0.5f).Color(eng::Color3B::WHITE)
                            .Hidden().Name("popup" + std::to_string(i)));
    BuiltNodes t = BuildNodes(playfield_, texts, this);
    ready_ = dynamic_cast<eng::Label*>(t[kReady]);
    for (int i = 0; i < kPopupCount; ++i) popups_[size_t(i)] = dynamic_cast<eng::Label*>(t[kPopups + i]);
    buildResultDialog();
    HidePanel(false);
}

// Adds an object to the pool without putting it in play: inPlay_ is left to the caller.
MissileWarObject* MissileWarMapPanel::makeObject() {
    auto* o = new MissileWarObject();
    o->Init(playfield_);
    pool_.push_back(o);
    ++made_;
    return o;
}

void MissileWarMapPanel::ShowPanel() {
    // A second call while the panel is visible is ignored, so the ready sequence is not started
    // twice.
    if (!rootNode || isVisible()) return;
    CSoundManager::GetInstance()->stopBgm(warSound(kWarLobbyMusic));
    runActionReadyStartText();
    UpdateUi(0);
    setVisible(true);
    touchEnable(true);
}

// Fills the four layers with stars and sets them falling. Layers 0 and 1 form the A pair, 2 and 3
// the B pair; the two speeds differ, which gives the sky depth.
void MissileWarMapPanel::settingStars() {
    if (!playfield_) return;
    const eng::Size s = playfield_->contentSize();
    const double W = s.width, H = s.height;
    const char* pictures[4] = {"star_a.png", "star_a.png", "star_b.png", "star_b.png"};
    SpriteCache* cache = SpriteCache::Running();
    for (size_t l = 0; l < layers_.size(); ++l) {
        if (!layers_[l]) continue;
        for (int k = 1; k <= kStarCount; ++k) {
            const double x = W * between(0.25 * (k % 5), 0.25 * ((k + 1) % 5));
            const double y = H * between(0.25 * (k / 5), 0.25 * ((k + 1) / 5));
            eng::Sprite* star = cache ? cache->GetSprite(pictures[l]) : nullptr;
            if (!star) continue;
            star->setPosition(float(x), float(y));
            layers_[l]->addChild(star);
        }
    }
    // Each pair covers the screen without a gap: the first layer moves down
    // a screen, then repeats from the top; the second, a screen above it,
    // moves down two screens and starts over from the top.
    const float h = s.height;
    // On a field 600 points high the A pair falls 20 points a second and the B pair 30. The later
    // moves cover two heights in twice the time, so the speed stays the same across the change.
    const float pairSeconds[2] = {30, 20};  // a screen's height, for the A and the B pair
    for (size_t pair = 0; pair < 2; ++pair) {
        const float t = pairSeconds[pair];
        if (eng::Node* first = layers_[2 * pair])
            first->runAction(eng::Sequence::make(eng::MoveBy::create(t, eng::Vec2(0, -h)),
                                                 eng::Call::create([this, first, t] { repeatLayer(first, 2 * t); })));
        if (eng::Node* second = layers_[2 * pair + 1])
            second->runAction(eng::RepeatForever::create(eng::Sequence::make(
                eng::MoveBy::create(2 * t, eng::Vec2(0, -2 * h)), eng::Place::create(eng::Vec2(0, h)))));
    }
}

// By the time this is called the layer lies one screen below the field, so the cycle begins with
// placing it a screen above, then lets it fall past again.
void MissileWarMapPanel::repeatLayer(eng::Node* layer, float seconds) {
    if (!layer || !playfield_) return;
    const float h = playfield_->contentSize().height;
    layer->runAction(eng::RepeatForever::create(
        eng::Sequence::make(eng::Place::create(eng::Vec2(0, h)), eng::MoveBy::create(seconds, eng::Vec2(0, -2 * h)))));
}

// The start sound and the start of play are handed over as two callbacks. The second marks the
// game as started before launching the objects, and until then UpdateUi returns at once.
void MissileWarMapPanel::runActionReadyStartText() {
    runReadyStart(playfield_, ready_, [this] { playStartEffectSound(); },
                  [this] {
                      setIsGameStart(true);
                      settingMissiles();
                  });
}

void MissileWarMapPanel::playStartEffectSound() { playEffect(kStartSound); }

eng::Vec2 MissileWarMapPanel::shipPosition() const {
    eng::Node* c = ship_ ? ship_->GetContainer() : nullptr;
    return c ? c->position() : eng::Vec2();
}

// The type is set before the action starts. The ship's position is read at this moment, so the
// object is launched with where the ship is now.
void MissileWarMapPanel::launch(MissileWarObject* o, int type) {
    o->SetObjectType(type);
    o->RunObstacleAction(shipPosition());
}

void MissileWarMapPanel::settingMissiles() {
    // Picks type 0 or 1 at random; jewels are launched separately by settingJem.
    for (int i = 0; i < inPlay_ && i < int(pool_.size()); ++i) launch(pool_[size_t(i)], std::rand() % 2);
}

// The order matters: the ship is steered and brought back inside the field before collisions are
// tested against its position. A hit found in this call is handled at the start of the next one.
void MissileWarMapPanel::UpdateUi(float dt) {
    if (!started_) return;
    if (gameOver_) {
        endGame();
        return;
    }
    accumulator_ += dt;
    if (accumulator_ >= 1.0f) secondPassed();
    steer();
    keepShipOnField();
    collisionWithObject();
    recycleMissileObjectList();
}

void MissileWarMapPanel::endGame() {
    // Cleared first, so later updates return early and the ending runs once.
    started_ = false;
    for (int i = 0; i < inPlay_ && i < int(pool_.size()); ++i)
        if (pool_[size_t(i)]->IsAlive()) pool_[size_t(i)]->GameOverStopActions();
    checkBestScore();
    for (eng::Node* l : layers_)
        if (l) l->stopAllActions();
    runFinishAfterDelay(playfield_);
}

void MissileWarMapPanel::secondPassed() {
    // One second a frame at most, however long the frame.
    ++elapsed_;
    ++score_;
    // Subtracting one second instead of resetting keeps the remainder: after a frame of 2.5
    // seconds, 1.5 stay and the next frame counts another second. The clock thus catches up over
    // several frames.
    accumulator_ -= 1.0f;
    Refresh();
    // The three tests are independent, so a second divisible by more than one of the intervals
    // launches several jewels.
    if (elapsed_ % kSmallJewelSeconds == 0) settingJem(MissileWarObject::OBJECT_TYPE_JEWELRY_A);
    if (elapsed_ % kMediumJewelSeconds == 0) settingJem(MissileWarObject::OBJECT_TYPE_JEWELRY_B);
    if (elapsed_ % kLargeJewelSeconds == 0) settingJem(MissileWarObject::OBJECT_TYPE_JEWELRY_C);
    for (const DifficultyStep& s : kSteps) {
        if (elapsed_ < s.from || elapsed_ > s.to || level_ != s.levelBefore) continue;
        level_ = s.levelBefore + 1;
        // The spans do not overlap, so at most one step applies in a given second even though
        // level_ changes inside the loop.
        addObjectsInPlay(s.added);
    }
}

void MissileWarMapPanel::steer() {
    // Letting go of the stick changes nothing: the ship flies on in its last direction.
    if (!joystick_ || !joystick_->isTouching() || !ship_) return;
    const int16_t angle = JoystickAngle(joystick_->getDirection());
    // Small changes are ignored so that the flight is not restarted for a trembling finger.
    // lastAngle_ moves only when a change is accepted, so a slow turn adds up until it passes the
    // threshold.
    if (std::abs(int(angle) - int(lastAngle_)) <= kSteerThreshold) return;
    ship_->UpdateState(JoystickFacesLeft(angle) ? MissileWarCharacter::PLAYER_CHARACTER_DIR_LEFT
                                                : MissileWarCharacter::PLAYER_CHARACTER_DIR_RIGHT,
                       angle);
    lastAngle_ = angle;
}

// Limits the ship's centre, not its edges, so half of the picture may reach beyond the field. The
// position is written back only if it had to change.
void MissileWarMapPanel::keepShipOnField() {
    eng::Node* c = ship_ ? ship_->GetContainer() : nullptr;
    if (!c || !playfield_) return;
    const eng::Size s = playfield_->contentSize();
    eng::Vec2 p = c->position();
    if (p.x <= 0) p.x = 0;
    else if (p.x >= s.width) p.x = s.width;
    if (p.y <= 0) p.y = 0;
    else if (p.y >= s.height) p.y = s.height;
    if (p.x != c->position().x || p.y != c->position().y) c->setPosition(p);
}

void MissileWarMapPanel::collisionWithObject() {
    const eng::Vec2 p = shipPosition();
    // The box is centred on the ship: with a size of 30 by 24 at (100, 200) it starts at (85,
    // 188).
    const eng::Rect ship(p.x - shipSize_.width / 2, p.y - shipSize_.height / 2, shipSize_.width, shipSize_.height);
    for (int i = 0; i < inPlay_ && i < int(pool_.size()); ++i) {
        MissileWarObject* o = pool_[size_t(i)];
        if (!o->IsAlive() || !o->GetObjectCollisionBox().intersectsRect(ship)) continue;
        o->StopObjectMoveAction();
        if (MissileWarObject::IsJewel(o->GetObjectType())) {
            const int points = JewelPoints(o->GetObjectType());
            score_ += points;
            Refresh();
            runGetScoreLabelAction(o->GetContainer()->position(), points);
            playEffect(kJewelSound);
            // A jewel does not end the scan, so several can be collected in one frame, and an
            // obstacle further on can still hit.
            continue;
        }
        // The rest of the ending waits for endGame. Returning below keeps a second obstacle in the
        // same frame from repeating the explosion.
        gameOver_ = true;
        ship_->StopMoveAction();
        ship_->FadeOutCharacter();
        if (SpriteCache* cache = SpriteCache::Running())
            cache->PlayAnimation(ship_->GetContainer(), kExplosionTag, kExplosionZ, SPRITE_TYPE_EXPLOSION,
                                 eng::Vec2(0, 0), eng::Vec2(0.5f, 0.5f), false, 0, 1, false, 1.0f, 255);
        playEffect(kHitSound);
        return;
    }
}

// Relaunches at most one spent object a call, so five that end together come back over five
// frames. Slots that last held a jewel are skipped and stay free for settingJem.
void MissileWarMapPanel::recycleMissileObjectList() {
    for (int i = 0; i < inPlay_ && i < int(pool_.size()); ++i) {
        MissileWarObject* o = pool_[size_t(i)];
        if (o->IsAlive() || MissileWarObject::IsJewel(o->GetObjectType())) continue;
        launch(o, std::rand() % 2);
        return;
    }
}

// Looks for a place in three stages: a spent slot already in play, then the next unused entry of
// the pool, then a new object. With 10 in play, all alive, and a larger pool, entry 10 is launched
// and inPlay_ becomes 11.
void MissileWarMapPanel::settingJem(int type) {
    for (int i = 0; i < inPlay_ && i < int(pool_.size()); ++i) {
        if (pool_[size_t(i)]->IsAlive()) continue;
        launch(pool_[size_t(i)], type);
        return;
    }
    if (inPlay_ < kPoolSize && inPlay_ < int(pool_.size())) {
        launch(pool_[size_t(inPlay_)], type);
        ++inPlay_;
        return;
    }
    launch(makeObject(), type);
    // The new object is the last in the pool, so the whole pool must count as in play for it to be
    // tested for collisions.
    inPlay_ = int(pool_.size());
}

// Raises the number in play and lets the pool grow to match, but launches nothing. The added
// entries take flight one at a time through recycleMissileObjectList.
void MissileWarMapPanel::addObjectsInPlay(int count) {
    if (count <= 0) return;
    inPlay_ += count;
    createNewObjects();
}

// Makes just the difference: with 30 in the pool and 33 in play, three are made. A pool that is
// already large enough is left alone.
void MissileWarMapPanel::createNewObjects() {
    while (inPlay_ > int(pool_.size())) makeObject();
}

void MissileWarMapPanel::runGetScoreLabelAction(const eng::Vec2& position, int points) {
    if (points == 0 || !playfield_) return;
    for (int i = 0; i < kPopupCount; ++i) {
        eng::Label* l = popups_[size_t(i)];
        // A visible label is still in use. If all of them are, no popup appears, though the points
        // have already been added to the score.
        if (!l || l->isVisible()) continue;
        l->stopAllActions();
        l->setPosition(position);
        // The previous run faded the label to nothing, so the opacity must be restored or the new
        // text would be invisible.
        l->setOpacity(255);
        l->setVisible(true);
        l->setText(TextFormat::Format("+%d", points));
        const float rise = kPopupRise * playfield_->contentSize().height;
        // Fades and rises together, by 66 points on a field 600 high. The closing Hide is what
        // marks the label as free for the next jewel.
        l->runAction(eng::Sequence::make(
            eng::Spawn::make(eng::FadeOut::create(kPopupSeconds),
                             eng::MoveBy::create(kPopupSeconds, eng::Vec2(0, rise))),
            eng::Hide::create()));
        return;
    }
}

