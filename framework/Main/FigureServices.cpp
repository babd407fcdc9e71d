/*
 * Free functions that reach the game manager's skeleton maker and arena connection, so their
 * callers need not include the manager. Each looks the service up again on every call and gives
 * null when a link is absent.
 */
#include "Classes/App/FigureServices.h"

#include "Classes/App/SpineManager.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"

namespace {
// Asking never makes the game manager.
GameManager* figureGameManager() { return GameManager::Exists() ? GameManager::GetInstance() : nullptr; }
}  // namespace

skel::SkeletonNode* CreateFigureSkeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale,
                                         bool useCache) {
    GameManager* gm = figureGameManager();
    // The manager can exist without this service: before Init has made it, or after Destroy.
    SpineManager* spines = gm ? gm->GetSpineManager() : nullptr;
    return spines ? spines->CreateWithBinary(skeletonFile, atlasFile, scale, useCache) : nullptr;
}

ArenaChannel* FigureArenaChannel() {
    GameManager* gm = figureGameManager();
    NetworkConnector* net = gm ? gm->GetNetworkConnector() : nullptr;
    return net ? net->GetArenaChannel() : nullptr;
}
