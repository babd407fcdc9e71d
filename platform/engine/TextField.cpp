/*
 * Keeps an edited UTF-8 string and routes keyboard input to the one field that has the keyboard.
 * Input enters at TextInput, which checks it and passes it to the field in field_; the field
 * changes its text, measures it again through syncLabel and then raises the event, so a handler
 * sees the finished state. Both classes write field_, which holds no reference, so a field must
 * clear it before it goes away. Lengths and deletions count code points, not bytes.
 */
#include "platform/engine/TextField.h"

#include "platform/engine/Dump.h"

namespace eng::ui {
namespace {

TextInput* g_liveTextInput = nullptr;

// Bytes of the strict UTF-8 sequence at i, or 0 when none starts there.
size_t textFieldSequenceAt(const std::string& s, size_t i) {
    uint8_t c = uint8_t(s[i]);
    size_t len;
    uint32_t cp, min;
    if (c < 0x80) return 1;
    // C0 and C1 could only start overlong forms, and bytes above F4 only values past 10FFFF, so
    // neither gets a length.
    if (c >= 0xC2 && c <= 0xDF) { len = 2; cp = c & 0x1Fu; min = 0x80; }
    else if (c >= 0xE0 && c <= 0xEF) { len = 3; cp = c & 0x0Fu; min = 0x800; }
    else if (c >= 0xF0 && c <= 0xF4) { len = 4; cp = c & 0x07u; min = 0x10000; }
    else return 0;
    // A sequence cut off by the end of the string is refused before its missing bytes are read.
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        uint8_t cc = uint8_t(s[i + k]);
        if ((cc & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
        cp = (cp << 6) | (cc & 0x3Fu);
    }
    // Refuses overlong forms such as E0 80 80, values past the last code point and UTF-16
    // surrogates.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// Code point steps through s; a byte that starts no sequence is one step.
size_t textFieldStep(const std::string& s, size_t i) {
    size_t n = textFieldSequenceAt(s, i);
    // At least 1, so the loops that advance by it come to an end.
    return n ? n : 1;
}

bool textFieldIsUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        size_t n = textFieldSequenceAt(s, i);
        if (!n) return false;
        i += n;
    }
    return true;
}

size_t textFieldCodePoints(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i += textFieldStep(s, i)) ++n;
    return n;
}

std::string textFieldFirstCodePoints(const std::string& s, size_t count) {
    size_t i = 0;
    for (size_t n = 0; i < s.size() && n < count; ++n) i += textFieldStep(s, i);
    return s.substr(0, i);
}

// Where the last code point of a non-empty s starts.
size_t textFieldLastStart(const std::string& s) {
    size_t last = 0;
    // Scans from the front so that malformed bytes are split the same way as in the count.
    for (size_t i = 0; i < s.size(); i += textFieldStep(s, i)) last = i;
    return last;
}

}  // namespace

// ---------- field ----------

TextField* TextField::create() { return eng::create<TextField>(); }

TextField* TextField::create(const std::string& placeholder, const std::string& fontFile, float size) {
    return eng::create<TextField>(placeholder, fontFile, size);
}

bool TextField::init() { return init("", "", 0); }

bool TextField::init(const std::string& placeholder, const std::string& fontFile, float size) {
    Label* l = Label::create(placeholder, fontFile, size);
    if (!l) return false;
    label_ = l;
    placeholder_ = placeholder;
    setTouchEnabled(true);
    syncLabel();
    return true;
}

TextField::~TextField() {
    if (TextInput* in = TextInput::live())
        if (in->field_ == this) in->field_ = nullptr;
}

void TextField::setText(const std::string& text) {
    text_ = maxLength_ > 0 ? textFieldFirstCodePoints(text, size_t(maxLength_)) : text;
    syncLabel();
}

void TextField::setPlaceholder(const std::string& text) {
    placeholder_ = text;
    syncLabel();
}

void TextField::setFontSize(float size) {
    label_->setFontSize(size);
    syncLabel();
}

void TextField::setMaxLength(int codePoints) {
    maxLength_ = codePoints > 0 ? codePoints : 0;
    // setText does the cutting; text that already fits is left alone.
    if (maxLength_ > 0 && textFieldCodePoints(text_) > size_t(maxLength_)) setText(text_);
}

bool TextField::isAttached() const {
    TextInput* in = TextInput::live();
    return in && in->field_ == this;
}

