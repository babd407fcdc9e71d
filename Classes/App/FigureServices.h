// What the battle field's figures ask of the game manager and the connector
// without depending on them: skeletons made through the shared skeleton
// cache, the sprite cache's frame animations and the arena connection. All
// make or send nothing before the game manager exists. Defined with the game
// manager (framework/Main/FigureServices.cpp).
#pragma once

#include <cstdint>
#include <string>

#include "Classes/App/SpriteInfoData.h"
#include "platform/engine/Types.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng
namespace skel {
class SkeletonNode;
}
class ArenaChannel;

// SpineManager::CreateWithBinary: an autoreleased node not added anywhere,
// or null.
skel::SkeletonNode* CreateFigureSkeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale,
                                         bool useCache);
// SpriteCache::GetSprite: a new sprite of the sheets' frame of that name, or
// of the image file; null when neither is found.
eng::Sprite* CreateFigureSprite(const std::string& frameName);
// SpriteCache::PlayAnimation; the seconds the animation stays (0 without a
// sprite cache).
float PlayFigureSpriteAnimation(eng::Node* parent, int32_t tag, int32_t zOrder, SpriteType type,
                                const eng::Vec2& position, const eng::Vec2& anchor, bool flipX, float duration,
                                int32_t repeat, bool fitToParent, float scale, int32_t opacity);
// The arena connection's sender, null while there is none.
ArenaChannel* FigureArenaChannel();
