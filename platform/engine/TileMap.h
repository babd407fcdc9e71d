// Tile maps from our own TMX-style files (read with tinyxml2): an orthogonal
// map of tile layers whose data is CSV, tilesets with one image each, and
// object groups of named objects with properties.
//
// Tile coordinates are (column, row) with row 0 at the top, as in the file.
// Positions are in the map's points with the origin at the bottom left: a
// tile's sprite has its bottom-left corner at positionAt(coordinate), and an
// object's "x" and "y" are its bottom-left corner in those points ("y" is
// turned over from the file's top-down value).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"

namespace eng {

using TileProperties = std::map<std::string, std::string>;

// One object of a group: its attributes (name, type, x, y, width, height and
// any other) and its own properties, which win over attributes of the same key.
class TileObject {
public:
    const std::string& name() const { return name_; }
    const TileProperties& properties() const { return props_; }
    bool has(const std::string& key) const { return props_.count(key) > 0; }
    // "" when absent.
    std::string text(const std::string& key) const;
    // The value read as an integer (the whole part of a number); fallback
    // when absent or not a number.
    int integer(const std::string& key, int fallback = 0) const;
    float number(const std::string& key, float fallback = 0) const;

private:
    friend class TileMap;
    std::string name_;
    TileProperties props_;
};

class TileObjectGroup : public Ref {
public:
    const std::string& name() const { return name_; }
    // The first object of that name, or null.
    const TileObject* object(const std::string& name) const;
    const std::vector<TileObject>& objects() const { return objects_; }
    const TileProperties& properties() const { return props_; }

private:
    friend class TileMap;
    std::string name_;
    std::vector<TileObject> objects_;
    TileProperties props_;
};

struct Tileset {
    uint32_t firstGid = 1;
    uint32_t count = 0;
    std::string name, image;  // image: the asset name
    Size tile;
    int columns = 1;
    int margin = 0, spacing = 0;
};

class TileLayer : public Node {
public:
    // Tiles across and down.
    const Size& layerSize() const { return layerSize_; }
    const Size& tileSize() const { return tileSize_; }
    // The tile id at a coordinate, without its flip bits; 0 for no tile and
    // for a coordinate outside the layer (logged).
    uint32_t gidAt(const Vec2& coord) const;
    // The sprite of the tile at a coordinate, made on first ask and kept as
    // a child of the layer (hide it to hide the tile); null for no tile or a
    // coordinate outside the layer.
    Sprite* tileAt(const Vec2& coord);
    // The sprite tileAt made for a tile and the layer still holds, or null;
    // makes nothing and logs nothing.
    Sprite* madeTileAt(const Vec2& coord) const;
    // The bottom-left corner of a tile, in the layer's space.
    Vec2 positionAt(const Vec2& coord) const;
    const TileProperties& properties() const { return props_; }

private:
    friend class TileMap;
    bool indexOf(const Vec2& coord, size_t& index) const;

    Size layerSize_, tileSize_;
    std::vector<uint32_t> gids_;  // row by row from the top, flip bits kept
    std::shared_ptr<const std::vector<Tileset>> tilesets_;
    std::map<size_t, RefPtr<Sprite>> sprites_;
    TileProperties props_;
};

class TileMap : public Node {
public:
    // Null (and a log line saying why) when the file is missing, is not a
    // map this reader knows, or is malformed.
    static TileMap* load(const std::string& tmxFile);
    bool init() override { return true; }

    const std::string& file() const { return file_; }
    // Tiles across and down, and the size of one tile in points.
    const Size& mapSize() const { return mapSize_; }
    const Size& tileSize() const { return tileSize_; }
    // Null when the map has no layer or group of that name.
    TileLayer* layer(const std::string& name) const;
    TileObjectGroup* objectGroup(const std::string& name) const;
    std::vector<TileLayer*> layers() const;
    const std::vector<Tileset>& tilesets() const { return *tilesets_; }
    const TileProperties& properties() const { return props_; }

    void describe(Dump& d) const override;

private:
    bool read(const std::string& file, std::string& why);

    std::string file_;
    Size mapSize_, tileSize_;
    std::vector<RefPtr<TileLayer>> layers_;  // also children
    std::vector<RefPtr<TileObjectGroup>> groups_;
    std::shared_ptr<const std::vector<Tileset>> tilesets_ = std::make_shared<const std::vector<Tileset>>();
    TileProperties props_;
};

}  // namespace eng
