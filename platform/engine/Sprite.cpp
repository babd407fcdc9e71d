/*
 * Shows one sprite frame as a node. The factories narrow step by step, from file to texture to
 * frame or from name to cached frame, and meet in fromFrame, which gives null when there is no
 * frame. Changes of frame go through setFrame, which keeps the picture and the content size in
 * step.
 */
#include "platform/engine/Sprite.h"

#include "platform/engine/Dump.h"
#include "platform/engine/Texture.h"

namespace eng {

void FramePicture::describe(Dump& d) const {
    if (frame) d.str("frame", frame->name());
    if (flipX) d.flag("flipX");
    if (flipY) d.flag("flipY");
}

Sprite::Sprite() { anchor_ = Vec2(0.5f, 0.5f); }

Sprite* Sprite::create() { return eng::create<Sprite>(); }

bool Sprite::initWithFrame(SpriteFrame* frame) {
    if (!frame) return false;
    return setFrame(frame);
}

Sprite* Sprite::fromFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite: no frame");
        return nullptr;
    }
    auto* s = new Sprite();
    s->initWithFrame(frame);
    s->autorelease();
    return s;
}

Sprite* Sprite::fromFrame(const std::string& name) { return fromFrame(SpriteFrameCache::get().frame(name)); }

Sprite* Sprite::fromTexture(Texture* texture) {
    if (!texture) {
        log("Sprite: no texture");
        return nullptr;
    }
    return fromFrame(SpriteFrame::fromTexture(texture));
}

Sprite* Sprite::fromFile(const std::string& path) { return fromTexture(Texture::fromFile(path)); }

bool Sprite::setFrame(SpriteFrame* frame) {
    if (!frame) return false;
    pic_.frame = frame;
    // Uses the untrimmed size, so frames trimmed differently but of equal original size leave the
    // node's size alone.
    setContentSize(frame->originalSize());
    return true;
}

namespace {
// Lives as long as the program because frameName returns a reference.
const std::string kNoFrame;
}  // namespace

const std::string& Sprite::frameName() const { return pic_.frame ? pic_.frame->name() : kNoFrame; }

bool Sprite::setFrame(const std::string& name) { return setFrame(SpriteFrameCache::get().frame(name)); }

void Sprite::describe(Dump& d) const {
    Node::describe(d);
    pic_.describe(d);
}

}  // namespace eng
