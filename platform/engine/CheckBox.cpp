/*
 * Keeps five pictures and a selected flag for a check box. setImages() stores the names and takes
 * the box's size from the background, while releasedInside() flips the flag and calls the change
 * handler. Size changes go through applySize(), which uses the background's size until the size is
 * fixed.
 */
#include "platform/engine/CheckBox.h"

#include "platform/engine/Dump.h"
#include "platform/engine/Layout.h"

namespace eng::ui {

CheckBox* CheckBox::create() { return eng::create<CheckBox>(); }

CheckBox* CheckBox::create(const std::string& background, const std::string& backgroundSelected,
                           const std::string& cross, const std::string& backgroundDisabled,
                           const std::string& crossDisabled, TextureType type) {
    return eng::create<CheckBox>(background, backgroundSelected, cross, backgroundDisabled, crossDisabled, type);
}

bool CheckBox::init() {
    setTouchEnabled(true);
    return true;
}

bool CheckBox::init(const std::string& background, const std::string& backgroundSelected, const std::string& cross,
                    const std::string& backgroundDisabled, const std::string& crossDisabled, TextureType type) {
    if (!init()) return false;
    setImages(background, backgroundSelected, cross, backgroundDisabled, crossDisabled, type);
    return true;
}

void CheckBox::setImages(const std::string& background, const std::string& backgroundSelected,
                         const std::string& cross, const std::string& backgroundDisabled,
                         const std::string& crossDisabled, TextureType type) {
    // The order is fixed by the getters, which read images_ by index: 0 background, 1 selected
    // background, 2 cross, 3 disabled background, 4 disabled cross.
    const std::string* names[5] = {&background, &backgroundSelected, &cross, &backgroundDisabled, &crossDisabled};
    // Set before the loop, because the size lookups below use it.
    type_ = type;
    for (int i = 0; i < 5; ++i) {
        images_[i] = *names[i];
        // Looked up for their log lines and stand-ins; only the background sizes the box.
        Size s = widgetImageSize(images_[i], type_);
        if (i == 0) bgSize_ = s;
    }
    applySize();
}

void CheckBox::releasedInside(Touch*) {
    // Flipped before the handler runs, so isSelected() agrees with the event it receives.
    selected_ = !selected_;
    if (change_) {
        ChangeCallback fn = change_;  // the handler may replace it
        fn(this, selected_ ? CheckBoxEventType::SELECTED : CheckBoxEventType::UNSELECTED);
    }
}

void CheckBox::setContentSize(const Size& s) {
    customSize_ = s;
    hasCustomSize_ = true;
    applySize();
}

void CheckBox::fixedSizeChanged() { applySize(); }

void CheckBox::applySize() {
    // With a fixed size but none given yet, neither branch runs and the node keeps its current
    // size.
    if (!isFixedSize()) Node::setContentSize(bgSize_);
    else if (hasCustomSize_) Node::setContentSize(customSize_);
}

void CheckBox::describe(Dump& d) const {
    Widget::describe(d);
    if (selected_) d.field("sel", "1");
    if (!isEnabled()) d.field("en", "0");
}

}  // namespace eng::ui
