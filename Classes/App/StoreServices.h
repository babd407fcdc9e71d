// The stored data, for views and models that must not depend on the game
// manager; null (or false) before it exists. Defined with the controller
// (Classes/App/GameControllerServices.cpp).
#pragma once

class StoredData;

StoredData* CurrentStoredData();
// The low-quality byte of the stored settings is set.
bool IsLowQualityMode();
