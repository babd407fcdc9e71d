#include "platform/engine/SpriteFrame.h"

#include <tinyxml2.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/engine/AssetRead.h"
#include "platform/engine/Texture.h"

namespace eng {
namespace {

// Sheet lists are small; anything past this is not one.
constexpr size_t kMaxSheetBytes = 16u << 20;
// Larger than any texture the phone can hold.
constexpr float kMaxExtent = 65536;

using tinyxml2::XMLElement;

// The key/value pairs of a plist <dict>.
std::map<std::string, const XMLElement*> dictOf(const XMLElement* dict) {
    // The map points into the XML document and is valid only while that document lives. Null or a
    // non-dict element gives an empty map, and a repeated key keeps its last value.
    std::map<std::string, const XMLElement*> m;
    if (!dict || std::string(dict->Name()) != "dict") return m;
    for (const XMLElement* k = dict->FirstChildElement(); k; k = k->NextSiblingElement()) {
        if (std::string(k->Name()) != "key") continue;
        const XMLElement* v = k->NextSiblingElement();
        if (!v) break;
        m[k->GetText() ? k->GetText() : ""] = v;
        // Steps over the value, so the loop's own advance lands on the next key.
        k = v;
    }
    return m;
}

// The whole text must be a number: "12px" fails because parsing stops at the p. out may already be
// written when this returns false.
bool numberOf(const XMLElement* e, float& out) {
    if (!e || !e->GetText()) return false;
    std::string n = e->Name();
    if (n != "real" && n != "integer" && n != "string") return false;
    char* end = nullptr;
    out = std::strtof(e->GetText(), &end);
    return end && *end == 0 && std::isfinite(out);
}

// The value is the element's own name, <true/> or <false/>, not its text.
bool boolOf(const XMLElement* e, bool& out) {
    if (!e) return false;
    std::string n = e->Name();
    if (n == "true") out = true;
    else if (n == "false") out = false;
    else return false;
    return true;
}

// Reads exactly `count` numbers from "{{x,y},{w,h}}" or "{x,y}".
bool numbersOf(const XMLElement* e, float* out, int count) {
    // Braces and commas become spaces, which strtof skips: "{{2,4},{30,40}}" is read as 2, 4, 30,
    // 40. Too few numbers fail inside the loop; a leftover one, such as the 3 in "{1,2,3}" with
    // count 2, fails the final test.
    if (!e || std::string(e->Name()) != "string" || !e->GetText()) return false;
    std::string s;
    for (const char* p = e->GetText(); *p; ++p)
        s += (*p == '{' || *p == '}' || *p == ',') ? ' ' : *p;
    const char* p = s.c_str();
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        out[i] = std::strtof(p, &end);
        if (end == p || !std::isfinite(out[i])) return false;
        p = end;
    }
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
    return *p == 0;
}

// NaN fails both comparisons and is refused. Offsets may be negative, positions and sizes may not.
bool sane(float v, bool allowNegative) { return v <= kMaxExtent && v >= (allowNegative ? -kMaxExtent : 0); }

struct Parsed {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size original;
};

// One entry of the "frames" dictionary, in whichever of the list formats it uses.
bool parseEntry(const XMLElement* v, Parsed& p) {
    // The first of frame, textureRect and width that is present decides the format. Missing
    // optional keys mean no offset, no rotation and an original size equal to the rectangle's, but
    // one that is present and unreadable rejects the entry, except spriteSize.
    auto d = dictOf(v);
    auto at = [&](const char* k) -> const XMLElement* {
        auto it = d.find(k);
        return it == d.end() ? nullptr : it->second;
    };
    float r[4], o[2], s[2];
    if (at("frame")) {
        if (!numbersOf(at("frame"), r, 4)) return false;
        o[0] = o[1] = 0;
        if (at("offset") && !numbersOf(at("offset"), o, 2)) return false;
        if (at("rotated") && !boolOf(at("rotated"), p.rotated)) return false;
        s[0] = r[2];
        s[1] = r[3];
        if (at("sourceSize") && !numbersOf(at("sourceSize"), s, 2)) return false;
    } else if (at("textureRect")) {
        if (!numbersOf(at("textureRect"), r, 4)) return false;
        float sz[2];
        // Read into its own array so that a bad spriteSize leaves the size from textureRect
        // untouched. It must come before s is filled, since the default original size is copied
        // from r.
        if (at("spriteSize") && numbersOf(at("spriteSize"), sz, 2)) {
            r[2] = sz[0];
            r[3] = sz[1];
        }
        o[0] = o[1] = 0;
        if (at("spriteOffset") && !numbersOf(at("spriteOffset"), o, 2)) return false;
        if (at("textureRotated") && !boolOf(at("textureRotated"), p.rotated)) return false;
        s[0] = r[2];
        s[1] = r[3];
        if (at("spriteSourceSize") && !numbersOf(at("spriteSourceSize"), s, 2)) return false;
    } else if (at("width")) {
        const char* keys[] = {"x", "y", "width", "height"};
        for (int i = 0; i < 4; ++i)
            if (!numberOf(at(keys[i]), r[i])) return false;
        o[0] = o[1] = 0;
        s[0] = r[2];
        s[1] = r[3];
        if (at("offsetX") && !numberOf(at("offsetX"), o[0])) return false;
        if (at("offsetY") && !numberOf(at("offsetY"), o[1])) return false;
        if (at("originalWidth") && !numberOf(at("originalWidth"), s[0])) return false;
        if (at("originalHeight") && !numberOf(at("originalHeight"), s[1])) return false;
        // This format's original size may carry a minus sign: -64 becomes 64 before the range
        // check, which refuses negative sizes.
        s[0] = std::fabs(s[0]);
        s[1] = std::fabs(s[1]);
    } else {
        return false;
    }
    for (int i = 0; i < 4; ++i)
        if (!sane(r[i], false)) return false;
    if (!sane(o[0], true) || !sane(o[1], true) || !sane(s[0], false) || !sane(s[1], false)) return false;
    p.rect = Rect(r[0], r[1], r[2], r[3]);
    p.offset = Vec2(o[0], o[1]);
    // One zero side discards both: an original size of 0 x 40 with a 30 x 20 rectangle gives 30 x
    // 20.
    p.original = (s[0] > 0 && s[1] > 0) ? Size(s[0], s[1]) : Size(r[2], r[3]);
    return true;
}

std::string defaultTextureOf(const std::string& plist) {
    size_t dot = plist.rfind('.');
    size_t slash = plist.rfind('/');
    // A dot before the last slash belongs to a folder: "v1.2/icons" becomes "v1.2/icons.png",
    // while "ui/icons.plist" becomes "ui/icons.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return plist + ".png";
    return plist.substr(0, dot) + ".png";
}

}  // namespace

