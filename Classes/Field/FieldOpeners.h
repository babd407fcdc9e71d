// The openers of the field panels: each opens its slot of the panel manager
// (Classes/Field/FieldOpeners.cpp).
#pragma once

class PacketBase;

// The region window of a map (0 to 3), made on first use; the map number
// goes to it on every call and it shows itself.
void ShowRegion(int regionType);
// The world map: built on first use, then shown.
void ShowWorldMap();
// The world map built hidden when the slot is empty.
void InitWorldMap();

// --- offline hunting and the field pop-ups ---
// What a field's monsters drop (slot 106), for any region id.
void ShowFieldDropGroceryInfoPanel(int regionId);
// A field's recommended power against the player's (slot 122).
void ShowRecommendRegionPowerPanel(int regionId);
// Asks to make the region the offline hunting field, or with 0 to give the
// choice up (slot 107).
void ShowFieldOfflineHuntingInfoPanel(int regionId);
// The offline hunting result (slot 71) from the last result notification
// the game connection kept; shown only when it has something to report.
void ShowOfflineHuntingResult(const PacketBase* result);
// The scarecrow's offline reward (slot 53): shown, or built hidden.
void ShowOfflineReward();
void InitOfflineReward();
// The lobby's offline reward entry: with a reward waiting (badge 20) it is
// collected first and the answer opens the panel; else the panel opens.
void OpenOfflineRewardEntry();
