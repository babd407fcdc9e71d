/*
 * Wraps one label and keeps the node as large as that label. Changes to text, font size and box go
 * to the label first, and syncSize then copies the laid-out size to the node. init must have made
 * the label before the other methods run.
 */
#include "platform/engine/Text.h"

#include "platform/engine/Dump.h"

namespace eng::ui {

Text* Text::create() { return eng::create<Text>(); }

Text* Text::create(const std::string& text, const std::string& fontFile, float size) {
    return eng::create<Text>(text, fontFile, size);
}

bool Text::init() { return init("", "", 0); }

bool Text::init(const std::string& text, const std::string& fontFile, float size) {
    Label* l = Label::create(text, fontFile, size);
    if (!l) return false;
    label_ = l;
    syncSize();
    return true;
}

void Text::setText(const std::string& text) {
    label_->setText(text);
    syncSize();
}

void Text::setFontSize(float size) {
    label_->setFontSize(size);
    syncSize();
}

void Text::setBox(const Size& box) {
    label_->setBox(box);
    syncSize();
}

void Text::setContentSize(const Size& s) {
    // Kept even while the size is not fixed, so fixedSizeChanged can apply it later.
    customSize_ = s;
    if (isFixedSize()) {
        label_->setBox(s);
        syncSize();
    }
}

void Text::fixedSizeChanged() {
    if (isFixedSize()) label_->setBox(customSize_);
    syncSize();
}

void Text::syncSize() { Node::setContentSize(label_->contentSize()); }

void Text::describe(Dump& d) const {
    Widget::describe(d);
    label_->describeText(d);
}

}  // namespace eng::ui
