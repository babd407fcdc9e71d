// The pictures and skeletons the maps and their figures are made of, through
// the game's caches. Each is null (the cache logs why) when it cannot be made.
#pragma once

#include <string>

#include "Classes/App/SpriteInfoData.h"
#include "platform/engine/Fwd.h"

namespace skel {
class SkeletonNode;
}
struct RegionMapData;

// The sprite sheets of the maps.
constexpr TextureSet kMapSheetLobby2 = 29;
constexpr TextureSet kMapSheetLobby3 = 30;
constexpr TextureSet kMapSheetLobbyLow = 31;
constexpr TextureSet kMapSheetBattle = 32;
constexpr TextureSet kMapSheetTower = 33;
constexpr TextureSet kMapSheetOrcDungeon = 34;
constexpr TextureSet kMapSheetRegionLow1 = 37;
constexpr TextureSet kMapSheetRegionLow2 = 38;

// "<baseName>.skel" with "<baseName>.atlas.txt", its data shared through the
// skeleton cache.
skel::SkeletonNode* CreateMapSkeleton(const std::string& baseName, float scale);
// A sprite of a loaded sheet's frame, else of the image file.
eng::Sprite* CreateMapSprite(const std::string& name);
void LoadMapSheet(TextureSet sheet);
// The region row of the map tables; null when there is none.
const RegionMapData* FindMapRegionRow(int regionId);
