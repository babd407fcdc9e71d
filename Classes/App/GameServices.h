// The game manager's services for the code that draws below the controller
// (the battle field's map and figures), without depending on the manager
// itself. Null before the manager has made them. Defined with the manager
// (framework/Main/GameServices.cpp).
#pragma once

class SpriteCache;
class SpineManager;
class StoredData;

SpriteCache* GameSpriteCache();
SpineManager* GameSpineManager();
StoredData* GameStoredData();
// The low-quality byte of the stored settings is set.
bool IsLowQualityMode();
