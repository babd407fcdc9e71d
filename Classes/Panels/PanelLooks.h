// Text looks by name: the styles panels repeat (a caption, a title, a price,
// a count), said once and taken by label rows (.Looks(Caption())), text
// entries (TextEntry::Spec::Looks) and dialogs; what a look does not set
// stays the row's own, and a row may still say more after it.
#pragma once

#include <cstdint>

#include "platform/engine/Label.h"
#include "platform/engine/Types.h"

struct TextLook {
    float fontSize = 0;  // 0: the row's own
    bool hasColor = false;
    eng::Color3B color;
    bool outline = false;
    eng::Color4B outlineColor = eng::Color4B::BLACK;
    int outlineWidth = 1;
    bool hasAnchor = false;
    eng::Vec2 anchor;
    bool hasAlign = false;
    eng::TextHAlignment hAlign = eng::TextHAlignment::LEFT;
    eng::TextVAlignment vAlign = eng::TextVAlignment::TOP;

    TextLook& Size(float s) { fontSize = s; return *this; }
    TextLook& Color(uint8_t r, uint8_t g, uint8_t b) { hasColor = true; color = eng::Color3B(r, g, b); return *this; }
    TextLook& Color(const eng::Color3B& c) { hasColor = true; color = c; return *this; }
    TextLook& Outline(const eng::Color4B& c = eng::Color4B::BLACK, int width = 1) {
        outline = true; outlineColor = c; outlineWidth = width; return *this;
    }
    TextLook& Anchor(float x, float y) { hasAnchor = true; anchor = eng::Vec2(x, y); return *this; }
    TextLook& Align(eng::TextHAlignment h, eng::TextVAlignment v = eng::TextVAlignment::TOP) {
        hasAlign = true; hAlign = h; vAlign = v; return *this;
    }
};

// White with a black outline, where the row places it.
inline TextLook Plain() { return TextLook().Color(255, 255, 255).Outline(); }
// A button's, tab's or field's caption: Plain, centred on its place.
inline TextLook Caption() { return Plain().Anchor(0.5f, 0.5f); }
// A caption whose lines are centred too.
inline TextLook CentredCaption() { return Caption().Align(eng::TextHAlignment::CENTER); }
// A window's title: centred, in a wider outline.
inline TextLook Title() { return TextLook().Color(255, 255, 255).Outline(eng::Color4B::BLACK, 2).Anchor(0.5f, 0.5f); }
// A title on a title bar: cream on a dark brown outline, where the row places it.
inline TextLook BarTitle() { return TextLook().Color(243, 228, 216).Outline(eng::Color4B(72, 29, 13, 255)); }
// A price beside its coin: Plain, starting at its place.
inline TextLook Price() { return Plain().Anchor(0, 0.5f); }
// A count at an icon's corner: Plain, ending at its place.
inline TextLook Count() { return Plain().Anchor(1, 0.5f); }
// A heading on the brown equipment windows: pale gold in a brown outline.
inline TextLook WindowHeading() { return TextLook().Color(248, 232, 189).Outline(eng::Color4B(73, 29, 17, 255)); }
// An amount or a heading in the game's gold, in a black outline, where the row places it.
inline TextLook Golden() { return TextLook().Color(255, 187, 0).Outline(); }
