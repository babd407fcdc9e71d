/*
 * Gives other code the game manager's services as plain functions, with null standing for a
 * manager or service that is not there.
 */
#include "Classes/App/GameServices.h"

#include "Classes/App/StoredData.h"
#include "framework/Main/GameManager.h"

namespace {
// Checks first, so that asking does not create the manager.
GameManager* servicesOwner() { return GameManager::Exists() ? GameManager::GetInstance() : nullptr; }
}  // namespace

SpriteCache* GameSpriteCache() {
    GameManager* gm = servicesOwner();
    return gm ? gm->GetSpriteCache() : nullptr;
}

SpineManager* GameSpineManager() {
    GameManager* gm = servicesOwner();
    return gm ? gm->GetSpineManager() : nullptr;
}

StoredData* GameStoredData() {
    GameManager* gm = servicesOwner();
    return gm ? gm->GetStoredData() : nullptr;
}

// Without a store the answer is false, so full quality is the default.
bool IsLowQualityMode() {
    StoredData* stored = GameStoredData();
    return stored && stored->GetSettings().lowQualityEnable != 0;
}
