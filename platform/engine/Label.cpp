/*
 * Breaks UTF-8 text into lines and measures them, so a label has its content size before anything
 * is drawn. `decode` turns bytes into code points with their byte ranges, `advanceOf` gives each a
 * width, `wrap` groups them into lines, and `layout` cuts the lines out of the text again. Setters
 * that change a measurement rerun `layout` at once and return early when the value is the same;
 * style setters only store. `lineGlyphs` decodes and measures a finished line anew instead of
 * keeping positions. Labels share the metric of `TextMetrics` and the font lookups of `fontFound`.
 */
#include "platform/engine/Label.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>

#include "platform/engine/AssetRead.h"
#include "platform/engine/Dump.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Texture.h"

namespace eng {
namespace {

// The byte range is half open and ties a code point to its source bytes: "aé" gives {0x61, 0, 1}
// and {0xE9, 1, 3}.
struct Glyph {
    uint32_t cp;
    size_t begin, end;  // bytes of the text
};

// Strict UTF-8; each byte of a bad sequence becomes one U+FFFD.
void decode(const std::string& s, std::vector<Glyph>& out) {
    out.clear();
    // No glyph takes less than one byte, so the byte count is room enough.
    out.reserve(s.size());
    size_t i = 0, n = s.size();
    while (i < n) {
        uint8_t c = uint8_t(s[i]);
        size_t len = 0;
        // `min` is the smallest code point a sequence of this length may carry; anything lower is
        // an overlong form.
        uint32_t cp = 0, min = 0;
        if (c < 0x80) { len = 1; cp = c; }
        else if (c >= 0xC2 && c <= 0xDF) { len = 2; cp = c & 0x1Fu; min = 0x80; }
        else if (c >= 0xE0 && c <= 0xEF) { len = 3; cp = c & 0x0Fu; min = 0x800; }
        else if (c >= 0xF0 && c <= 0xF4) { len = 4; cp = c & 0x07u; min = 0x10000; }
        // `len` is still 0 for a stray continuation byte and for C0, C1 and F5 to FF, which start
        // no sequence. The length test comes before the loop, so a sequence cut off by the end of
        // the text is not read past it.
        bool ok = len > 0 && i + len <= n;
        for (size_t k = 1; ok && k < len; ++k) {
            uint8_t cc = uint8_t(s[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (cc & 0x3Fu);
        }
        // Overlong forms, surrogates and values above U+10FFFF have well-formed bits but are not
        // UTF-8: E0 80 AF gives 0x2F, below its `min` of 0x800.
        if (ok && len > 1 && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            // Only one byte is consumed, so a valid character right after a broken lead survives:
            // E2 41 gives U+FFFD and then 'A', and E0 80 AF gives three U+FFFD.
            out.push_back(Glyph{0xFFFD, i, i + 1});
            ++i;
            continue;
        }
        out.push_back(Glyph{cp, i, i + len});
        i += len;
    }
}

bool isSpace(uint32_t cp) { return cp == ' ' || cp == '\t'; }

// What a code point takes on its line: a mark rides on the glyph before it.
float advanceOf(const TextMetric& m, uint32_t cp, float size) {
    if (cp == '\n' || isCombiningMark(cp)) return 0;
    return m.advance(cp, size);
}

bool isFontFile(const std::string& name) {
    size_t dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    std::string ext = name.substr(dot + 1);
    // The cast keeps a byte above 0x7F from reaching `tolower` as a negative value, which is
    // undefined.
    for (char& ch : ext) ch = char(std::tolower(uint8_t(ch)));
    return ext == "ttf" || ext == "otf" || ext == "ttc" || ext == "fnt";
}

// `width` sums the advances of [begin, end), so spaces dropped at a break count in neither.
struct LineOut {
    size_t begin = 0, end = 0;  // glyph indexes
    float width = 0;
    bool empty = true;
};

// Greedy wrapping of the glyphs [a, b) of one paragraph into lines no wider
// than maxW: at spaces first; a word wider than a line breaks between code
// points (at least one per line). Spaces at a break are dropped.
void wrap(const std::vector<Glyph>& g, const std::vector<float>& adv, size_t a, size_t b, float maxW,
          std::vector<LineOut>& out) {
    LineOut cur;
    cur.begin = cur.end = a;
    auto commit = [&]() {
        out.push_back(cur);
        cur = LineOut();
    };
    auto placeChars = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            // A mark never starts a line: it stays with its letter.
            if (!cur.empty && adv[i] > 0 && cur.width + adv[i] > maxW) commit();
            if (cur.empty) {
                cur.begin = i;
                cur.empty = false;
            }
            cur.width += adv[i];
            cur.end = i + 1;
        }
    };
    bool paraStart = true;
    size_t i = a;
    // Each round takes the spaces [i, j) and the word [j, k) behind them. With advances of 10 and
    // a `maxW` of 50, "ab cdefgh" puts "ab" on a line; the space and the word need 70 more, so the
    // word starts a new line and breaks after 50, giving "ab", "cdefg" and "h".
    while (i < b) {
        size_t j = i;
        float spW = 0;
        while (j < b && isSpace(g[j].cp)) spW += adv[j++];
        size_t k = j;
        float wordW = 0;
        while (k < b && !isSpace(g[k].cp)) wordW += adv[k++];
        if (k == j) break;  // trailing spaces
        if (cur.empty) {
            // An indent at the start of a paragraph stays when it fits with the word.
            if (paraStart && j > i && spW + wordW <= maxW) {
                cur.begin = i;
                cur.empty = false;
                cur.width = spW;
                cur.end = j;
            }
            placeChars(j, k);
        } else if (cur.width + spW + wordW <= maxW) {
            cur.width += spW + wordW;
            cur.end = k;
        } else {
            commit();
            placeChars(j, k);
        }
        paraStart = false;
        i = k;
    }
    // Runs for an empty or all-space paragraph too, so a blank line still yields a line and takes
    // up height.
    commit();
}

}  // namespace

bool isCombiningMark(uint32_t cp) {
    // Ranges of category Mn in the blocks of the game's languages and the
    // general combining blocks.
    static const uint32_t kMarks[][2] = {
        {0x0300, 0x036F},  // combining diacritical marks
        {0x0E31, 0x0E31},   {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E},  // Thai
        {0x0EB1, 0x0EB1},   {0x0EB4, 0x0EBC}, {0x0EC8, 0x0ECE},  // Lao
        {0x1AB0, 0x1ABD},   {0x1DC0, 0x1DFF},                    // diacritical marks extended, supplement
        {0x20D0, 0x20DC},   {0x20E1, 0x20E1}, {0x20E5, 0x20F0},  // marks for symbols
        {0x302A, 0x302D},   {0x3099, 0x309A},                    // ideographic tone marks, kana voicing marks
        {0xFE00, 0xFE0F},   {0xFE20, 0xFE2F},                    // variation selectors, half marks
        {0xE0100, 0xE01EF},                                      // variation selectors supplement
    };
    for (const auto& r : kMarks)
        if (cp >= r[0] && cp <= r[1]) return true;
    return false;
}

std::string validUtf8(const std::string& text) {
    std::vector<Glyph> g;
    decode(text, g);
    std::string out;
    out.reserve(text.size());
    for (const Glyph& gl : g) {
        // The length tells a bad byte from a U+FFFD that is really in the text: the real one spans
        // three bytes and is copied as it is. Each bad byte grows to three.
        if (gl.cp == 0xFFFD && gl.end - gl.begin == 1) out += "\xEF\xBF\xBD";
        else out.append(text, gl.begin, gl.end - gl.begin);
    }
    return out;
}

TextMetric TextMetric::standard() {
    TextMetric m;
    m.advance = [](uint32_t cp, float size) { return cp < 0x80 ? 0.5f * size : size; };
    m.lineHeight = [](float size) { return 1.2f * size; };
    return m;
}

// A metric may bring only one of the two functions. The other is filled in from the standard one,
// because layout calls both and an empty `std::function` throws when called.
void TextMetrics::install(TextMetric m) {
    TextMetric s = TextMetric::standard();
    if (!m.advance) m.advance = s.advance;
    if (!m.lineHeight) m.lineHeight = s.lineHeight;
    metric_ = std::move(m);
}

Label::Label() { anchor_ = Vec2(0.5f, 0.5f); }

namespace {
// A screen makes hundreds of labels in a few fonts: whether a font is
// under an asset root is looked up on disk once. Kept by font for the root
// last asked about (a new root starts over), so a label's lookup makes no
// string.
bool fontFound(const std::string& font) {
    static std::string seenRoot;
    static std::unordered_map<std::string, bool> seen;
    const std::string& root = Runtime::get().config().assetRoot;
    // Misses are kept as well as hits, so a font file that appears later under the same root is
    // not noticed until the root changes.
    if (root != seenRoot) {
        seen.clear();
        seenRoot = root;
    }
    auto it = seen.find(font);
    if (it != seen.end()) return it->second;
    const bool found = assetread::exists(font);
    seen.emplace(font, found);
    return found;
}
}  // namespace

Label* Label::create(const std::string& text, const std::string& fontFile, float size, const Size& box,
                     TextHAlignment h, TextVAlignment v) {
    // Checked before the label is allocated, so a refusal has nothing to free. Names without a
    // font extension skip the lookup.
    if (isFontFile(fontFile) && !fontFound(fontFile)) {
        if (!assetread::lenient()) {
            log("Label: font \"%s\" not found", fontFile.c_str());
            assetread::noteRefused("font", fontFile);
            return nullptr;
        }
        assetread::noteSubstitute("font", fontFile);
    }
    auto* l = new Label();
    // The fields are set directly, not through the setters, so a new label is laid out once.
    l->font_ = fontFile;
    l->fontSize_ = size < 0 ? 0 : size;
    l->box_ = box;
    l->hAlign_ = h;
    l->vAlign_ = v;
    l->text_ = text;
    l->layout();
    l->autorelease();
    return l;
}

Label* Label::charMap(const std::string& image, int w, int h, int startChar) {
    if (!Texture::fromFile(image)) return nullptr;
    auto* l = new Label();
    l->font_ = image;
    l->charMap_ = true;
    l->cellW_ = w < 0 ? 0 : w;
    l->cellH_ = h < 0 ? 0 : h;
    // Recorded only: the layout counts cells and does not depend on which character comes first.
    l->startChar_ = startChar;
    l->layout();
    l->autorelease();
    return l;
}

void Label::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layout();
}

