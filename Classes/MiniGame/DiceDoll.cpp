/*
 * Puts two skeleton figures on the board, a die and a doll, each under a container node that its
 * object retains. The die plays the animation of a thrown number. The doll turns a move into one
 * action sequence on its skeleton: wait, walk tile by tile, then fall, idle or smile. Calls inside
 * that sequence set the doll's flags and post them as client events, so the outcome is reported as
 * the animation reaches it.
 */
#include "Classes/MiniGame/DiceDoll.h"

#include <string>
#include <vector>

#include "Classes/App/CSoundManager.h"
#include "Classes/App/ClientEventPost.h"
#include "Classes/App/FigureServices.h"
#include "Classes/App/SoundManager.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "framework/Base/Log.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Node.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {

const char kDollIdle[] = "IDLE_NORMAL";
const char kDollWalk[] = "WALK";
const char kDollSmile[] = "IDLE_SMILE";
const char kDollDead[] = "DICE_DEAD";
const char kDollFallSound[] = "SOUND_EFFECT_MINIGAME_GO_STOP_GAMEOVER";

// Takes a reference of its own, so the pointer stays valid even if the parent drops the node;
// releaseContainer gives it back. Without a parent the container exists but hangs nowhere.
eng::Node* retainedContainer(eng::Node* parent, const eng::Vec2& anchor, const eng::Vec2& at, int z) {
    eng::Node* c = eng::create<eng::Node>();
    if (!c) return nullptr;
    c->retain();
    c->setAnchorPoint(anchor);
    if (parent) {
        c->setContentSize(parent->contentSize());
        parent->addChild(c, z);
    }
    c->setPosition(at);
    return c;
}

void releaseContainer(eng::Node* c) {
    if (!c) return;
    c->stopAllActions();
    c->release();
}

}  // namespace

Dice::~Dice() { releaseContainer(container_); }

// A repeated call keeps the first container. The result is true even if nothing could be made, so
// the other methods check skeleton_ themselves.
bool Dice::Init(eng::Node* parent) {
    if (container_) return true;
    const eng::Size ps = parent ? parent->contentSize() : eng::Size();
    container_ = retainedContainer(parent, {0.5f, 0.5f}, {ps.width / 2, ps.height / 2}, 0);
    if (!container_) return true;
    skeleton_ = CreateFigureSkeleton("dice.skel", "dice.atlas.txt", 1.0f, true);
    if (skeleton_) {
        skeleton_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        skeleton_->setPosition(0.81f * ps.width, 0.6f * ps.height);
        container_->addChild(skeleton_);
    }
    return true;
}

// The animations are named by their number: 5 plays "5", once.
void Dice::SetAnimation(int value) {
    if (skeleton_) skeleton_->play(0, std::to_string(value), false);
}

Doll::~Doll() {
    // The walk's calls capture this, and the parent may keep the nodes alive after the doll is
    // gone. Stopping the container's actions would not reach those on the skeleton.
    if (skeleton_) skeleton_->stopAllActions();
    releaseContainer(container_);
}

bool Doll::Init(eng::Node* parent) {
    if (container_) return true;
    const eng::Size ps = parent ? parent->contentSize() : eng::Size();
    container_ = retainedContainer(parent, {0, 0}, {0.03f * ps.width, 0.07f * ps.height}, 4);
    if (!container_) return true;
    skeleton_ = CreateFigureSkeleton("npc04.skel", "npc04.atlas.txt", 1.0f, true);
    if (skeleton_) {
        skeleton_->setScaleX(-1.0f);
        skeleton_->setAnchorPoint(eng::Vec2(0, 0));
        skeleton_->play(0, kDollIdle, true);
        container_->addChild(skeleton_);
    }
    return true;
}

void Doll::SetPosition(const eng::Vec2& point) {
    if (skeleton_) skeleton_->setPosition(point);
}

void Doll::play(const char* animation, bool loop) {
    if (skeleton_) skeleton_->play(0, animation, loop);
}

