// What the battle field's figures ask of the game manager and the connector
// without depending on them: skeletons made through the shared skeleton
// cache and the arena connection. Both make or send nothing before the game
// manager exists. Defined with the game manager
// (framework/Main/FigureServices.cpp).
#pragma once

#include <string>

namespace skel {
class SkeletonNode;
}
class ArenaChannel;

// SpineManager::CreateWithBinary: an autoreleased node not added anywhere,
// or null.
skel::SkeletonNode* CreateFigureSkeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale,
                                         bool useCache);
// The arena connection's sender, null while there is none.
ArenaChannel* FigureArenaChannel();
