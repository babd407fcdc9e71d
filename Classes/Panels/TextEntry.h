// A one-line text entry: the text field in its box, the typed text kept
// in step with every keyboard change (setText from code raises nothing), a
// limit in bytes that cuts what would pass it at a character's edge, the
// node that rises while the keyboard is open (the panel, most often), and a
// label that mirrors what is typed, when there is one.
//
//   entry_.Build(n[kNameBox], this, TextEntry::Spec{"CREATE_NAME_HINT", tm->GetCharacterNameFont(), 20}
//                                       .Named("name").Limit(24));
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Classes/Panels/PanelLooks.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Types.h"

class TextEntry {
public:
    static constexpr float kRise = 100.0f;
    static constexpr float kRiseSeconds = 0.15f;

    struct Spec {
        Spec() = default;
        Spec(std::string placeholderAlias, std::string fontFile, float size)
            : placeholder(std::move(placeholderAlias)), font(std::move(fontFile)), fontSize(size) {}
        std::string placeholder;  // a text alias
        std::string font;
        float fontSize = 20;
        eng::Color3B color{255, 255, 255};
        eng::Vec2 at{0.5f, 0.5f};  // fractions of the box
        int z = 100;
        std::string name;
        size_t maxBytes = 0;  // 0: no limit
        float rise = kRise;
        float riseSeconds = kRiseSeconds;

        Spec& Color(const eng::Color3B& c) { color = c; return *this; }
        // A named look's size and colour (Classes/Panels/PanelLooks.h).
        Spec& Looks(const TextLook& l) {
            if (l.fontSize > 0) fontSize = l.fontSize;
            if (l.hasColor) color = l.color;
            return *this;
        }
        Spec& At(float fx, float fy) { at = eng::Vec2(fx, fy); return *this; }
        Spec& Named(const std::string& n) { name = n; return *this; }
        Spec& Limit(size_t bytes) { maxBytes = bytes; return *this; }
        Spec& Rise(float points, float seconds = kRiseSeconds) { rise = points; riseSeconds = seconds; return *this; }
    };

    // The field in box, given the box's size (which it keeps only once told
    // to keep its size), its text centred both ways; null (and nothing else) when it
    // cannot be made. lifted rises with the keyboard; null for nothing.
    eng::ui::TextField* Build(eng::Node* box, eng::Node* lifted, const Spec& spec);
    // A label that shows the typed text from now on.
    void Mirror(eng::Label* label);
    // Called after each change the keyboard makes.
    void OnChange(std::function<void(const std::string&)> fn) { onChange_ = std::move(fn); }

    const std::string& Text() const { return text_; }
    // The field, the typed text and the mirror at once (no change call).
    void SetText(const std::string& text);
    void CloseKeyboard();
    eng::ui::TextField* Field() const { return field_; }
    // The lifted node stands raised for the keyboard.
    bool Raised() const { return raised_; }

    // text cut to at most maxBytes, not inside a character (0: as it is).
    static std::string CutToBytes(const std::string& text, size_t maxBytes);

private:
    void onEvent(int type);
    void copyFromField(bool changed);

    eng::ui::TextField* field_ = nullptr;  // held by its box
    eng::Node* lifted_ = nullptr;          // holds the box
    eng::Label* mirror_ = nullptr;
    Spec spec_;
    std::string text_;
    bool raised_ = false;
    std::function<void(const std::string&)> onChange_;
};
