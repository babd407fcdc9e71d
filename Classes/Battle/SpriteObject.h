// A plain sprite that flies as a skill's projectile, held by an empty node
// that carries its place and its actions.
#pragma once

#include "platform/engine/Fwd.h"
#include "platform/engine/Ref.h"

class SpriteObject {
public:
    static constexpr int kSpriteZ = 70;

    SpriteObject() = default;
    // The holder leaves the tree now and is freed at the end of the frame,
    // so a sequence of its own may end the projectile.
    virtual ~SpriteObject();
    SpriteObject(const SpriteObject&) = delete;
    SpriteObject& operator=(const SpriteObject&) = delete;

    // The holder takes the sprite's place and size; the sprite sits at its
    // origin. False without a sprite.
    bool Init(eng::Sprite* sprite);
    void ChangeSprite(eng::Sprite* sprite);
    void Hide();

    eng::Node* holder() const { return holder_.get(); }
    eng::Sprite* sprite() const { return sprite_; }

private:
    eng::RefPtr<eng::Node> holder_;
    eng::Sprite* sprite_ = nullptr;  // a child of the holder
};
