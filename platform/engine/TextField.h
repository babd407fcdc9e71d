// A one-line text field and the on-screen keyboard that feeds it.
//
// The text is UTF-8 bytes. A touch released on the field attaches the
// keyboard to it (ATTACH); only one field has the keyboard at a time, so
// attaching another detaches the first (DETACH). The keyboard's text arrives
// as one INSERT per entry, backspace as DELETE_BACKWARD, and closing the
// keyboard as DETACH. setText and the other setters raise no event.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Label.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Widget.h"

namespace eng::ui {

enum class TextFieldEventType { ATTACH = 0, DETACH = 1, INSERT = 2, DELETE_BACKWARD = 3 };

class TextField : public Widget {
public:
    using EventCallback = std::function<void(Ref* sender, TextFieldEventType type)>;

    static TextField* create();
    // Null when the font file is missing in a strict run.
    static TextField* create(const std::string& placeholder, const std::string& fontFile, float size);
    bool init() override;
    bool init(const std::string& placeholder, const std::string& fontFile, float size);
    ~TextField() override;

    // Cut to the maximum length, when one is set.
    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    void setPlaceholder(const std::string& text);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholderColor(const Color4B& c) { placeholderColor_ = c; }
    const Color4B& placeholderColor() const { return placeholderColor_; }
    void setTextColor(const Color4B& c) { textColor_ = c; }
    const Color4B& textColor() const { return textColor_; }
    void setFontSize(float size);
    float fontSize() const { return label_->fontSize(); }
    const std::string& fontFile() const { return label_->fontFile(); }
    void setHAlign(TextHAlignment a) { label_->setHAlign(a); }
    void setVAlign(TextVAlignment a) { label_->setVAlign(a); }
    TextHAlignment hAlign() const { return label_->hAlign(); }
    TextVAlignment vAlign() const { return label_->vAlign(); }
    // The label that measures what is shown, unboxed (not part of the tree).
    Label* label() const { return label_.get(); }
    // In code points (a byte that is not UTF-8 counts as one); 0 or less: none.
    void setMaxLength(int codePoints);
    int maxLength() const { return maxLength_; }

    // Opens the keyboard on this field (ATTACH), or does nothing when it has it.
    void attachInput();
    // Closes the keyboard (DETACH), or does nothing when the field lacks it.
    void detachInput();
    bool isAttached() const;

    void onEvent(EventCallback fn) { callback_ = std::move(fn); }

    // The keyboard's side, called by TextInput. False when nothing changed.
    bool insertFromKeyboard(const std::string& utf8);
    bool deleteFromKeyboard();

    void setContentSize(const Size& s) override;
    // What the field shows: the text, or the placeholder while it is empty.
    const std::string* shownText() const override { return text_.empty() ? &placeholder_ : &text_; }
    Size defaultSize() const override { return label_->contentSize(); }
    void onExit() override;
    void describe(Dump& d) const override;

protected:
    void releasedInside(Touch* t) override;
    void fixedSizeChanged() override;

private:
    friend class TextInput;
    void raise(TextFieldEventType type);
    void syncLabel();

    std::string text_, placeholder_;
    RefPtr<Label> label_;  // measures what is shown, unboxed; not part of the tree
    Color4B placeholderColor_{127, 127, 127, 255};
    Color4B textColor_ = Color4B::WHITE;
    int maxLength_ = 0;
    Size customSize_;
    EventCallback callback_;
};

// The on-screen keyboard: which field it feeds, and the keys that reach it.
class TextInput : public Service {
public:
    TextInput();
    ~TextInput() override;
    static TextInput& get() { return Runtime::get().service<TextInput>(); }
    // The live runtime's keyboard, or null when none was made.
    static TextInput* live();

    TextField* attached() const { return field_; }
    // One entry of keyboard text: false (nothing sent) when no field has the
    // keyboard, when the text is not valid UTF-8, or when nothing fits. A
    // newline closes the keyboard after the text before it.
    bool insert(const std::string& utf8);
    bool deleteBackward();
    // DETACH to the field that has the keyboard; false when none has it.
    bool close();

private:
    friend class TextField;
    TextField* field_ = nullptr;  // not held: the field clears it when it goes
};

}  // namespace eng::ui