SpriteFrame* SpriteFrame::create(const std::string& name, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize, const std::string& texture) {
    auto* f = new SpriteFrame();
    f->name_ = name;
    f->rect_ = rect;
    f->rotated_ = rotated;
    f->offset_ = offset;
    f->originalSize_ = originalSize;
    f->texture_ = texture;
    // The caller gets an autoreleased frame and must hold it, as the cache's RefPtr maps do, to
    // keep it.
    f->autorelease();
    return f;
}

SpriteFrame* SpriteFrame::fromTexture(const Texture* t) {
    if (!t) return nullptr;
    SpriteFrame* f = create(t->name(), Rect(0, 0, t->size().width, t->size().height), false, Vec2(), t->size(),
                            t->name());
    f->substitute_ = t->isSubstitute();
    return f;
}

bool SpriteFrameCache::loadSheet(const std::string& plist) {
    if (sheets_.count(plist)) return true;
    std::string text;
    // Asking for one byte past the limit lets the size test tell a list of exactly the limit from
    // a longer one.
    if (!assetread::read(plist, text, kMaxSheetBytes + 1) || text.size() > kMaxSheetBytes) {
        log("SpriteFrameCache: cannot read sheet \"%s\"", plist.c_str());
        if (assetread::lenient()) assetread::noteSubstitute("sheet", plist);
        else assetread::noteRefused("sheet", plist);
        return false;
    }
    // Must outlive the dictionaries built below, whose values are pointers into it.
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        log("SpriteFrameCache: sheet \"%s\" is not a list: %s", plist.c_str(), doc.ErrorStr());
        return false;
    }
    const XMLElement* root = doc.FirstChildElement("plist");
    auto top = dictOf(root ? root->FirstChildElement("dict") : nullptr);
    auto framesIt = top.find("frames");
    if (framesIt == top.end() || std::string(framesIt->second->Name()) != "dict") {
        log("SpriteFrameCache: sheet \"%s\" has no frames", plist.c_str());
        return false;
    }
    std::string textureName;
    auto metaIt = top.find("metadata");
    if (metaIt != top.end()) {
        auto meta = dictOf(metaIt->second);
        // The first of these keys with usable text wins, and its name is taken relative to the
        // sheet's folder.
        for (const char* k : {"realTextureFileName", "textureFileName"}) {
            auto t = meta.find(k);
            if (t != meta.end() && std::string(t->second->Name()) == "string" && t->second->GetText()) {
                textureName = assetread::folderOf(plist) + t->second->GetText();
                break;
            }
        }
    }
    if (textureName.empty()) textureName = defaultTextureOf(plist);
    // The engine adds no frame of a sheet whose texture does not load.
    if (!Texture::fromFile(textureName)) {
        log("SpriteFrameCache: sheet \"%s\": texture \"%s\" missing", plist.c_str(), textureName.c_str());
        return false;
    }

    const XMLElement* framesDict = framesIt->second;
    for (const XMLElement* k = framesDict->FirstChildElement(); k; k = k->NextSiblingElement()) {
        if (std::string(k->Name()) != "key") continue;
        const XMLElement* v = k->NextSiblingElement();
        if (!v) break;
        std::string name = k->GetText() ? k->GetText() : "";
        Parsed p;
        // A bad entry costs only itself; the sheet still counts as loaded.
        if (name.empty() || !parseEntry(v, p)) {
            log("SpriteFrameCache: sheet \"%s\": bad frame \"%s\" skipped", plist.c_str(), name.c_str());
        } else {
            addFrame(SpriteFrame::create(name, p.rect, p.rotated, p.offset, p.original, textureName));
        }
        k = v;
    }
    sheets_.insert(plist);
    return true;
}

