/*
 * Moves a pair of column pictures across the screen under one root node, so that moving the root
 * moves both. Init builds the root and its pictures and has to succeed first; RunMoveAction then
 * keeps itself going, since each crossing ends by starting the next.
 */
#include "Classes/MiniGame/HurdleColumn.h"

#include <cstdlib>
#include <string>

#include "Classes/App/SpriteCache.h"
#include "Classes/App/VisibleRect.h"
#include "framework/Base/Clock.h"
#include "framework/Base/Log.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Node.h"
#include "platform/engine/Random.h"
#include "platform/engine/Sprite.h"

namespace {

std::string pictureName(int n) { return TextFormat::Format("Flappy_Column_%d.png", n); }

eng::Size screen() { return VisibleRect::GetVisibleRect().size; }

}  // namespace

void HurdleColumn::drawNumbers(int& upper, int& lower) {
    // The game's own sequence, reseeded from the (virtual) clock: columns
    // drawn within one second get the same pair.
    std::srand(unsigned(Clock::GetCurrentTimeS()));
    // The remainder is 0 to 5, so adding 1 gives a picture number from 1 to 6: a draw of 17 leaves
    // 5 and picks picture 6.
    upper = std::rand() % kPictureCount + 1;
    lower = std::rand() % kPictureCount + 1;
}

bool HurdleColumn::Init(eng::Node* parent) {
    if (!parent) return false;
    gap_ = kGapOffset;
    const eng::Size s = screen();
    if (!root_) {
        root_ = eng::create<eng::Node>();
        if (!root_) return false;
        root_->retain();  // the owner adds it to its own node
    }
    root_->setPosition(s.width / 2, s.height / 2);
    // A repeated Init only recentres the root; it draws new pictures only if none could be made
    // before.
    if (!pictures_.empty()) return true;
    int upper = 1, lower = 1;
    drawNumbers(upper, lower);
    SpriteCache* sprites = SpriteCache::Running();
    const int numbers[2] = {upper, lower};
    for (int i = 0; i < 2; ++i) {
        eng::Sprite* p = sprites ? sprites->GetSprite(pictureName(numbers[i])) : nullptr;
        if (!p) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no column picture %s", LOG_SRC, pictureName(numbers[i]).c_str());
            continue;
        }
        p->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // Offsets are in the root's own space. With a height of 960 the centres lie at 955 and 5,
        // so their midpoint is 480 above the root, and a root y near 0 puts the gap around
        // mid-screen.
        p->setPosition(0, i == 0 ? s.height / 2 + gap_ : s.height / 2 - gap_);
        if (i == 0) p->setFlippedY(true);
        root_->addChild(p, 0);
        pictures_.push_back(p);
    }
    return true;
}

void HurdleColumn::ChangeColumnImage() {
    int upper = 1, lower = 1;
    drawNumbers(upper, lower);
    SpriteCache* sprites = SpriteCache::Running();
    if (!sprites) return;
    const int numbers[2] = {upper, lower};
    for (size_t i = 0; i < pictures_.size() && i < 2; ++i) {
        // The frame of a sprite made for the name, not the sprite itself.
        eng::Sprite* made = sprites->GetSprite(pictureName(numbers[i]));
        if (made && made->frame()) pictures_[i]->setFrame(made->frame());
    }
}

void HurdleColumn::setRootPositionYRandom() {
    if (root_) root_->setPositionY(float(eng::Random::intRange(-kHeightRange, kHeightRange)));
}

void HurdleColumn::RunMoveAction() {
    if (!root_) return;
    // Each crossing keeps the height it starts at, so it is made anew for
    // each one rather than repeated.
    eng::Node* root = root_;
    root_->runAction(eng::Sequence::make(eng::MoveTo::create(kCrossingSeconds, eng::Vec2(0, root->position().y)),
                                         eng::Call::create([this, root] {
                                             ChangeColumnImage();
                                             // The new height must be set before RunMoveAction,
                                             // which reads the root's y for its target; a later
                                             // change would make the column drift vertically.
                                             setRootPositionYRandom();
                                             SetIsPass(false);
                                             root->setPositionX(1.2f * screen().width);
                                             RunMoveAction();
                                         })));
}

HurdleColumn::~HurdleColumn() {
    // The crossing's steps reach back into this column.
    if (!root_) return;
    // The running sequence holds a raw pointer to this column, and the root may outlive it in the
    // owner's scene, so the actions stop before the reference taken in Init is released.
    root_->stopAllActions();
    root_->release();
}

std::vector<eng::Rect> HurdleColumn::GetColumnsRect() const {
    std::vector<eng::Rect> out;
    for (eng::Sprite* p : pictures_) {
        eng::Rect r = p->boundingBox();
        // The box comes in the root's space; only its origin is converted, and the size stays as
        // it was.
        r.origin = root_->toWorld(r.origin);
        out.push_back(r);
    }
    return out;
}
