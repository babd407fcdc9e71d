// The openers of the field panels: each opens its slot of the panel manager
// (Classes/Field/FieldOpeners.cpp).
#pragma once

void ShowRegion(int regionType);

// The lobby display's openers; each opens its slot until its panel lands.
class PacketBase;
void ShowWorldMap();
void ShowOfflineReward();
// The result of the hunting done while away, the record the controller kept.
void ShowOfflineHuntingResult(const PacketBase& result);
