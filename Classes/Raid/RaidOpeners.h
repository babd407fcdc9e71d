// The openers of the raid panels (Classes/Raid/RaidOpeners.cpp).
#pragma once

// The raid loot auction (slot 45); opens nothing until its class lands.
void ShowRaidAuction();
