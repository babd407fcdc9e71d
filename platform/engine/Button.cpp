/*
 * Keeps a button's three image names and derives its size and shown image from them. setImages()
 * measures the normal image, and applySize() then picks between that size and the one given
 * through setContentSize(), depending on whether the size is fixed.
 */
#include "platform/engine/Button.h"

#include "platform/engine/Dump.h"
#include "platform/engine/Layout.h"

namespace eng::ui {

Button* Button::create() { return eng::create<Button>(); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureType type) {
    return eng::create<Button>(normal, pressed, disabled, type);
}

bool Button::init() {
    setTouchEnabled(true);
    return true;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                  TextureType type) {
    if (!init()) return false;
    setImages(normal, pressed, disabled, type);
    return true;
}

Size Button::imageSize(const std::string& name) const { return widgetImageSize(name, type_); }

void Button::setImages(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureType type) {
    normal_ = normal;
    pressed_ = pressed;
    disabled_ = disabled;
    type_ = type;
    normalSize_ = imageSize(normal_);
    // Looked up for their log lines and stand-ins; only the normal image sizes the button.
    imageSize(pressed_);
    imageSize(disabled_);
    applySize();
}

const std::string& Button::shownImage() const {
    // Disabled wins over highlighted, and an empty name falls through: a disabled button without a
    // disabled image shows the normal one unless it is highlighted.
    if (!isEnabled() && !disabled_.empty()) return disabled_;
    if (isHighlighted() && !pressed_.empty()) return pressed_;
    return normal_;
}

void Button::setNineSlice(bool on) {
    nineSlice_ = on;
    setFixedSize(on);
}

void Button::setContentSize(const Size& s) {
    // Remembered even while the size follows the image, so that fixing the size later can apply
    // it.
    customSize_ = s;
    hasCustomSize_ = true;
    applySize();
}

void Button::fixedSizeChanged() { applySize(); }

void Button::applySize() {
    if (isFixedSize()) {
        if (hasCustomSize_) Node::setContentSize(customSize_);
    } else {
        // The Node:: call is deliberate in effect: this class's own setContentSize() would
        // overwrite customSize_ and call applySize() again without end.
        Node::setContentSize(normalSize_);
    }
}

void Button::describe(Dump& d) const {
    Widget::describe(d);
    if (!normal_.empty() || !pressed_.empty() || !disabled_.empty())
        d.str("img", normal_ + "/" + pressed_ + "/" + disabled_);
    if (!isEnabled()) d.field("en", "0");
}

}  // namespace eng::ui
