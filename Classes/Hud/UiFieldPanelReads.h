// What the field display's files read of the tables and the battle, beside
// the HUD's shared world reads: a region's row, a guild territory's record
// and the enemy side.
#pragma once

#include <cstdint>

#include "Classes/Battle/Party.h"
#include "Classes/Battle/PartyManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Guild/GuildOccupationManager.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/Player/User.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/FieldTables.h"

class GuildOccupation;

inline const RegionMapData* FieldRegionRow(int16_t regionId) {
    const CommonData* t = CurrentTables();
    return t ? GetRegionMapData(*t, regionId) : nullptr;
}

inline const GuildOccupation* FieldOccupation(int16_t regionId) {
    User* u = HudUser();
    const GuildOccupationManager* m = u ? u->GetGuildOccupationManager() : nullptr;
    return m ? m->FindGuildOccupation(regionId) : nullptr;
}

// The enemy side of the battle; null outside one.
inline Party* FieldEnemySide() {
    World* w = HudWorld();
    PartyManager* pm = w ? w->GetPartyManager() : nullptr;
    return pm ? pm->GetParty(PARTY_TYPE_ENEMY) : nullptr;
}
