// A text widget: a label that takes part in widget layouts and touches. Its
// size is the label's laid-out size; with a fixed size, the size given is the
// label's box.
#pragma once

#include <string>

#include "platform/engine/Label.h"
#include "platform/engine/Widget.h"

namespace eng::ui {

class Text : public Widget {
public:
    static Text* create();
    // Null when the font file is missing in a strict run.
    static Text* create(const std::string& text, const std::string& fontFile, float size);
    bool init() override;
    bool init(const std::string& text, const std::string& fontFile, float size);

    void setText(const std::string& text);
    const std::string& text() const { return label_->text(); }
    void setFontSize(float size);
    float fontSize() const { return label_->fontSize(); }
    const std::string& fontFile() const { return label_->fontFile(); }
    void setTextColor(const Color4B& c) { label_->setTextColor(c); }
    const Color4B& textColor() const { return label_->textColor(); }
    void setOutline(const Color4B& c, int width = -1) { label_->setOutline(c, width); }
    void setBox(const Size& box);
    const Size& box() const { return label_->box(); }
    void setHAlign(TextHAlignment a) { label_->setHAlign(a); }
    void setVAlign(TextVAlignment a) { label_->setVAlign(a); }
    // The label it shows (not part of the tree).
    Label* label() const { return label_.get(); }

    void setContentSize(const Size& s) override;
    const std::string* shownText() const override { return &label_->text(); }
    Size defaultSize() const override { return label_->contentSize(); }
    void describe(Dump& d) const override;

protected:
    void fixedSizeChanged() override;

private:
    void syncSize();
    RefPtr<Label> label_;
    Size customSize_;
};

}  // namespace eng::ui
