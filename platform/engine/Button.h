// A button: normal, pressed and disabled images (files or frames); the
// pressed image shows while a touch holds it, the disabled one while it is
// disabled. Its size follows the normal image unless the size is fixed.
#pragma once

#include <string>

#include "platform/engine/Widget.h"

namespace eng::ui {

class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "", TextureType type = TextureType::FILE);
    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled,
              TextureType type);

    // A missing image logs (strict) or is a 64 x 64 stand-in (lenient); the
    // button is made either way, as the engine makes it.
    void setImages(const std::string& normal, const std::string& pressed, const std::string& disabled,
                   TextureType type = TextureType::FILE);
    const std::string& normalImage() const { return normal_; }
    const std::string& pressedImage() const { return pressed_; }
    const std::string& disabledImage() const { return disabled_; }
    TextureType textureType() const { return type_; }
    // The image on screen now.
    const std::string& shownImage() const;

    // Stretched images keep the size the button is given.
    void setNineSlice(bool on);
    bool isNineSlice() const { return nineSlice_; }
    void setCapInsets(const Rect& r) { caps_ = r; }
    const Rect& capInsets() const { return caps_; }

    void setContentSize(const Size& s) override;
    // The normal image's size.
    Size defaultSize() const override { return normalSize_; }
    void describe(Dump& d) const override;

protected:
    void fixedSizeChanged() override;

private:
    Size imageSize(const std::string& name) const;
    void applySize();

    std::string normal_, pressed_, disabled_;
    TextureType type_ = TextureType::FILE;
    Size normalSize_;
    Size customSize_;
    bool hasCustomSize_ = false;
    bool nineSlice_ = false;
    Rect caps_;
};

}  // namespace eng::ui
