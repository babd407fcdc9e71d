// A sprite stretched to any size around fixed corners (cap insets).
#pragma once

#include <string>

#include "platform/engine/Sprite.h"

namespace eng {

class NineSliceSprite : public Node {
public:
    NineSliceSprite();
    // Null when the frame or file is missing in a strict run. The size starts
    // as the frame's original size.
    static NineSliceSprite* fromFrame(const std::string& name);
    static NineSliceSprite* fromFrame(SpriteFrame* frame);
    static NineSliceSprite* fromFile(const std::string& path);

    bool init() override { return true; }

    // Re-skins and keeps the current size; false (frame kept) when missing.
    bool setFrame(const std::string& name);
    bool setFrame(SpriteFrame* frame);
    SpriteFrame* frame() const { return pic_.frame.get(); }
    std::string frameName() const { return pic_.frame ? pic_.frame->name() : ""; }

    // In the frame's points; a zero rectangle means thirds of the frame.
    void setCapInsets(const Rect& r) { caps_ = r; }
    const Rect& capInsets() const { return caps_; }

    void setFlippedX(bool f) { pic_.flipX = f; }
    void setFlippedY(bool f) { pic_.flipY = f; }
    bool isFlippedX() const { return pic_.flipX; }
    bool isFlippedY() const { return pic_.flipY; }

    Vec2 defaultAnchor() const override { return Vec2(0.5f, 0.5f); }
    Size defaultSize() const override { return pic_.frame ? pic_.frame->originalSize() : Size(); }
    void describe(Dump& d) const override;

private:
    FramePicture pic_;
    Rect caps_;
};

}  // namespace eng
