#include "tests/support/Screenshot.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <sys/stat.h>
#include <unistd.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/engine/Button.h"
#include "platform/engine/CheckBox.h"
#include "platform/engine/Label.h"
#include "platform/engine/Layout.h"
#include "platform/engine/ListView.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Node.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Text.h"
#include "platform/engine/TextField.h"
#include "platform/engine/TileMap.h"
#include "platform/skeleton/SkeletonNode.h"

#ifndef CORE_BUILD_DIR
#define CORE_BUILD_DIR "build"
#endif

namespace eng::test {

Color4B ScreenPicture::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color4B(0, 0, 0, 0);
    return pixels[size_t(y) * size_t(width) + size_t(x)];
}

Color4B ScreenPicture::atPoint(const Vec2& p) const {
    double x = std::floor((double(p.x) - origin.x) * scale);
    double y = std::floor((double(pointsHigh) - (double(p.y) - origin.y)) * scale);
    if (!(x >= 0 && y >= 0 && x < width && y < height)) return Color4B(0, 0, 0, 0);
    return at(int(x), int(y));
}

// The painter's own names live in their own namespace: the harness is a
// unity build.
namespace screen_painter {

// Fonts from Debian's fonts-dejavu-core, read straight from their files with
// FreeType: the same glyphs on every machine, whatever fontconfig would
// pick. Texts take the monospaced face, so one horizontal squeeze fits every
// glyph into the cell the metric gives it.
const char* const kTextFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
const char* const kNameFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Hangul, kana and Han from fonts-noto-cjk (one face of the collection holds
// them all), Thai from fonts-tlwg-loma-ttf: DejaVu has none of them.
const char* const kCjkFontFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
const char* const kThaiFontFile = "/usr/share/fonts/truetype/tlwg/Loma.ttf";

struct Fonts {
    FT_Library library = nullptr;
    cairo_font_face_t* text = nullptr;
    cairo_font_face_t* names = nullptr;
    cairo_font_face_t* cjk = nullptr;
    cairo_font_face_t* thai = nullptr;
};

cairo_font_face_t* loadFace(FT_Library lib, const char* file, const char* fallbackFamily) {
    FT_Face face = nullptr;
    if (lib && FT_New_Face(lib, file, 0, &face) == 0) {
        cairo_font_face_t* f = cairo_ft_font_face_create_for_ft_face(face, 0);
        static const cairo_user_data_key_t kFaceKey{};
        if (cairo_font_face_set_user_data(f, &kFaceKey, face, [](void* p) { FT_Done_Face(FT_Face(p)); }) ==
            CAIRO_STATUS_SUCCESS)
            return f;
        cairo_font_face_destroy(f);
        FT_Done_Face(face);
    }
    // Without the font package the picture still reads, in what the system has.
    return cairo_toy_font_face_create(fallbackFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
}

// Loaded once and kept for the life of the process: cairo's font caches
// hold the faces past any one picture.
const Fonts& fonts() {
    static const Fonts* loaded = [] {
        auto* f = new Fonts();
        if (FT_Init_FreeType(&f->library) != 0) f->library = nullptr;
        f->text = loadFace(f->library, kTextFontFile, "monospace");
        f->names = loadFace(f->library, kNameFontFile, "sans-serif");
        f->cjk = loadFace(f->library, kCjkFontFile, "sans-serif");
        f->thai = loadFace(f->library, kThaiFontFile, "sans-serif");
        return f;
    }();
    return *loaded;
}

// The face that has the code point's glyph: the texts' own face for the
// Latin scripts, the CJK or Thai face for theirs.
cairo_font_face_t* faceFor(uint32_t cp) {
    const Fonts& f = fonts();
    if (cp >= 0x0E00 && cp <= 0x0E7F) return f.thai;
    const bool cjk = (cp >= 0x1100 && cp <= 0x11FF) ||   // Hangul jamo
                     (cp >= 0x2E80 && cp <= 0x9FFF) ||   // CJK radicals, punctuation, kana, Han
                     (cp >= 0xA960 && cp <= 0xA97F) ||   // Hangul jamo extended
                     (cp >= 0xAC00 && cp <= 0xD7FF) ||   // Hangul syllables
                     (cp >= 0xF900 && cp <= 0xFAFF) ||   // CJK compatibility
                     (cp >= 0xFE30 && cp <= 0xFE4F) ||   // CJK compatibility forms
                     (cp >= 0xFF00 && cp <= 0xFFEF) ||   // full and half width forms
                     (cp >= 0x20000 && cp <= 0x3FFFF);   // Han extensions
    return cjk ? f.cjk : f.text;
}

const Color3B kPressedStroke{255, 214, 10};
const Color3B kDisabledGrey{120, 120, 120};
const Color3B kViewFrame{110, 170, 240};

struct Look {
    Color3B fill;
    double fillAlpha = 0.35;
    Color3B stroke;
    double strokeAlpha = 1;
    double strokeWidth = 2;  // device pixels
    bool dashed = false;
    bool hatched = false;
    // A dark line round the outside of the stroke: a white picture on the
    // white screen, or a dark one on a dark fill, still shows its box.
    bool halo = false;
};

struct Painter {
    cairo_t* cr = nullptr;
    double scale = 1;
    Vec2 origin;
    double pointsHigh = 0;
    int width = 0, height = 0;  // device pixels
};

struct Box {
    double x0, y0, x1, y1;
    double w() const { return x1 - x0; }
    double h() const { return y1 - y0; }
};

double unit(uint8_t v) { return v / 255.0; }

void sourceColour(cairo_t* cr, const Color3B& c, double alpha) {
    cairo_set_source_rgba(cr, unit(c.r), unit(c.g), unit(c.b), std::clamp(alpha, 0.0, 1.0));
}

Color3B multiply(const Color3B& a, const Color3B& b) {
    return Color3B(uint8_t(a.r * b.r / 255), uint8_t(a.g * b.g / 255), uint8_t(a.b * b.b / 255));
}

// Halfway to white: names stay readable on dark fills whatever the tint.
Color3B lighten(const Color3B& c) {
    return Color3B(uint8_t((c.r + 255) / 2), uint8_t((c.g + 255) / 2), uint8_t((c.b + 255) / 2));
}

bool finite(const Affine& a) {
    return std::isfinite(a.a) && std::isfinite(a.b) && std::isfinite(a.c) && std::isfinite(a.d) &&
           std::isfinite(a.tx) && std::isfinite(a.ty);
}

// The device matrix of a node's content space: world space turned over
// (the picture's rows run down) and scaled. False when it collapses (a zero
// scale) or is not a number; nothing of such a node can be seen.
bool localMatrix(const Painter& p, const Node* n, cairo_matrix_t& m) {
    const Affine& w = n->nodeToWorld();
    if (!finite(w)) return false;
    double det = double(w.a) * w.d - double(w.b) * w.c;
    if (!(std::fabs(det) > 1e-12)) return false;
    const double s = p.scale;
    cairo_matrix_init(&m, s * w.a, -s * w.b, s * w.c, -s * w.d, s * (w.tx - p.origin.x),
                      s * (p.pointsHigh - (w.ty - p.origin.y)));
    return true;
}

Box deviceBox(const cairo_matrix_t& m, const Rect& r) {
    double xs[4] = {r.minX(), r.maxX(), r.maxX(), r.minX()};
    double ys[4] = {r.minY(), r.minY(), r.maxY(), r.maxY()};
    Box b{1e300, 1e300, -1e300, -1e300};
    for (int i = 0; i < 4; ++i) {
        double x = xs[i], y = ys[i];
        cairo_matrix_transform_point(&m, &x, &y);
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x);
        b.y1 = std::max(b.y1, y);
    }
    return b;
}

// Builds the rectangle's path in the node's space; the path is kept in
// device space, so strokes after it are in whole pixels whatever the scale.
void rectPath(cairo_t* cr, const cairo_matrix_t& m, const Rect& r) {
    cairo_set_matrix(cr, &m);
    cairo_new_path(cr);
    cairo_rectangle(cr, r.minX(), r.minY(), r.size.width, r.size.height);
    cairo_identity_matrix(cr);
}

void fillRect(Painter& p, const cairo_matrix_t& m, const Rect& r, const Color3B& c, double alpha) {
    if (alpha <= 0) return;
    rectPath(p.cr, m, r);
    sourceColour(p.cr, c, alpha);
    cairo_fill(p.cr);
}

void strokeLine(cairo_t* cr, const cairo_matrix_t& m, double x0, double y0, double x1, double y1) {
    cairo_matrix_transform_point(&m, &x0, &y0);
    cairo_matrix_transform_point(&m, &x1, &y1);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

// A short text at the top left inside a device box, kept inside it, with a
// dark halo so it reads on any fill.
void drawName(Painter& p, const std::vector<std::string>& lines, const Box& b, const Color3B& c, double alpha) {
    if (lines.empty() || alpha <= 0) return;
    double px = std::clamp(11 * p.scale, 7.0, 11.0);
    if (b.w() < 2 * px || b.h() < px) return;  // too small to say anything legible
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_rectangle(cr, b.x0, b.y0, b.w(), b.h());
    cairo_clip(cr);
    cairo_set_font_face(cr, fonts().names);
    cairo_set_font_size(cr, px);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    double y = b.y0 + 3 + fe.ascent;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        cairo_new_path(cr);
        cairo_move_to(cr, b.x0 + 4, y);
        cairo_text_path(cr, validUtf8(line).c_str());
        cairo_set_source_rgba(cr, 0, 0, 0, 0.75 * alpha);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke_preserve(cr);
        sourceColour(cr, lighten(c), alpha);
        cairo_fill(cr);
        y += fe.height;
    }
    cairo_restore(cr);
}

void drawFrame(Painter& p, const cairo_matrix_t& m, const Rect& r, const Look& look, double op) {
    cairo_t* cr = p.cr;
    cairo_save(cr);
    rectPath(cr, m, r);
    if (look.fillAlpha > 0) {
        sourceColour(cr, look.fill, look.fillAlpha * op);
        cairo_fill_preserve(cr);
    }
    if (look.hatched) {
        cairo_save(cr);
        cairo_clip_preserve(cr);
        Box b = deviceBox(m, r);
        cairo_new_path(cr);
        for (double x = b.x0 - b.h(); x < b.x1; x += 10) {
            cairo_move_to(cr, x, b.y1);
            cairo_line_to(cr, x + b.h(), b.y0);
        }
        sourceColour(cr, look.stroke, 0.45 * op);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_restore(cr);
        rectPath(cr, m, r);
    }
    if (look.dashed) {
        const double dash[] = {6, 4};
        cairo_set_dash(cr, dash, 2, 0);
    }
    if (look.halo) {
        // Inside the box only, so its extent stays the node's: along the
        // edge, under the picture's own stroke, a dark band and then a thin
        // light line, so one of the three shows on any colour.
        cairo_save(cr);
        cairo_clip_preserve(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.7 * look.strokeAlpha * op);
        cairo_set_line_width(cr, 2 * look.strokeWidth + 6);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.7 * look.strokeAlpha * op);
        cairo_set_line_width(cr, 2 * look.strokeWidth + 4);
        cairo_stroke_preserve(cr);
        cairo_restore(cr);
    }
    sourceColour(cr, look.stroke, look.strokeAlpha * op);
    cairo_set_line_width(cr, look.strokeWidth);
    cairo_stroke(cr);
    cairo_restore(cr);
}

Look pictureLook(const Color3B& colour) {
    Look l;
    l.fill = colour;
    l.stroke = colour;
    l.halo = true;
    return l;
}

Rect contentRect(const Node* n) { return Rect(0, 0, n->contentSize().width, n->contentSize().height); }

// A picture that covers the whole screen is a backdrop (a screen's
// background): on the phone nothing behind it shows, so neither does it
// here. Touch areas cut from a transparent picture cover the screen too
// and hide nothing.
bool hidesWhatIsBehind(const Painter& p, const cairo_matrix_t& m, const Rect& r, const std::string& name) {
    if (name.empty() || name.find("transparent") != std::string::npos) return false;
    if (m.xy != 0 || m.yx != 0) return false;  // turned: its box is no rectangle of the screen
    const Box b = deviceBox(m, r);
    return b.x0 <= 0.5 && b.y0 <= 0.5 && b.x1 >= p.width - 0.5 && b.y1 >= p.height - 0.5;
}

void drawPicture(Painter& p, const Node* n, const cairo_matrix_t& m, const Rect& r, const std::string& name,
                 const Look& look, const std::string& extra = "") {
    double op = n->displayedOpacity() / 255.0;
    if (hidesWhatIsBehind(p, m, r, name))
        fillRect(p, m, r, Color3B(kScreenBackground.r, kScreenBackground.g, kScreenBackground.b), op);
    drawFrame(p, m, r, look, op);
    std::vector<std::string> lines{name.empty() ? "(no picture)" : name};
    if (!extra.empty()) lines.push_back(extra);
    drawName(p, lines, deviceBox(m, r), look.stroke, op);
}

// --- text ---

struct Ink {
    Color3B colour;
    double alpha;
    bool outline = false;
    Color3B outlineColour;
    double outlineAlpha = 1;
    double outlineWidth = 1;
};

Ink inkOf(const Node* n, const Label* l, const Color4B& text) {
    double op = n->displayedOpacity() / 255.0;
    Ink ink;
    ink.colour = multiply(Color3B(text.r, text.g, text.b), n->displayedColor());
    ink.alpha = text.a / 255.0 * op;
    if (l->hasOutline()) {
        const Color4B& o = l->outlineColor();
        ink.outline = true;
        ink.outlineColour = Color3B(o.r, o.g, o.b);
        ink.outlineAlpha = o.a / 255.0 * op;
        ink.outlineWidth = l->outlineWidth() > 0 ? l->outlineWidth() : 1;
    }
    return ink;
}

// The label's lines inside an area of the node's space, aligned as the
// label says; each code point stands where the label metric places it and
// is squeezed or stretched to the width the metric gives it. Nothing is
// clipped: text past the area shows past it, as it does in the layout.
void drawLines(Painter& p, const cairo_matrix_t& m, const Label* l, const Size& area, const Ink& ink) {
    size_t n = l->lineCount();
    if (n == 0 || ink.alpha <= 0) return;
    cairo_t* cr = p.cr;
    const double lh = l->lineHeight();
    const double fs = l->isCharMap() ? lh * 0.8 : l->fontSize();
    // Sizes no screen shows (and that cairo's font matrix cannot take) draw only the box.
    if (!(fs * p.scale >= 0.05 && fs * p.scale <= 4000) || !(lh > 0) || !std::isfinite(lh)) return;
    cairo_save(cr);
    cairo_set_font_face(cr, fonts().text);
    cairo_set_font_size(cr, fs);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    const double block = lh * double(n);
    double top;  // in the node's space, y up
    switch (l->vAlign()) {
        case TextVAlignment::TOP: top = area.height; break;
        case TextVAlignment::CENTER: top = (area.height + block) / 2; break;
        default: top = block; break;
    }
    // Centres the font's ascent and descent in the line.
    const double drop = (lh - (fe.ascent + fe.descent)) / 2 + fe.ascent;
    for (size_t i = 0; i < n; ++i) {
        std::vector<PlacedGlyph> glyphs = l->lineGlyphs(i);
        if (glyphs.empty()) continue;
        double width = glyphs.back().x + glyphs.back().advance;
        double x0 = 0;
        if (l->hAlign() == TextHAlignment::CENTER) x0 = (area.width - width) / 2;
        else if (l->hAlign() == TextHAlignment::RIGHT) x0 = area.width - width;
        double baseline = top - double(i) * lh - drop;
        const std::string& text = l->lines()[i];
        double baseEnd = x0;  // where the last spacing glyph's cell ends
        for (const PlacedGlyph& g : glyphs) {
            if (g.codePoint == ' ' || g.codePoint == '\t' || g.codePoint < 0x20) continue;
            // A combining mark has no cell of its own: it goes over the letter
            // it marks, unsqueezed.
            const bool mark = isCombiningMark(uint32_t(g.codePoint));
            const double at = mark ? baseEnd : x0 + g.x;
            if (!mark) baseEnd = x0 + g.x + g.advance;
            // Cairo takes only UTF-8; a bad byte shows as the replacement mark.
            std::string bytes = validUtf8(text.substr(g.begin, g.end - g.begin));
            cairo_set_font_face(cr, faceFor(uint32_t(g.codePoint)));
            cairo_set_matrix(cr, &m);
            cairo_translate(cr, at, baseline);
            cairo_scale(cr, 1, -1);  // glyphs stand up in the node's y-up space
            cairo_text_extents_t te;
            cairo_text_extents(cr, bytes.c_str(), &te);
            if (!mark && te.x_advance > 0 && g.advance > 0) cairo_scale(cr, g.advance / te.x_advance, 1);
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 0);
            cairo_text_path(cr, bytes.c_str());
            if (ink.outline) {
                sourceColour(cr, ink.outlineColour, ink.outlineAlpha);
                cairo_set_line_width(cr, 2 * ink.outlineWidth);
                cairo_stroke_preserve(cr);
            }
            sourceColour(cr, ink.colour, ink.alpha);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

// A faint box of the laid-out size under the text, so its extent shows.
void drawTextBox(Painter& p, const cairo_matrix_t& m, const Rect& r, const Ink& ink) {
    fillRect(p, m, r, ink.colour, 0.14 * ink.alpha);
}

void drawLabel(Painter& p, const Node* n, const cairo_matrix_t& m, const Label* l, const Color4B& text) {
    Ink ink = inkOf(n, l, text);
    drawTextBox(p, m, contentRect(n), ink);
    drawLines(p, m, l, n->contentSize(), ink);
}

void drawTextField(Painter& p, const ui::TextField* f, const cairo_matrix_t& m) {
    const Label* l = f->label();
    bool empty = f->text().empty();
    Ink ink = inkOf(f, l, empty ? f->placeholderColor() : f->textColor());
    double op = f->displayedOpacity() / 255.0;
    Look frame;
    frame.fillAlpha = 0;
    frame.stroke = ink.colour;
    frame.strokeAlpha = 0.5;
    frame.strokeWidth = 1;
    drawFrame(p, m, contentRect(f), frame, op);
    drawTextBox(p, m, contentRect(f), ink);
    drawLines(p, m, l, f->contentSize(), ink);
    if (f->isAttached()) {
        // The caret after what is typed (at the start while it shows the placeholder).
        size_t last = l->lineCount() ? l->lineCount() - 1 : 0;
        double w = empty ? 0 : l->lineWidth(last);
        double x = 0;
        Size area = f->contentSize();
        if (l->hAlign() == TextHAlignment::CENTER) x = (area.width - w) / 2;
        else if (l->hAlign() == TextHAlignment::RIGHT) x = area.width - w;
        x += empty ? 0 : w;
        double lh = l->lineHeight();
        double y0 = (area.height - lh) / 2;
        cairo_new_path(p.cr);
        strokeLine(p.cr, m, x + 1, y0, x + 1, y0 + lh);
        sourceColour(p.cr, Color3B::WHITE, op);
        cairo_set_line_width(p.cr, 2);
        cairo_stroke(p.cr);
    }
}

// --- widgets and pictures ---

void drawButton(Painter& p, const ui::Button* b, const cairo_matrix_t& m) {
    Color3B c = b->displayedColor();
    Look look = pictureLook(c);
    std::string state;
    if (!b->isEnabled()) {
        look.fill = kDisabledGrey;
        look.stroke = kDisabledGrey;
        look.fillAlpha = 0.5;
        look.dashed = true;
        look.hatched = true;
        state = "[disabled]";
    } else if (b->isHighlighted() && !b->pressedImage().empty()) {
        // Held down it shows its pressed picture; one that has none looks
        // the same held or not (a touch area over an icon), as on the phone.
        look.fillAlpha = 0.75;
        look.stroke = kPressedStroke;
        look.strokeWidth = 3;
        state = "[pressed]";
    }
    drawPicture(p, b, m, contentRect(b), b->shownImage(), look, state);
}

void drawCheckBox(Painter& p, const ui::CheckBox* box, const cairo_matrix_t& m) {
    Look look = pictureLook(box->displayedColor());
    bool enabled = box->isEnabled();
    std::string bg = box->backgroundImage();
    if (!enabled) {
        look.fill = look.stroke = kDisabledGrey;
        look.dashed = true;
        if (!box->backgroundDisabledImage().empty()) bg = box->backgroundDisabledImage();
    }
    Rect r = contentRect(box);
    std::string cross;
    if (box->isSelected()) {
        cross = enabled || box->crossDisabledImage().empty() ? box->crossImage() : box->crossDisabledImage();
        if (cross.empty()) cross = "(selected)";
        double op = box->displayedOpacity() / 255.0;
        cairo_new_path(p.cr);
        strokeLine(p.cr, m, r.minX() + r.size.width * 0.2, r.minY() + r.size.height * 0.2,
                   r.maxX() - r.size.width * 0.2, r.maxY() - r.size.height * 0.2);
        strokeLine(p.cr, m, r.minX() + r.size.width * 0.2, r.maxY() - r.size.height * 0.2,
                   r.maxX() - r.size.width * 0.2, r.minY() + r.size.height * 0.2);
        sourceColour(p.cr, lighten(look.stroke), op);
        cairo_set_line_width(p.cr, 3);
        cairo_stroke(p.cr);
    }
    drawPicture(p, box, m, r, bg, look, cross);
}

void drawNineSlice(Painter& p, const NineSliceSprite* s, const cairo_matrix_t& m) {
    Rect r = contentRect(s);
    drawPicture(p, s, m, r, s->frameName(), pictureLook(s->displayedColor()));
    // The cap lines, where the corners end: thirds of the frame when unset.
    Size f = s->defaultSize();
    Rect caps = s->capInsets();
    if (caps.size.width <= 0 || caps.size.height <= 0)
        caps = Rect(f.width / 3, f.height / 3, f.width / 3, f.height / 3);
    double left = caps.minX(), right = f.width - caps.maxX();
    double bottom = f.height - caps.maxY(), top = caps.minY();
    if (!(left >= 0 && right >= 0 && top >= 0 && bottom >= 0)) return;
    if (left + right > r.size.width || top + bottom > r.size.height) return;
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_new_path(cr);
    strokeLine(cr, m, r.minX() + left, r.minY(), r.minX() + left, r.maxY());
    strokeLine(cr, m, r.maxX() - right, r.minY(), r.maxX() - right, r.maxY());
    strokeLine(cr, m, r.minX(), r.minY() + bottom, r.maxX(), r.minY() + bottom);
    strokeLine(cr, m, r.minX(), r.maxY() - top, r.maxX(), r.maxY() - top);
    const double dash[] = {2, 3};
    cairo_set_dash(cr, dash, 2, 0);
    sourceColour(cr, s->displayedColor(), 0.45 * s->displayedOpacity() / 255.0);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawLayout(Painter& p, const ui::Layout* l, const cairo_matrix_t& m) {
    double op = l->displayedOpacity() / 255.0;
    Rect r = contentRect(l);
    if (l->backgroundColorType() == ui::BackgroundColorType::SOLID)
        fillRect(p, m, r, l->backgroundColor(), l->backgroundOpacity() / 255.0 * op);
    if (!l->backgroundImage().empty()) {
        Rect img = r;
        if (!l->isBackgroundNineSlice()) {
            // Not stretched: the picture at its own size, centred.
            Size s = l->backgroundImageSize();
            img = Rect((r.size.width - s.width) / 2, (r.size.height - s.height) / 2, s.width, s.height);
        }
        drawPicture(p, l, m, img, l->backgroundImage(), pictureLook(l->displayedColor()));
    }
    if (dynamic_cast<const ui::ScrollView*>(l)) {
        // The view rectangle its children are clipped to.
        Look view;
        view.fillAlpha = 0;
        view.stroke = kViewFrame;
        view.strokeAlpha = 0.8;
        view.strokeWidth = 1;
        view.dashed = true;
        drawFrame(p, m, r, view, op);
    }
}

// Bars grow from the midpoint along the change rate; a radial sweep turns
// clockwise from twelve o'clock (anticlockwise when reversed).
void drawProgress(Painter& p, const ProgressTimer* t, const cairo_matrix_t& m) {
    double op = t->displayedOpacity() / 255.0;
    Rect r = contentRect(t);
    Color3B c = t->displayedColor();
    Look faint = pictureLook(c);
    faint.fillAlpha = 0.12;
    faint.strokeAlpha = 0.6;
    faint.strokeWidth = 1;
    drawFrame(p, m, r, faint, op);
    double a = t->percentage() / 100.0;
    cairo_t* cr = p.cr;
    cairo_save(cr);
    if (t->type() == ProgressTimer::Type::BAR) {
        Vec2 mid = t->midpoint(), rate = t->barChangeRate();
        double offX = ((1 - rate.x) + a * rate.x) / 2, offY = ((1 - rate.y) + a * rate.y) / 2;
        double minX = mid.x - offX, maxX = mid.x + offX, minY = mid.y - offY, maxY = mid.y + offY;
        if (minX < 0) { maxX -= minX; minX = 0; }
        if (maxX > 1) { minX -= maxX - 1; maxX = 1; }
        if (minY < 0) { maxY -= minY; minY = 0; }
        if (maxY > 1) { minY -= maxY - 1; maxY = 1; }
        Rect fill(float(r.size.width * minX), float(r.size.height * minY), float(r.size.width * (maxX - minX)),
                  float(r.size.height * (maxY - minY)));
        fillRect(p, m, fill, c, 0.6 * op);
    } else if (a > 0) {
        rectPath(cr, m, r);
        cairo_clip(cr);
        double cx = r.size.width * t->midpoint().x, cy = r.size.height * t->midpoint().y;
        double radius = 2.0 * (r.size.width + r.size.height) + 1;
        // In the node's space y is up: twelve o'clock is +pi/2, clockwise is decreasing angle.
        double start = M_PI / 2, sweep = 2 * M_PI * a;
        cairo_set_matrix(cr, &m);
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        if (t->isReverseDirection()) cairo_arc(cr, cx, cy, radius, start, start + sweep);
        else cairo_arc_negative(cr, cx, cy, radius, start, start - sweep);
        cairo_close_path(cr);
        cairo_identity_matrix(cr);
        sourceColour(cr, c, 0.6 * op);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    const Sprite* s = t->sprite();
    char pct[32];
    std::snprintf(pct, sizeof pct, "%g%%", double(t->percentage()));
    drawName(p, {s ? s->frameName() : "(no sprite)", pct}, deviceBox(m, r), c, op);
}

void drawSkeleton(Painter& p, const skel::SkeletonNode* s, const cairo_matrix_t& m) {
    Look look = pictureLook(s->displayedColor());
    look.fillAlpha = 0.15;
    look.dashed = true;
    std::string anim;
    if (const skel::TrackState* t = s->current(0)) anim = t->name;
    drawPicture(p, s, m, s->data()->bounds(), s->data()->skeletonFile(), look, anim);
}

// Tiles that have no sprite of their own yet: one cell each, its colour
// picked by its tile id so the map's pattern shows.
void drawTileLayer(Painter& p, const TileLayer* layer, const cairo_matrix_t& m) {
    double op = layer->displayedOpacity() / 255.0;
    Size n = layer->layerSize(), t = layer->tileSize();
    if (op <= 0 || t.width <= 0 || t.height <= 0) return;
    for (int row = 0; row < int(n.height); ++row) {
        for (int col = 0; col < int(n.width); ++col) {
            const Vec2 coord{float(col), float(row)};
            uint32_t gid = layer->gidAt(coord);
            if (gid == 0 || layer->madeTileAt(coord)) continue;
            Vec2 at = layer->positionAt(coord);
            Rect cell(at.x, at.y, t.width, t.height);
            Color3B c(uint8_t(90 + (gid * 67) % 150), uint8_t(90 + (gid * 131) % 150), uint8_t(90 + (gid * 29) % 150));
            Look look = pictureLook(multiply(c, layer->displayedColor()));
            look.fillAlpha = 0.3;
            look.strokeAlpha = 0.5;
            look.strokeWidth = 1;
            drawFrame(p, m, cell, look, op);
            drawName(p, {"#" + std::to_string(gid)}, deviceBox(m, cell), look.stroke, op);
        }
    }
}

// Pictures that are a flat translucent colour, not a window: the mask a
// panel lays over the screen behind it dims it, as the player sees it.
struct FlatPicture {
    const char* frame;
    Color3B colour;
    double alpha;
};
const FlatPicture kFlatPictures[] = {
    {"mask_bg.png", Color3B(0, 0, 0), 0.6},
};

const FlatPicture* flatPicture(const std::string& frame) {
    for (const FlatPicture& f : kFlatPictures)
        if (frame == f.frame) return &f;
    return nullptr;
}

// True when the node is such a picture, drawn as its flat colour.
bool drawFlat(Painter& p, const Node* n, const cairo_matrix_t& m, const std::string& frame) {
    const FlatPicture* f = flatPicture(frame);
    if (!f) return false;
    fillRect(p, m, contentRect(n), multiply(f->colour, n->displayedColor()), f->alpha * n->displayedOpacity() / 255.0);
    return true;
}

void drawSelf(Painter& p, const Node* n, const cairo_matrix_t& m) {
    if (n->displayedOpacity() == 0) return;
    if (auto* s = dynamic_cast<const Sprite*>(n); s && drawFlat(p, n, m, s->frameName())) return;
    if (auto* s = dynamic_cast<const NineSliceSprite*>(n); s && drawFlat(p, n, m, s->frameName())) return;
    if (auto* b = dynamic_cast<const ui::Button*>(n)) return drawButton(p, b, m);
    if (auto* c = dynamic_cast<const ui::CheckBox*>(n)) return drawCheckBox(p, c, m);
    if (auto* f = dynamic_cast<const ui::TextField*>(n)) return drawTextField(p, f, m);
    if (auto* t = dynamic_cast<const ui::Text*>(n)) return drawLabel(p, t, m, t->label(), t->textColor());
    if (auto* l = dynamic_cast<const ui::Layout*>(n)) return drawLayout(p, l, m);
    if (auto* l = dynamic_cast<const Label*>(n)) return drawLabel(p, l, m, l, l->textColor());
    if (auto* s = dynamic_cast<const Sprite*>(n))
        return drawPicture(p, s, m, contentRect(s), s->frameName(), pictureLook(s->displayedColor()));
    if (auto* s = dynamic_cast<const NineSliceSprite*>(n)) return drawNineSlice(p, s, m);
    if (auto* t = dynamic_cast<const ProgressTimer*>(n)) return drawProgress(p, t, m);
    if (auto* s = dynamic_cast<const skel::SkeletonNode*>(n)) return drawSkeleton(p, s, m);
    if (auto* t = dynamic_cast<const TileLayer*>(n)) return drawTileLayer(p, t, m);
    if (dynamic_cast<const ColourLayer*>(n))
        return fillRect(p, m, contentRect(n), n->displayedColor(), n->displayedOpacity() / 255.0);
    // Plain nodes, layers, scenes and bare widgets show nothing of their own.
}

void drawTree(Painter& p, const Node* n) {
    if (!n->isVisible()) return;
    // List rows and parallax children stand where the next visit puts them.
    n->settle();
    cairo_matrix_t m;
    if (!localMatrix(p, n, m)) return;
    const std::vector<Node*> kids = n->children();
    size_t firstAbove = 0;
    while (firstAbove < kids.size() && kids[firstAbove]->localZOrder() < 0) ++firstAbove;
    const bool clips = dynamic_cast<const ui::ScrollView*>(n) != nullptr;
    auto drawKids = [&](size_t from, size_t to) {
        if (from >= to) return;
        cairo_save(p.cr);
        if (clips) {
            rectPath(p.cr, m, contentRect(n));
            cairo_clip(p.cr);
        }
        for (size_t i = from; i < to; ++i) drawTree(p, kids[i]);
        cairo_restore(p.cr);
    };
    drawKids(0, firstAbove);
    cairo_save(p.cr);
    drawSelf(p, n, m);
    cairo_restore(p.cr);
    drawKids(firstAbove, kids.size());
}

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

Surface paintSurface(const Node* root, const Size& points, const Vec2& origin, double& scale, std::string& why) {
    if (!(points.width > 0 && points.height > 0) || !std::isfinite(points.width) || !std::isfinite(points.height)) {
        why = "the picture has no area";
        return nullptr;
    }
    double side = std::max(points.width, points.height);
    scale = side > kMaxPictureSide ? kMaxPictureSide / side : 1.0;
    int w = std::max(1, int(std::ceil(points.width * scale - 1e-6)));
    int h = std::max(1, int(std::ceil(points.height * scale - 1e-6)));
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
        why = cairo_status_to_string(cairo_surface_status(s.get()));
        return nullptr;
    }
    cairo_t* cr = cairo_create(s.get());
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, fo);
    cairo_font_options_destroy(fo);
    sourceColour(cr, Color3B(kScreenBackground.r, kScreenBackground.g, kScreenBackground.b), 1);
    cairo_paint(cr);
    Painter p;
    p.cr = cr;
    p.scale = scale;
    p.origin = origin;
    p.pointsHigh = points.height;
    p.width = w;
    p.height = h;
    if (root) drawTree(p, root);
    cairo_status_t st = cairo_status(cr);
    cairo_destroy(cr);
    if (st != CAIRO_STATUS_SUCCESS) {
        why = cairo_status_to_string(st);
        return nullptr;
    }
    cairo_surface_flush(s.get());
    return s;
}

}  // namespace screen_painter

ScreenPicture paintScreen(const Node* root, const Size& points, const Vec2& origin) {
    ScreenPicture pic;
    double scale = 1;
    std::string why;
    screen_painter::Surface s = screen_painter::paintSurface(root, points, origin, scale, why);
    if (!s) return pic;
    pic.width = cairo_image_surface_get_width(s.get());
    pic.height = cairo_image_surface_get_height(s.get());
    pic.scale = float(scale);
    pic.origin = origin;
    pic.pointsHigh = points.height;
    pic.pixels.resize(size_t(pic.width) * size_t(pic.height));
    const unsigned char* data = cairo_image_surface_get_data(s.get());
    int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < pic.height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < pic.width; ++x) {
            uint32_t v = row[x];
            uint32_t a = v >> 24, r = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, b = v & 0xFF;
            // Cairo keeps colours premultiplied by alpha.
            if (a != 0 && a != 255) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            pic.pixels[size_t(y) * size_t(pic.width) + size_t(x)] =
                Color4B(uint8_t(std::min(r, 255u)), uint8_t(std::min(g, 255u)), uint8_t(std::min(b, 255u)), uint8_t(a));
        }
    }
    return pic;
}

