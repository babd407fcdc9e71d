// Text labels with a deterministic metric, so layouts that depend on label
// widths come out the same on every machine:
//   each code point advances 0.5 x size (below U+0080) or 1.0 x size, and a
//   combining mark (Thai vowel and tone marks, accents) none: it stands over
//   the letter before it, whatever metric is installed;
//   a line is 1.2 x size high;
//   with a box of fixed width the text wraps at words, then at characters,
//   and the box is the content size (a box height of 0 grows with the lines);
//   a char-map label is w x chars by h.
// Text is UTF-8 bytes end to end; a byte that is not valid UTF-8 measures as
// one wide code point.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"

namespace eng {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// One code point of a laid-out line: its bytes within the line and where it
// stands from the line's start, by the metric the label measures with.
struct PlacedGlyph {
    uint32_t codePoint = 0;
    size_t begin = 0, end = 0;
    float x = 0, advance = 0;
};

struct TextMetric {
    std::function<float(uint32_t codePoint, float fontSize)> advance;
    std::function<float(float fontSize)> lineHeight;
    static TextMetric standard();
};

// The metric labels measure with. Tests may install another; labels already
// laid out keep their sizes until their next change.
class TextMetrics : public Service {
public:
    static TextMetrics& get() { return Runtime::get().service<TextMetrics>(); }
    const TextMetric& metric() const { return metric_; }
    void install(TextMetric m);
    void reset() { metric_ = TextMetric::standard(); }

private:
    TextMetric metric_ = TextMetric::standard();
};

// A nonspacing combining mark (general category Mn) of the scripts the game
// shows: it takes no advance of its own.
bool isCombiningMark(uint32_t codePoint);

// The text as labels read it: each byte of a sequence that is not UTF-8
// becomes U+FFFD.
std::string validUtf8(const std::string& text);

class Label : public Node {
public:
    Label();
    // Null when a font file is missing in a strict run (lenient runs take any
    // font). A font name without a font-file extension is a system font.
    static Label* create(const std::string& text, const std::string& fontFile, float size,
                         const Size& box = Size(), TextHAlignment h = TextHAlignment::LEFT,
                         TextVAlignment v = TextVAlignment::TOP);
    // Glyphs of w x h cells from an image, starting at startChar.
    static Label* charMap(const std::string& image, int w, int h, int startChar);
    bool init() override { return true; }

    // The same text again does no new layout.
    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    void setFontSize(float size);
    float fontSize() const { return fontSize_; }
    const std::string& fontFile() const { return font_; }
    void setTextColor(const Color4B& c) { textColor_ = c; }
    const Color4B& textColor() const { return textColor_; }
    void setOutline(const Color4B& c, int width = -1);
    bool hasOutline() const { return outline_; }
    const Color4B& outlineColor() const { return outlineColor_; }
    int outlineWidth() const { return outlineWidth_; }
    // Text styles; the headless draw leaves them out, the dump shows them.
    void enableBold(bool on = true) { bold_ = on; }
    bool isBold() const { return bold_; }
    void enableItalics(bool on = true) { italic_ = on; }
    bool isItalic() const { return italic_; }
    void enableGlow(const Color4B& c) {
        glow_ = true;
        glowColor_ = c;
    }
    void disableGlow() { glow_ = false; }
    bool hasGlow() const { return glow_; }
    const Color4B& glowColor() const { return glowColor_; }
    void setBox(const Size& box);
    const Size& box() const { return box_; }
    void setHAlign(TextHAlignment a) { hAlign_ = a; }
    void setVAlign(TextVAlignment a) { vAlign_ = a; }
    TextHAlignment hAlign() const { return hAlign_; }
    TextVAlignment vAlign() const { return vAlign_; }

    bool isCharMap() const { return charMap_; }
    // The laid-out lines (UTF-8) and how often the label was laid out.
    const std::vector<std::string>& lines() const { return lines_; }
    size_t lineCount() const { return lines_.size(); }
    uint64_t layoutCount() const { return layouts_; }
    // The code points of line i placed by the metric (a char map's cells);
    // empty past the last line. What draws the text places it by these, so
    // a line is as wide on screen as in the layout.
    std::vector<PlacedGlyph> lineGlyphs(size_t i) const;
    float lineWidth(size_t i) const;
    // The height of one line (a char map's cell height).
    float lineHeight() const;

    const std::string* shownText() const override { return &text_; }
    Vec2 defaultAnchor() const override { return Vec2(0.5f, 0.5f); }
    // The size the text lays out to.
    Size defaultSize() const override { return laidOut_; }
    void describe(Dump& d) const override;
    // The text fields of a dump line (text, font, size, outline, bold,
    // italic, glow, box), for
    // widgets that show a label.
    void describeText(Dump& d) const;

private:
    void layout();

    std::string text_;
    std::string font_;
    float fontSize_ = 0;
    Size box_;
    TextHAlignment hAlign_ = TextHAlignment::LEFT;
    TextVAlignment vAlign_ = TextVAlignment::TOP;
    Color4B textColor_ = Color4B::WHITE;
    bool outline_ = false;
    Color4B outlineColor_ = Color4B::BLACK;
    int outlineWidth_ = -1;
    bool bold_ = false;
    bool italic_ = false;
    bool glow_ = false;
    Color4B glowColor_ = Color4B::BLACK;
    bool charMap_ = false;
    int cellW_ = 0, cellH_ = 0, startChar_ = 0;
    std::vector<std::string> lines_;
    Size laidOut_;
    uint64_t layouts_ = 0;
};

}  // namespace eng
