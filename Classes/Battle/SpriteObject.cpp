/*
 * Puts a sprite at the origin of a new node that takes over its position and size, so the picture
 * can be swapped without touching the node's place or actions.
 */
#include "Classes/Battle/SpriteObject.h"

#include "platform/engine/Core.h"
#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"

SpriteObject::~SpriteObject() {
    if (!holder_) return;
    holder_->stopAllActions();
    holder_->removeAllChildren(true);
    // Once the engine is gone there is no frame end to wait for, so only the reference held here
    // is dropped.
    if (eng::runtimeExists()) eng::releaseAtFrameEnd(holder_.get());
    holder_.reset();
}

bool SpriteObject::Init(eng::Sprite* sprite) {
    if (!sprite) return false;
    holder_ = eng::create<eng::Node>();
    if (!holder_) return false;
    holder_->setPosition(sprite->position());
    holder_->setContentSize(sprite->contentSize());
    sprite->setPosition(eng::Vec2(0, 0));
    if (sprite->parent()) sprite->removeFromParent(true);
    holder_->addChild(sprite, kSpriteZ);
    sprite_ = sprite;
    return true;
}

void SpriteObject::ChangeSprite(eng::Sprite* sprite) {
    if (!holder_ || !sprite) return;
    if (sprite_) {
        sprite_->stopAllActions();
        sprite_->removeFromParent(true);
    }
    sprite->setPosition(eng::Vec2(0, 0));
    if (sprite->parent()) sprite->removeFromParent(true);
    holder_->addChild(sprite, kSpriteZ);
    sprite_ = sprite;
}

void SpriteObject::Hide() {
    if (holder_) holder_->setVisible(false);
}
