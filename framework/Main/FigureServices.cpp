#include "Classes/App/FigureServices.h"

#include "Classes/App/SpineManager.h"
#include "Classes/App/SpriteCache.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"

skel::SkeletonNode* CreateFigureSkeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale,
                                         bool useCache) {
    GameManager* gm = GameManager::GetInstance();
    SpineManager* spines = gm ? gm->GetSpineManager() : nullptr;
    return spines ? spines->CreateWithBinary(skeletonFile, atlasFile, scale, useCache) : nullptr;
}

float PlayFigureSpriteAnimation(eng::Node* parent, int32_t tag, int32_t zOrder, SpriteType type,
                                const eng::Vec2& position, const eng::Vec2& anchor, bool flipX, float duration,
                                int32_t repeat, bool fitToParent, float scale, int32_t opacity) {
    GameManager* gm = GameManager::GetInstance();
    SpriteCache* sprites = gm ? gm->GetSpriteCache() : nullptr;
    if (!sprites) return 0;
    return sprites->PlayAnimation(parent, tag, zOrder, type, position, anchor, flipX, duration, repeat, fitToParent,
                                  scale, opacity);
}

ArenaChannel* FigureArenaChannel() {
    GameManager* gm = GameManager::GetInstance();
    NetworkConnector* net = gm ? gm->GetNetworkConnector() : nullptr;
    return net ? net->GetArenaChannel() : nullptr;
}