void Label::setFontSize(float size) {
    if (size < 0) size = 0;
    if (size == fontSize_) return;
    fontSize_ = size;
    layout();
}

void Label::setBox(const Size& box) {
    if (box == box_) return;
    box_ = box;
    layout();
}

// No new layout: the outline does not enter the measured size. A negative width means none was
// given, and the dump then leaves it out.
void Label::setOutline(const Color4B& c, int width) {
    outline_ = true;
    outlineColor_ = c;
    outlineWidth_ = width;
}

void Label::layout() {
    ++layouts_;
    lines_.clear();
    std::vector<Glyph> g;
    decode(text_, g);
    if (charMap_) {
        // A char map is always one line, and a newline takes a cell like any other code point.
        // With cells of 16 x 20, "12:30" measures 80 x 20; empty text measures 0 x 0.
        if (!text_.empty()) lines_.push_back(text_);
        laidOut_ = Size(float(cellW_) * float(g.size()), text_.empty() ? 0.f : float(cellH_));
        Node::setContentSize(laidOut_);
        return;
    }
    const TextMetric& m = TextMetrics::get().metric();
    std::vector<float> adv(g.size());
    for (size_t i = 0; i < g.size(); ++i) adv[i] = advanceOf(m, g[i].cp, fontSize_);
    std::vector<LineOut> out;
    bool wraps = box_.width > 0;
    size_t a = 0;
    // `a` may equal the glyph count, so a newline at the end adds an empty last line: "a\n" has
    // two lines. Empty text has none and no height of its own.
    while (!g.empty() && a <= g.size()) {
        size_t b = a;
        while (b < g.size() && g[b].cp != '\n') ++b;
        if (wraps) {
            wrap(g, adv, a, b, box_.width, out);
        } else {
            LineOut l;
            l.begin = a;
            l.end = b;
            for (size_t i = a; i < b; ++i) l.width += adv[i];
            out.push_back(l);
        }
        if (b == g.size()) break;
        a = b + 1;
    }
    float maxW = 0;
    for (const LineOut& l : out) {
        maxW = std::max(maxW, l.width);
        // An empty line may begin past the last glyph, so the range is tested before `g` is
        // indexed. Bytes are copied unrepaired; cuts fall between glyphs, so `lineGlyphs` decodes
        // the same ones again.
        if (l.end > l.begin) lines_.push_back(text_.substr(g[l.begin].begin, g[l.end - 1].end - g[l.begin].begin));
        else lines_.push_back("");
    }
    float height = float(out.size()) * m.lineHeight(fontSize_);
    // With wrapping the box width counts even if every line is narrower. Three lines at size 20
    // under the standard metric in a box 50 wide and 0 high give 50 x 72.
    laidOut_ = Size(wraps ? box_.width : maxW, box_.height > 0 ? box_.height : height);
    Node::setContentSize(laidOut_);
}

