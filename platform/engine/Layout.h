// A layout: a widget that holds other widgets, with an optional background
// image (stretched or not) and a background colour. No pixels are drawn, so
// the background is recorded; clipping can be asked for and is ignored.
#pragma once

#include <string>

#include "platform/engine/Widget.h"

namespace eng::ui {

enum class BackgroundColorType { NONE = 0, SOLID = 1 };

class Layout : public Widget {
public:
    static Layout* create();
    bool init() override { return true; }

    // A missing image logs (strict) or stands in (lenient); the layout keeps
    // the name either way, as the engine keeps the layout.
    void setBackgroundImage(const std::string& name, TextureType type = TextureType::FILE);
    const std::string& backgroundImage() const { return bgImage_; }
    TextureType backgroundImageType() const { return bgType_; }
    void setBackgroundNineSlice(bool on) { bgNineSlice_ = on; }
    bool isBackgroundNineSlice() const { return bgNineSlice_; }
    void setBackgroundCapInsets(const Rect& r) { bgCaps_ = r; }
    const Rect& backgroundCapInsets() const { return bgCaps_; }
    // The background image's own size (zero without one).
    const Size& backgroundImageSize() const { return bgSize_; }

    void setBackgroundColorType(BackgroundColorType t) { colorType_ = t; }
    BackgroundColorType backgroundColorType() const { return colorType_; }
    void setBackgroundColor(const Color3B& c) { bgColor_ = c; }
    const Color3B& backgroundColor() const { return bgColor_; }
    void setBackgroundOpacity(uint8_t o) { bgOpacity_ = o; }
    uint8_t backgroundOpacity() const { return bgOpacity_; }

    void setClippingEnabled(bool on) { clipping_ = on; }
    bool isClippingEnabled() const { return clipping_; }

    void describe(Dump& d) const override;

private:
    std::string bgImage_;
    TextureType bgType_ = TextureType::FILE;
    Size bgSize_;
    bool bgNineSlice_ = false;
    Rect bgCaps_;
    BackgroundColorType colorType_ = BackgroundColorType::NONE;
    Color3B bgColor_ = Color3B::WHITE;
    uint8_t bgOpacity_ = 255;
    bool clipping_ = false;
};

// The size of a picture a widget names (a frame of the cache, or a file);
// zero for "" or for a picture that is missing in a strict run (logged).
Size widgetImageSize(const std::string& name, TextureType type);

}  // namespace eng::ui
