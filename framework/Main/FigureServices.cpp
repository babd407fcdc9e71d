#include "Classes/App/FigureServices.h"

#include "Classes/App/SpineManager.h"
#include "Classes/App/SpriteCache.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"

namespace {
// Asking never makes the game manager.
GameManager* figureGameManager() { return GameManager::Exists() ? GameManager::GetInstance() : nullptr; }
}  // namespace

skel::SkeletonNode* CreateFigureSkeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale,
                                         bool useCache) {
    GameManager* gm = figureGameManager();
    SpineManager* spines = gm ? gm->GetSpineManager() : nullptr;
    return spines ? spines->CreateWithBinary(skeletonFile, atlasFile, scale, useCache) : nullptr;
}

eng::Sprite* CreateFigureSprite(const std::string& frameName) {
    GameManager* gm = figureGameManager();
    SpriteCache* sprites = gm ? gm->GetSpriteCache() : nullptr;
    return sprites ? sprites->GetSprite(frameName) : nullptr;
}

float PlayFigureSpriteAnimation(eng::Node* parent, int32_t tag, int32_t zOrder, SpriteType type,
                                const eng::Vec2& position, const eng::Vec2& anchor, bool flipX, float duration,
                                int32_t repeat, bool fitToParent, float scale, int32_t opacity) {
    GameManager* gm = figureGameManager();
    SpriteCache* sprites = gm ? gm->GetSpriteCache() : nullptr;
    if (!sprites) return 0;
    return sprites->PlayAnimation(parent, tag, zOrder, type, position, anchor, flipX, duration, repeat, fitToParent,
                                  scale, opacity);
}

ArenaChannel* FigureArenaChannel() {
    GameManager* gm = figureGameManager();
    NetworkConnector* net = gm ? gm->GetNetworkConnector() : nullptr;
    return net ? net->GetArenaChannel() : nullptr;
}