std::vector<PlacedGlyph> Label::lineGlyphs(size_t i) const {
    std::vector<PlacedGlyph> out;
    if (i >= lines_.size()) return out;
    std::vector<Glyph> g;
    decode(lines_[i], g);
    const TextMetric& m = TextMetrics::get().metric();
    float x = 0;
    for (const Glyph& gl : g) {
        float adv = charMap_ ? float(cellW_) : advanceOf(m, gl.cp, fontSize_);
        // Byte offsets count from the start of this line, not of the whole text. A combining mark
        // has advance 0, so the glyph after it gets the same `x`.
        out.push_back(PlacedGlyph{gl.cp, gl.begin, gl.end, x, adv});
        x += adv;
    }
    return out;
}

// The end of the last glyph is the sum of all advances; a line index out of range gives no glyphs
// and so 0.
float Label::lineWidth(size_t i) const {
    std::vector<PlacedGlyph> g = lineGlyphs(i);
    return g.empty() ? 0.f : g.back().x + g.back().advance;
}

float Label::lineHeight() const {
    return charMap_ ? float(cellH_) : TextMetrics::get().metric().lineHeight(fontSize_);
}

void Label::describe(Dump& d) const {
    Node::describe(d);
    describeText(d);
}

void Label::describeText(Dump& d) const {
    if (!text_.empty()) d.str("text", text_);
    if (!font_.empty()) d.str("font", font_);
    if (fontSize_ != 0) d.num("fs", fontSize_);
    if (outline_) {
        std::string o = std::to_string(outlineColor_.r) + "," + std::to_string(outlineColor_.g) + "," +
                        std::to_string(outlineColor_.b) + "," + std::to_string(outlineColor_.a);
        // Opaque black with width 2 reads "0,0,0,255/2".
        if (outlineWidth_ >= 0) o += "/" + std::to_string(outlineWidth_);
        d.field("outline", o);
    }
    if (bold_) d.flag("bold");
    if (italic_) d.flag("italic");
    if (glow_)
        d.field("glow", std::to_string(glowColor_.r) + "," + std::to_string(glowColor_.g) + "," +
                            std::to_string(glowColor_.b) + "," + std::to_string(glowColor_.a));
    if (box_.width != 0 || box_.height != 0) d.pair("box", box_.width, box_.height, 'x');
}

}  // namespace eng
