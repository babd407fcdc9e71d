/*
 * Loads the region map once into a cache, hangs it under the parent on request and tests
 * rectangles against its collision layers. Init must come before InitTileMap, which takes the map
 * from the cache and sets the layers and the size in points that the movement checks read.
 */
#include "Classes/Battle/TileMap.h"

#include <cmath>

#include "Classes/App/VisibleRect.h"
#include "framework/Base/Log.h"
#include "platform/engine/Core.h"
#include "platform/engine/TileMap.h"

TileMap::~TileMap() {
    // After the engine's end the cached pointers are only forgotten, not released.
    if (eng::runtimeExists())
        for (auto& entry : tileMaps_) entry.second->release();
    tileMaps_.clear();
}

bool TileMap::Init(eng::Node* parent) {
    parentNode_ = parent;
    // A second Init changes the parent but does not load the map again.
    if (tileMaps_.count(kRegionMapFile)) return true;
    eng::TileMap* map = eng::TileMap::load(kRegionMapFile);
    if (!map) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,cannot load tile map:%s", LOG_SRC, kRegionMapFile);
        return true;
    }
    map->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    map->setPosition(VisibleRect::Center());
    map->setVisible(false);
    // The cache's own reference keeps the map alive while it has no parent, including after
    // InitTileMap takes it off the old one.
    map->retain();
    tileMaps_[kRegionMapFile] = map;
    return true;
}

void TileMap::InitTileMap(int regionId) {
    if (currentMap_) {
        if (currentMap_->parent()) currentMap_->removeFromParent(true);
        currentMap_ = nullptr;
    }
    auto it = tileMaps_.find(kRegionMapFile);
    if (it == tileMaps_.end()) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no tile map, regionId:%d", LOG_SRC, regionId);
        return;
    }
    currentMap_ = it->second;
    if (parentNode_) parentNode_->addChild(currentMap_, kMapZ);
    terrainLayer_ = currentMap_->layer("terrain");
    collisionLayer_ = currentMap_->layer("coll");
    collisionLayer2_ = currentMap_->layer("coll2");
    walkableObjectLayer_ = currentMap_->layer("walkable obj");
    const eng::Size tiles = currentMap_->mapSize();
    const eng::Size tile = currentMap_->tileSize();
    mapSize_ = eng::Size(tiles.width * tile.width, tiles.height * tile.height);
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,map width:%.2f, map height:%.2f", LOG_SRC, double(mapSize_.width),
               double(mapSize_.height));
}

eng::Vec2 TileMap::tileCoordForPosition(const eng::Vec2& position) const {
    if (!currentMap_) return eng::Vec2();
    const eng::Size tile = currentMap_->tileSize();
    if (tile.width <= 0 || tile.height <= 0) return eng::Vec2();
    const float column = std::trunc(position.x / tile.width);
    // Rows count from the top while y grows upward: with 20 rows of 32 points, y = 600 gives (640
    // - 600) / 32 = 1.25, so row 1.
    const float row = std::trunc((currentMap_->mapSize().height * tile.height - position.y) / tile.height);
    return eng::Vec2(column, row);
}

bool TileMap::checkLayerMoveBlock(const eng::TileLayer* layer, const ObjectArea& area) const {
    if (!layer) return true;
    const float hw = float(area.width * 0.5);
    const float hh = float(area.height * 0.5);
    const eng::Vec2 corners[] = {{area.x - hw, area.y + hh},
                                 {area.x + hw, area.y + hh},
                                 {area.x - hw, area.y - hh},
                                 {area.x + hw, area.y - hh}};
    for (const eng::Vec2& corner : corners)
        if (layer->gidAt(tileCoordForPosition(corner)) > 0) return false;
    return true;
}

bool TileMap::CanMoveToNextTile(const ObjectArea& area) const {
    const double hw = area.width * 0.5;
    const double hh = area.height * 0.5;
    const float left = float(area.x - hw), right = float(area.x + hw);
    const float bottom = float(area.y - hh), top = float(area.y + hh);
    // Touching an edge already counts as outside: 40 wide at x = 20 has its left side at 0 and is
    // refused. The corners looked up afterwards therefore lie within the map.
    if (left <= 0 || right >= mapSize_.width) return false;
    if (bottom <= 0 || top >= mapSize_.height) return false;
    if (!checkLayerMoveBlock(collisionLayer_, area)) return false;
    return checkLayerMoveBlock(collisionLayer2_, area);
}

float TileMap::GetTileSize() const { return currentMap_ ? currentMap_->tileSize().width : 0; }