void TextField::attachInput() {
    TextInput& in = TextInput::get();
    if (in.field_ == this) return;
    if (TextField* prev = in.field_) {
        // The DETACH handler may drop the last reference to prev, which is still in use here.
        holdUntilFrameEnd(prev);
        // Cleared before the event, so isAttached() is already false in the handler.
        in.field_ = nullptr;
        prev->raise(TextFieldEventType::DETACH);
    }
    in.field_ = this;
    raise(TextFieldEventType::ATTACH);
}

void TextField::detachInput() {
    TextInput* in = TextInput::live();
    if (!in || in->field_ != this) return;
    in->field_ = nullptr;
    raise(TextFieldEventType::DETACH);
}

bool TextField::insertFromKeyboard(const std::string& utf8) {
    std::string add = utf8;
    if (maxLength_ > 0) {
        size_t have = textFieldCodePoints(text_);
        if (have >= size_t(maxLength_)) return false;
        // Only the room left is filled: with a maximum of 5 and 3 present, typing 4 code points
        // adds the first 2.
        add = textFieldFirstCodePoints(add, size_t(maxLength_) - have);
    }
    if (add.empty()) return false;
    text_ += add;
    syncLabel();
    raise(TextFieldEventType::INSERT);
    return true;
}

bool TextField::deleteFromKeyboard() {
    if (text_.empty()) return false;
    // Erases from there to the end, so a multi-byte character goes as a whole.
    text_.erase(textFieldLastStart(text_));
    syncLabel();
    raise(TextFieldEventType::DELETE_BACKWARD);
    return true;
}

void TextField::raise(TextFieldEventType type) {
    if (!callback_) return;
    EventCallback fn = callback_;  // the handler may replace it or close its panel
    fn(this, type);
}

void TextField::releasedInside(Touch*) { attachInput(); }

void TextField::onExit() {
    // A field that leaves the screen loses the keyboard without an event:
    // its panel is going away.
    if (TextInput* in = TextInput::live())
        if (in->field_ == this) in->field_ = nullptr;
    Widget::onExit();
}

void TextField::setContentSize(const Size& s) {
    // Remembered even when the size is not fixed; fixedSizeChanged applies it once it is.
    customSize_ = s;
    if (isFixedSize()) Node::setContentSize(s);
}

void TextField::fixedSizeChanged() {
    syncLabel();
    if (isFixedSize()) Node::setContentSize(customSize_);
}

void TextField::syncLabel() {
    label_->setText(*shownText());
    // With a fixed size the label still measures the text, but the node keeps its own size.
    if (!isFixedSize()) Node::setContentSize(label_->contentSize());
}

void TextField::describe(Dump& d) const {
    Widget::describe(d);
    if (!text_.empty()) d.str("text", text_);
    if (!placeholder_.empty()) d.str("ph", placeholder_);
    if (isAttached()) d.field("ime", "1");
}

// ---------- keyboard ----------

TextInput::TextInput() { g_liveTextInput = this; }

TextInput::~TextInput() {
    // A newer keyboard may have taken the pointer over; that one stays.
    if (g_liveTextInput == this) g_liveTextInput = nullptr;
}

TextInput* TextInput::live() { return g_liveTextInput; }

bool TextInput::insert(const std::string& utf8) {
    if (!field_) {
        log("TextInput: text typed while no text field has the keyboard");
        return false;
    }
    if (!textFieldIsUtf8(utf8)) {
        log("TextInput: typed text is not UTF-8 (%zu bytes); dropped", utf8.size());
        return false;
    }
    TextField* f = field_;
    // A handler may release the field while the field's own method is still running.
    holdUntilFrameEnd(f);
    // For ab, newline, cd: ab is inserted, the keyboard closes and cd is dropped. A lone newline
    // inserts nothing but still returns true. field_ is compared again after the insert because
    // the handler may have moved or closed the keyboard.
    size_t nl = utf8.find('\n');
    bool sent = f->insertFromKeyboard(nl == std::string::npos ? utf8 : utf8.substr(0, nl));
    // The return key closes the keyboard.
    if (nl != std::string::npos && field_ == f) {
        f->detachInput();
        sent = true;
    }
    return sent;
}

bool TextInput::deleteBackward() {
    if (!field_) {
        log("TextInput: backspace while no text field has the keyboard");
        return false;
    }
    TextField* f = field_;
    holdUntilFrameEnd(f);
    return f->deleteFromKeyboard();
}

bool TextInput::close() {
    if (!field_) return false;
    TextField* f = field_;
    holdUntilFrameEnd(f);
    f->detachInput();
    return true;
}

}  // namespace eng::ui
