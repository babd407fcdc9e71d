/*
 * Reads an orthogonal TMX map into tile layers and object groups, and makes tile sprites only when
 * asked for them. TileMap::read checks the map's sizes, then the tilesets, then layers and groups,
 * and changes the map only after all of them pass, so load can simply delete it on failure. Layers
 * keep raw tile ids with their flip bits and share the tileset list with the map; tileAt turns an
 * id into a cut-out of the tileset image. Rows in the file count down from the top, while node
 * positions go up from the bottom.
 */
#include "platform/engine/TileMap.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/engine/AssetRead.h"
#include "platform/engine/Dump.h"
#include "platform/engine/Texture.h"

namespace eng {
namespace {

using tinyxml2::XMLElement;

const size_t kTileMapMaxBytes = 16u << 20;
const long kTileMapMaxSide = 4096;
// Bounds the area as well as the sides, which limits the memory for a layer's ids; 2048 x 2048 is
// just allowed.
const long kTileMapMaxTiles = 1L << 22;
const uint32_t kTileFlipX = 0x80000000u, kTileFlipY = 0x40000000u, kTileFlipDiagonal = 0x20000000u;
// A stored id carries flags in its top three bits and the mask leaves the id itself, so 0x80000005
// is tile 5 flipped horizontally.
const uint32_t kTileIdMask = ~(kTileFlipX | kTileFlipY | kTileFlipDiagonal);

// A whole decimal attribute within [lo, hi]; fallback when absent.
bool tileMapInt(const XMLElement* e, const char* name, long lo, long hi, long fallback, long& out, std::string& why) {
    const char* v = e->Attribute(name);
    if (!v) {
        out = fallback;
        // A fallback outside the range makes the attribute required: the map's width has the range
        // 1 to 4096 and the fallback 0, so a missing width fails.
        if (fallback >= lo && fallback <= hi) return true;
        why = std::string(e->Name()) + " has no " + name;
        return false;
    }
    char* end = nullptr;
    errno = 0;
    long n = std::strtol(v, &end, 10);
    // strtol stops at the first character it cannot use, so *end catches "12px", end == v catches
    // an empty value and errno catches overflow.
    if (end == v || *end != 0 || errno != 0 || n < lo || n > hi) {
        why = std::string(e->Name()) + " " + name + " \"" + v + "\" is not a whole number in " + std::to_string(lo) +
              ".." + std::to_string(hi);
        return false;
    }
    out = n;
    return true;
}

// Adds to out without clearing it; a key that is already there is overwritten.
void tileMapProperties(const XMLElement* owner, TileProperties& out) {
    const XMLElement* props = owner->FirstChildElement("properties");
    if (!props) return;
    for (const XMLElement* p = props->FirstChildElement("property"); p; p = p->NextSiblingElement("property")) {
        const char* name = p->Attribute("name");
        if (!name) continue;
        const char* value = p->Attribute("value");
        // The value may be the element's text instead of an attribute, as with multi-line strings.
        if (!value) value = p->GetText();
        out[name] = value ? value : "";
    }
}

std::string tileMapNumberText(double v) {
    char buf[64];
    // Whole numbers are written in full, since %g keeps six significant digits and would turn
    // 1234567 into 1.23457e+06.
    if (v == std::floor(v) && std::fabs(v) < 1e15) std::snprintf(buf, sizeof buf, "%.0f", v);
    else std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// The whole string must be a number; inf, nan and trailing text fail. out is written only on
// success, so callers keep their defaults.
bool tileMapFinite(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (*end != 0 || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// The CSV tile ids of a layer: exactly count unsigned 32-bit numbers.
bool tileMapCsv(const char* text, size_t count, std::vector<uint32_t>& out, std::string& why) {
    out.clear();
    out.reserve(count);
    const char* p = text ? text : "";
    while (true) {
        while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
        if (*p == 0) break;
        // strtoull would also take a sign and wrap "-1" to a huge number, so the first character
        // must be a digit.
        if (*p < '0' || *p > '9') {
            why = "layer data is not comma-separated tile ids";
            return false;
        }
        char* end = nullptr;
        errno = 0;
        unsigned long long v = std::strtoull(p, &end, 10);
        if (errno != 0 || v > 0xFFFFFFFFull) {
            why = "a tile id is out of range";
            return false;
        }
        // Checked before the push, so oversized data stops at count ids instead of growing the
        // vector.
        if (out.size() == count) {
            why = "layer data has more than " + std::to_string(count) + " tile ids";
            return false;
        }
        out.push_back(uint32_t(v));
        p = end;
        while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
        // A comma after the last id is accepted, but two commas in a row fail the digit test on
        // the next pass.
        if (*p == ',') ++p;
        else if (*p != 0) {
            why = "layer data is not comma-separated tile ids";
            return false;
        }
    }
    if (out.size() != count) {
        why = "layer data has " + std::to_string(out.size()) + " tile ids, not " + std::to_string(count);
        return false;
    }
    return true;
}

// Finds the tileset whose id range holds gid, or null. Searching from the back relies on ascending
// firstGid, which read enforces. With sets starting at 1 and 101, gid 150 stops at the second; if
// that has only 40 tiles, the answer is null.
const Tileset* tileMapTilesetOf(const std::vector<Tileset>& sets, uint32_t gid) {
    for (auto it = sets.rbegin(); it != sets.rend(); ++it)
        if (gid >= it->firstGid) return gid - it->firstGid < it->count ? &*it : nullptr;
    return nullptr;
}

}  // namespace

// ---------- objects ----------

std::string TileObject::text(const std::string& key) const {
    auto it = props_.find(key);
    return it == props_.end() ? "" : it->second;
}

int TileObject::integer(const std::string& key, int fallback) const {
    double v;
    // The range is tested before the cast, as converting a double that does not fit an int is
    // undefined. Fractions are cut toward zero: "7.9" gives 7.
    if (!tileMapFinite(text(key), v) || v < -2147483648.0 || v > 2147483647.0) return fallback;
    return int(v);
}

float TileObject::number(const std::string& key, float fallback) const {
    double v;
    return tileMapFinite(text(key), v) ? float(v) : fallback;
}

// The first match wins when names repeat. The pointer leads into the group's own vector.
const TileObject* TileObjectGroup::object(const std::string& name) const {
    for (const TileObject& o : objects_)
        if (o.name() == name) return &o;
    return nullptr;
}

// ---------- layers ----------

bool TileLayer::indexOf(const Vec2& coord, size_t& index) const {
    // Written as a negated test so that NaN coordinates are refused too.
    if (!(coord.x >= 0 && coord.y >= 0 && coord.x < layerSize_.width && coord.y < layerSize_.height)) {
        log("TileLayer \"%s\": tile (%g, %g) is outside the %gx%g layer", name().c_str(), double(coord.x),
            double(coord.y), double(layerSize_.width), double(layerSize_.height));
        return false;
    }
    // Row by row from the top left, with fractions dropped: (3.7, 2) in a layer 10 wide is index
    // 23.
    index = size_t(coord.y) * size_t(layerSize_.width) + size_t(coord.x);
    return true;
}

// Gives the id without its flip bits; 0 means an empty cell or a coordinate outside the layer.
uint32_t TileLayer::gidAt(const Vec2& coord) const {
    size_t i;
    return indexOf(coord, i) ? gids_[i] & kTileIdMask : 0;
}

Vec2 TileLayer::positionAt(const Vec2& coord) const {
    float col = std::floor(coord.x), row = std::floor(coord.y);
    // The cell's bottom-left corner, with row 0 at the top: in a layer of 10 rows with 32-pixel
    // tiles, row 0 is at y = 9 * 32 = 288. The coordinate is not range-checked.
    return Vec2(col * tileSize_.width, (layerSize_.height - row - 1) * tileSize_.height);
}

Sprite* TileLayer::tileAt(const Vec2& coord) {
    size_t i;
    if (!indexOf(coord, i)) return nullptr;
    uint32_t raw = gids_[i], gid = raw & kTileIdMask;
    if (gid == 0) return nullptr;
    auto found = sprites_.find(i);
    // A sprite that was taken out of the layer no longer counts; a new one is made and replaces it
    // in sprites_.
    if (found != sprites_.end() && found->second->parent() == this) return found->second.get();
    const Tileset* ts = tileMapTilesetOf(*tilesets_, gid);
    if (!ts) return nullptr;  // the loader refuses such maps
    int local = int(gid - ts->firstGid);
    int col = local % ts->columns, row = local / ts->columns;
    // Skips the margin, then whole steps of tile plus spacing. With firstGid 1, 8 columns,
    // 32-pixel tiles, margin 1 and spacing 2, gid 12 is local 11, column 3, row 1, so x = 1 + 3 *
    // 34 = 103 and y = 1 + 34 = 35.
    Rect r(float(ts->margin + col * (int(ts->tile.width) + ts->spacing)),
           float(ts->margin + row * (int(ts->tile.height) + ts->spacing)), ts->tile.width, ts->tile.height);
    SpriteFrame* f = SpriteFrame::create(ts->image + "#" + std::to_string(gid), r, false, Vec2(), ts->tile, ts->image);
    Sprite* s = Sprite::fromFrame(f);
    if (!s) return nullptr;
    // positionAt gives the cell's bottom-left corner, so the anchor has to be there too.
    s->setAnchorPoint(Vec2(0, 0));
    s->setPosition(positionAt(coord));
    s->setFlippedX((raw & kTileFlipX) != 0);
    s->setFlippedY((raw & kTileFlipY) != 0);
    // The index as z order keeps tiles in map order, whatever order they are asked for in.
    addChild(s, int(std::min<size_t>(i, 0x7fffffff)));
    sprites_[i] = s;
    return s;
}

// Looks up a sprite that tileAt made earlier, without making one or logging a coordinate outside
// the layer.
Sprite* TileLayer::madeTileAt(const Vec2& coord) const {
    if (!(coord.x >= 0 && coord.y >= 0 && coord.x < layerSize_.width && coord.y < layerSize_.height)) return nullptr;
    size_t i = size_t(coord.y) * size_t(layerSize_.width) + size_t(coord.x);
    auto found = sprites_.find(i);
    return found != sprites_.end() && found->second->parent() == this ? found->second.get() : nullptr;
}

// ---------- map ----------

TileMap* TileMap::load(const std::string& tmxFile) {
    auto* m = new TileMap();
    std::string why;
    if (!m->read(tmxFile, why)) {
        log("TileMap: cannot load \"%s\": %s", tmxFile.c_str(), why.c_str());
        // Deleted directly, since the map has not been handed to anyone or autoreleased yet.
        delete m;
        return nullptr;
    }
    m->autorelease();
    return m;
}

std::vector<TileLayer*> TileMap::layers() const {
    std::vector<TileLayer*> out;
    for (const auto& l : layers_) out.push_back(l.get());
    return out;
}

TileLayer* TileMap::layer(const std::string& name) const {
    for (const auto& l : layers_)
        if (l->name() == name) return l.get();
    return nullptr;
}

TileObjectGroup* TileMap::objectGroup(const std::string& name) const {
    for (const auto& g : groups_)
        if (g->name_ == name) return g.get();
    return nullptr;
}

bool TileMap::read(const std::string& file, std::string& why) {
    std::string text;
    // One byte over the limit is asked for, so the check below can tell a file that is too large
    // from one that just fits.
    if (!assetread::read(file, text, kTileMapMaxBytes + 1)) {
        why = "missing";
        return false;
    }
    if (text.size() > kTileMapMaxBytes) {
        why = "larger than " + std::to_string(kTileMapMaxBytes) + " bytes";
        return false;
    }
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        why = std::string("not XML: ") + doc.ErrorStr();
        return false;
    }
    const XMLElement* map = doc.FirstChildElement("map");
    if (!map) {
        why = "no map element";
        return false;
    }
    const char* orientation = map->Attribute("orientation");
    if (orientation && std::string(orientation) != "orthogonal") {
        why = std::string("orientation ") + orientation + " is not read";
        return false;
    }
    if (map->BoolAttribute("infinite", false)) {
        why = "infinite maps are not read";
        return false;
    }
    long w, h, tw, th;
    if (!tileMapInt(map, "width", 1, kTileMapMaxSide, 0, w, why) ||
        !tileMapInt(map, "height", 1, kTileMapMaxSide, 0, h, why) ||
        !tileMapInt(map, "tilewidth", 1, kTileMapMaxSide, 0, tw, why) ||
        !tileMapInt(map, "tileheight", 1, kTileMapMaxSide, 0, th, why))
        return false;
    // Each side is at most 4096, so the product fits even a 32-bit long.
    if (w * h > kTileMapMaxTiles) {
        why = "more than " + std::to_string(kTileMapMaxTiles) + " tiles";
        return false;
    }

    // Shared because layers look tiles up in this list after read has returned. Tilesets are read
    // before the layers so that layer ids can be checked against the full list, wherever the
    // elements stand in the file.
    auto sets = std::make_shared<std::vector<Tileset>>();
    for (const XMLElement* t = map->FirstChildElement("tileset"); t; t = t->NextSiblingElement("tileset")) {
        if (t->Attribute("source")) {
            why = "tileset files of their own are not read";
            return false;
        }
        Tileset ts;
        long first, stw, sth, margin, spacing;
        if (!tileMapInt(t, "firstgid", 1, long(kTileIdMask), 1, first, why) ||
            !tileMapInt(t, "tilewidth", 1, kTileMapMaxSide, tw, stw, why) ||
            !tileMapInt(t, "tileheight", 1, kTileMapMaxSide, th, sth, why) ||
            !tileMapInt(t, "margin", 0, kTileMapMaxSide, 0, margin, why) ||
            !tileMapInt(t, "spacing", 0, kTileMapMaxSide, 0, spacing, why))
            return false;
        const XMLElement* img = t->FirstChildElement("image");
        const char* src = img ? img->Attribute("source") : nullptr;
        if (!src || !*src) {
            why = "tileset without an image";
            return false;
        }
        ts.firstGid = uint32_t(first);
        ts.name = t->Attribute("name") ? t->Attribute("name") : "";
        // The image path is taken as relative to the map file's folder.
        ts.image = assetread::folderOf(file) + src;
        ts.tile = Size(float(stw), float(sth));
        ts.margin = int(margin);
        ts.spacing = int(spacing);
        Texture* tex = Texture::fromFile(ts.image);
        if (!tex) {
            why = "tileset image " + ts.image + " missing";
            return false;
        }
        // How many tiles fit the image, used when the file gives no columns or tilecount. The last
        // tile needs no spacing after it, so one spacing is added back: width 70, margin 1,
        // spacing 2 and tile 32 give (70 - 2 + 2) / 34 = 2. The minimum of 1 covers tiles larger
        // than the image, such as a 64 x 64 substitute.
        long fitCols = std::max(1L, (long(tex->size().width) - 2 * margin + spacing) / (stw + spacing));
        long fitRows = std::max(1L, (long(tex->size().height) - 2 * margin + spacing) / (sth + spacing));
        long cols, count;
        // columns is at least 1 because tileAt divides by it.
        if (!tileMapInt(t, "columns", 1, kTileMapMaxTiles, fitCols, cols, why) ||
            !tileMapInt(t, "tilecount", 1, kTileMapMaxTiles, cols * fitRows, count, why))
            return false;
        ts.columns = int(cols);
        ts.count = uint32_t(count);
        // Id ranges must ascend without overlap: 100 tiles from id 1 end at 100, so the next set
        // may start at 101 or later. Gaps are allowed.
        if (!sets->empty() && ts.firstGid < sets->back().firstGid + sets->back().count) {
            why = "tileset " + ts.name + " overlaps the one before";
            return false;
        }
        sets->push_back(ts);
    }

    std::vector<RefPtr<TileLayer>> layers;
    std::vector<RefPtr<TileObjectGroup>> groups;
    for (const XMLElement* e = map->FirstChildElement(); e; e = e->NextSiblingElement()) {
        std::string kind = e->Name();
        if (kind == "layer") {
            const char* name = e->Attribute("name");
            long lw, lh;
            // Range and fallback are both the map's own size: a layer may leave its size out but
            // may not differ.
            if (!tileMapInt(e, "width", w, w, w, lw, why) || !tileMapInt(e, "height", h, h, h, lh, why)) {
                why = "layer " + std::string(name ? name : "") + ": " + why;
                return false;
            }
            const XMLElement* data = e->FirstChildElement("data");
            const char* enc = data ? data->Attribute("encoding") : nullptr;
            if (!data || !enc || std::string(enc) != "csv" || data->Attribute("compression")) {
                why = "layer " + std::string(name ? name : "") + ": only CSV layer data is read";
                return false;
            }
            auto* layer = new TileLayer();
            // held takes over the reference that new gave, so an early return frees the layer.
            RefPtr<TileLayer> held(layer);
            layer->release();
            if (!tileMapCsv(data->GetText(), size_t(w * h), layer->gids_, why)) {
                why = "layer " + std::string(name ? name : "") + ": " + why;
                return false;
            }
            // Checked once here so that tileAt can count on finding a tileset; id 0 is an empty
            // cell.
            for (uint32_t raw : layer->gids_) {
                uint32_t gid = raw & kTileIdMask;
                if (gid != 0 && !tileMapTilesetOf(*sets, gid)) {
                    why = "layer " + std::string(name ? name : "") + ": tile id " + std::to_string(gid) +
                          " is in no tileset";
                    return false;
                }
            }
            layer->setName(name ? name : "");
            layer->layerSize_ = Size(float(w), float(h));
            layer->tileSize_ = Size(float(tw), float(th));
            layer->tilesets_ = sets;
            layer->setContentSize(Size(float(w * tw), float(h * th)));
            if (!e->BoolAttribute("visible", true)) layer->setVisible(false);
            float op = e->FloatAttribute("opacity", 1.0f);
            // The negated test also turns NaN into 0. An opacity of 0.5 becomes 127.5, rounded to
            // 128.
            if (!(op >= 0)) op = 0;
            if (op > 1) op = 1;
            layer->setOpacity(uint8_t(std::lround(op * 255)));
            tileMapProperties(e, layer->props_);
            layers.push_back(held);
        } else if (kind == "objectgroup") {
            auto* g = new TileObjectGroup();
            RefPtr<TileObjectGroup> held(g);
            g->release();
            g->name_ = e->Attribute("name") ? e->Attribute("name") : "";
            tileMapProperties(e, g->props_);
            for (const XMLElement* o = e->FirstChildElement("object"); o; o = o->NextSiblingElement("object")) {
                TileObject obj;
                // Attributes are kept as properties too, so they can be read through text(),
                // integer() and number().
                for (const tinyxml2::XMLAttribute* a = o->FirstAttribute(); a; a = a->Next())
                    obj.props_[a->Name()] = a->Value();
                double x = 0, y = 0, oh = 0;
                bool ok = (!obj.has("x") || tileMapFinite(obj.text("x"), x)) &&
                          (!obj.has("y") || tileMapFinite(obj.text("y"), y)) &&
                          (!obj.has("height") || tileMapFinite(obj.text("height"), oh));
                if (!ok) {
                    why = "object group " + g->name_ + ": an object's place is not a number";
                    return false;
                }
                // Bottom-left corner, origin at the map's bottom left.
                obj.props_["x"] = tileMapNumberText(x);
                // The file's y is taken as the top edge, measured downward. In a map 320 high, y
                // 64 and height 32 give 320 - 64 - 32 = 224.
                obj.props_["y"] = tileMapNumberText(double(h * th) - y - oh);
                // Custom properties go in last, so one with the name of an attribute replaces its
                // value.
                tileMapProperties(o, obj.props_);
                obj.name_ = obj.text("name");
                g->objects_.push_back(std::move(obj));
            }
            groups.push_back(held);
        }
    }

    file_ = file;
    mapSize_ = Size(float(w), float(h));
    tileSize_ = Size(float(tw), float(th));
    tilesets_ = sets;
    tileMapProperties(map, props_);
    setContentSize(Size(float(w * tw), float(h * th)));
    int z = 0;
    // z follows the file's order, starting at 0 for the first layer.
    for (auto& l : layers) Node::addChild(l.get(), z++);
    layers_ = std::move(layers);
    groups_ = std::move(groups);
    return true;
}

void TileMap::describe(Dump& d) const {
    Node::describe(d);
    d.str("tmx", file_);
}

}  // namespace eng