// The flags are reset even without a skeleton. Stopping the actions also drops pending calls of a
// walk, and the scale is set anew because turns may have flipped it. The position is left to
// SetPosition.
void Doll::ResetDoll() {
    idle_ = 1;
    trap_ = dead_ = win_ = 0;
    if (!skeleton_) return;
    skeleton_->stopAllActions();
    play(kDollIdle, true);
    skeleton_->setScaleX(-1.0f);
    skeleton_->setScaleY(1.0f);
    skeleton_->setAnchorPoint(eng::Vec2(0, 0));
}

void Doll::SetMoveAnimation(int from, int to, const DiceTiles& tiles) {
    // Bad tiles are logged and clamped: from 5 to 3 becomes 5 to 5, a walk without steps that
    // still plays its ending.
    if (from < 0 || from > kDiceLastTile || to < from || to > kDiceLastTile) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,doll walk off the board, from:%d, to:%d", LOG_SRC, from, to);
        from = from < 0 ? 0 : (from > kDiceLastTile ? kDiceLastTile : from);
        to = to < from ? from : (to > kDiceLastTile ? kDiceLastTile : to);
    }
    trap_ = 0;
    std::vector<eng::Action*> steps = {eng::Delay::create(kStartWait),
                                       eng::Call::create([this] { setWalkAnimation(); })};
    for (int a = from; a < to; ++a) {
        const TileInfo& next = tiles[size_t(a + 1)];
        steps.push_back(eng::MoveTo::create(kTileSeconds, eng::Vec2(next.x, next.y)));
        // On the last tile of a row the doll is mirrored to face the other way. ScaleBy
        // multiplies, so the next turn flips it back.
        if ((a + 1) % kRowLength == kRowLength - 1) steps.push_back(eng::ScaleBy::create(kTurnSeconds, -1.0f, 1.0f));
        // Only the tile landed on can be a trap; those passed over do nothing. The flag is set
        // now, before the walk is played.
        if (a + 1 == to && next.gid == kDiceTrapGid) trap_ = 1;
    }
    // Tested first, so a trap on the last tile is a loss, not a win. The event goes out on
    // landing, before the wait and the fall; it carries dead_ as it stands, so setIsDeadTrue has
    // to come before it.
    if (trap_) {
        steps.push_back(eng::Call::create([this] {
            setIsDeadTrue();
            sendActionPacketDollDead();
        }));
        steps.push_back(eng::Delay::create(kFallWait));
        steps.push_back(eng::Call::create([this] { setDeadAnimation(); }));
    } else if (to < kDiceLastTile) {
        steps.push_back(eng::Call::create([this] { setIdleAnimation(); }));
    } else {
        steps.push_back(eng::Call::create([this] {
            // Sets win_, which the event then carries; the other way round it would not yet be set
            // by this walk.
            setSmileAnimation();
            sendActionPacketDollWin();
        }));
    }
    if (skeleton_) {
        // A new move replaces one still running, whose remaining calls and events are dropped.
        skeleton_->stopAllActions();
        skeleton_->runAction(eng::Sequence::create(steps));
    }
}

void Doll::setWalkAnimation() {
    idle_ = 0;
    play(kDollWalk, true);
}

// Posts an event as well, which ResetDoll avoids by playing the animation directly.
void Doll::setIdleAnimation() {
    idle_ = 1;
    play(kDollIdle, true);
    post(ClientEvent::DollIdleEvent, idle_);
}

void Doll::setSmileAnimation() {
    idle_ = 0;
    play(kDollSmile, true);
    win_ = 1;
}

void Doll::setDeadAnimation() {
    idle_ = 0;
    play(kDollDead, false);
    CSoundManager::GetInstance()->playEffect(SoundManager::GetInstance()->GetSoundData(kDollFallSound), false, 1.0f);
}

void Doll::sendActionPacketDollDead() { post(ClientEvent::DollDeadEvent, dead_); }
void Doll::sendActionPacketDollWin() { post(ClientEvent::DollWinEvent, win_); }

void Doll::post(uint16_t type, uint8_t flag) {
    const uint8_t body[1] = {flag};
    PostClientEvent(type, body, sizeof body);
}
