// Sprites: a node showing one frame (from a sheet, a file or a texture).
#pragma once

#include <string>

#include "platform/engine/Node.h"
#include "platform/engine/SpriteFrame.h"

namespace eng {

class Texture;

// The frame a picture node shows and its flips (sprites and nine-slices).
struct FramePicture {
    RefPtr<SpriteFrame> frame;
    bool flipX = false, flipY = false;
    void describe(Dump& d) const;
};

class Sprite : public Node {
public:
    Sprite();
    // A sprite with no frame yet.
    static Sprite* create();
    // Null when the file, frame or texture is missing in a strict run; a
    // 64 x 64 stand-in in a lenient one.
    static Sprite* fromFile(const std::string& path);
    static Sprite* fromFrame(const std::string& name);
    static Sprite* fromFrame(SpriteFrame* frame);
    static Sprite* fromTexture(Texture* texture);

    bool init() override { return true; }
    bool initWithFrame(SpriteFrame* frame);

    // Shows another frame; the content size becomes its original size. A
    // missing frame keeps the current one and returns false (strict runs).
    bool setFrame(const std::string& name);
    bool setFrame(SpriteFrame* frame);
    SpriteFrame* frame() const { return pic_.frame.get(); }
    // "" without a frame.
    const std::string& frameName() const;

    void setFlippedX(bool f) { pic_.flipX = f; }
    void setFlippedY(bool f) { pic_.flipY = f; }
    bool isFlippedX() const { return pic_.flipX; }
    bool isFlippedY() const { return pic_.flipY; }

    Vec2 defaultAnchor() const override { return Vec2(0.5f, 0.5f); }
    Size defaultSize() const override { return pic_.frame ? pic_.frame->originalSize() : Size(); }
    void describe(Dump& d) const override;

private:
    FramePicture pic_;
};

}  // namespace eng