SpriteFrame* SpriteFrameCache::findFrame(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

SpriteFrame* SpriteFrameCache::frame(const std::string& name) {
    if (SpriteFrame* f = findFrame(name)) return f;
    if (!assetread::lenient()) {
        log("SpriteFrameCache: no frame \"%s\"", name.c_str());
        assetread::noteRefused("frame", name);
        return nullptr;
    }
    auto it = substitutes_.find(name);
    if (it != substitutes_.end()) return it->second.get();
    assetread::noteSubstitute("frame", name);
    SpriteFrame* f = SpriteFrame::create(name, Rect(0, 0, 64, 64), false, Vec2(), Size(64, 64));
    f->substitute_ = true;
    substitutes_[name] = f;
    return f;
}

// Replaces an existing frame of this name, unlike the overload below, which keeps the first.
SpriteFrame* SpriteFrameCache::addFrame(const std::string& name, const Size& size) {
    SpriteFrame* f = SpriteFrame::create(name, Rect(0, 0, size.width, size.height), false, Vec2(), size);
    frames_[name] = f;
    substitutes_.erase(name);
    return f;
}

void SpriteFrameCache::addFrame(SpriteFrame* f) {
    if (!f || f->name().empty() || frames_.count(f->name())) return;
    frames_[f->name()] = f;
    substitutes_.erase(f->name());
}

}  // namespace eng