bool writeScreenPng(const Node* root, const Size& points, const Vec2& origin, const std::string& path,
                    std::string& why) {
    double scale = 1;
    screen_painter::Surface s = screen_painter::paintSurface(root, points, origin, scale, why);
    if (!s) return false;
    // Only a picture file is ever replaced: a device, a pipe or a folder at
    // the path is refused before anything is opened.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        why = S_ISDIR(st.st_mode) ? "Is a directory" : "not a regular file";
        return false;
    }
    // Written beside the target and renamed over it: a failed write leaves
    // what stood there as it was, and only the temporary goes.
    std::string tmp = path + ".XXXXXX";
    int fd = ::mkstemp(tmp.data());
    FILE* f = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!f) {
        why = std::strerror(errno);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
        }
        return false;
    }
    auto put = [](void* file, const unsigned char* data, unsigned int n) {
        return std::fwrite(data, 1, n, static_cast<FILE*>(file)) == n ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
    };
    cairo_status_t status = cairo_surface_write_to_png_stream(s.get(), put, f);
    int writeErr = status == CAIRO_STATUS_WRITE_ERROR ? errno : 0;
    bool closed = std::fclose(f) == 0;
    if (!closed && status == CAIRO_STATUS_SUCCESS) writeErr = errno;
    if (status == CAIRO_STATUS_SUCCESS && closed) {
        // mkstemp makes the file for its owner alone; a picture is for anyone.
        ::chmod(tmp.c_str(), 0644);
        if (::rename(tmp.c_str(), path.c_str()) == 0) return true;
        writeErr = errno;
    }
    why = writeErr ? std::strerror(writeErr) : cairo_status_to_string(status);
    ::unlink(tmp.c_str());
    return false;
}

namespace {

std::string safeName(const std::string& text) {
    std::string name = text.empty() ? "_" : text;
    for (char& c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) c = '_';
    }
    return name;
}

}  // namespace

std::string pictureFolderOf(const std::string& program) {
    const size_t slash = program.rfind('/');
    std::string name = slash == std::string::npos ? program : program.substr(slash + 1);
    for (const char* prefix : {"test_game_", "test_"}) {
        const size_t n = std::strlen(prefix);
        if (name.size() > n && name.compare(0, n, prefix) == 0) return safeName(name.substr(n));
    }
    return safeName(name);
}

std::string panelScreenPath(const std::string& panelType) {
    const std::string folder = std::string(CORE_BUILD_DIR) + "/screens/" + pictureFolderOf(program_invocation_short_name);
    // Made here, not by whichever test writes first: in a fresh build
    // folder any test of the binary may be the first.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder + "/" + safeName(panelType) + ".png";
}

}  // namespace eng::test
