// A region's tile map and the movement questions asked of its collision
// layers: which tile a point lies on, and whether a rectangle may stand at a
// place without leaving the map or touching a blocked tile. Loaded maps stay
// in a cache by file name; one of them at a time hangs under the parent.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/engine/Fwd.h"
#include "platform/engine/Types.h"

// A rectangle by its centre and size, in map points.
struct ObjectArea {
    float x = 0;
    float y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

class TileMap {
public:
    static constexpr const char* kRegionMapFile = "map_region_1.tmx";
    static constexpr int kMapZ = 10;

    TileMap() = default;
    // Drops the cache's reference of every cached map.
    ~TileMap();
    TileMap(const TileMap&) = delete;
    TileMap& operator=(const TileMap&) = delete;

    // Keeps the parent and loads the region map into the cache, hidden and
    // not yet under any parent. Always true.
    bool Init(eng::Node* parent);
    // Makes the region map current under the parent; every region uses the
    // one map file.
    void InitTileMap(int regionId);
    // Column and row (from the top) under a point of the current map.
    eng::Vec2 tileCoordForPosition(const eng::Vec2& position) const;
    // No corner of the area lies on a tile of the layer (true for no layer).
    bool checkLayerMoveBlock(const eng::TileLayer* layer, const ObjectArea& area) const;
    // The area lies inside the map and is free in both collision layers.
    bool CanMoveToNextTile(const ObjectArea& area) const;
    eng::Vec2 GetObjectPos(const std::string& name) const { return eng::Vec2(); }
    // The tile width, 0 without a current map.
    float GetTileSize() const;

    eng::TileMap* currentMap() const { return currentMap_; }
    const eng::Size& mapSize() const { return mapSize_; }
    const eng::TileLayer* terrainLayer() const { return terrainLayer_; }
    const eng::TileLayer* collisionLayer() const { return collisionLayer_; }
    const eng::TileLayer* collisionLayer2() const { return collisionLayer2_; }
    const eng::TileLayer* walkableObjectLayer() const { return walkableObjectLayer_; }
    size_t cachedMaps() const { return tileMaps_.size(); }

private:
    eng::Node* parentNode_ = nullptr;
    std::map<std::string, eng::TileMap*> tileMaps_;  // one reference each
    eng::TileMap* currentMap_ = nullptr;
    eng::Size mapSize_;
    eng::TileLayer* terrainLayer_ = nullptr;
    eng::TileLayer* collisionLayer_ = nullptr;
    eng::TileLayer* collisionLayer2_ = nullptr;
    eng::TileLayer* walkableObjectLayer_ = nullptr;
};
