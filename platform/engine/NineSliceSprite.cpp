/*
 * Each way in, by frame, by cached name or by texture file, ends in fromFrame(SpriteFrame*), so
 * the null check and the starting size are settled in one place.
 */
#include "platform/engine/NineSliceSprite.h"

#include "platform/engine/Texture.h"

namespace eng {

NineSliceSprite::NineSliceSprite() { anchor_ = Vec2(0.5f, 0.5f); }

NineSliceSprite* NineSliceSprite::fromFrame(SpriteFrame* frame) {
    if (!frame) {
        log("NineSliceSprite: no frame");
        return nullptr;
    }
    auto* s = new NineSliceSprite();
    s->pic_.frame = frame;
    s->setContentSize(frame->originalSize());
    s->autorelease();
    return s;
}

NineSliceSprite* NineSliceSprite::fromFrame(const std::string& name) {
    return fromFrame(SpriteFrameCache::get().frame(name));
}

NineSliceSprite* NineSliceSprite::fromFile(const std::string& path) {
    return fromFrame(SpriteFrame::fromTexture(Texture::fromFile(path)));
}

bool NineSliceSprite::setFrame(SpriteFrame* frame) {
    if (!frame) return false;
    // Only the picture changes: contentSize() stays, while defaultSize() follows the new frame, so
    // a dump may start printing a size.
    pic_.frame = frame;
    return true;
}

bool NineSliceSprite::setFrame(const std::string& name) { return setFrame(SpriteFrameCache::get().frame(name)); }

void NineSliceSprite::describe(Dump& d) const {
    Node::describe(d);
    pic_.describe(d);
}

}  // namespace eng
