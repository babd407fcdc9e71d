/*
 * Measures the pictures widgets name, and records a layout's background for the dump.
 */
#include "platform/engine/Layout.h"

#include "platform/engine/Dump.h"
#include "platform/engine/SpriteFrame.h"
#include "platform/engine/Texture.h"

namespace eng::ui {

Size widgetImageSize(const std::string& name, TextureType type) {
    if (name.empty()) return Size();
    if (type == TextureType::FRAME) {
        // The frame's original size is used, and a frame that is not found counts as zero.
        SpriteFrame* f = SpriteFrameCache::get().frame(name);
        return f ? f->originalSize() : Size();
    }
    Texture* t = Texture::fromFile(name);
    return t ? t->size() : Size();
}

Layout* Layout::create() { return eng::create<Layout>(); }

void Layout::setBackgroundImage(const std::string& name, TextureType type) {
    bgImage_ = name;
    bgType_ = type;
    // Measured once, at this call; an empty name sets the size back to zero.
    bgSize_ = widgetImageSize(name, type);
}

void Layout::describe(Dump& d) const {
    Widget::describe(d);
    if (!bgImage_.empty()) d.str("bg", bgImage_);
    // Opacity is added only when it is not 255: red at 128 reads "255,0,0@128".
    if (colorType_ == BackgroundColorType::SOLID)
        d.field("bgcol", std::to_string(bgColor_.r) + "," + std::to_string(bgColor_.g) + "," +
                             std::to_string(bgColor_.b) + (bgOpacity_ != 255 ? "@" + std::to_string(bgOpacity_) : ""));
}

}  // namespace eng::ui
