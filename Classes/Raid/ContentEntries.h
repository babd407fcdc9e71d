// The entries a content quota leaves, as the tower and the party dungeon
// show them: the quota's uses and maximum less the premium bonus of level 3,
// plus the bonus of the player's own level when it is above 0. Bonuses are
// table floats truncated toward zero; a missing row counts 0.
#pragma once

#include <cstdint>
#include <optional>

#include "Server/CommonData/ContentQuotaTables.h"

class CommonData;
class ContentQuota;

struct ContentEntries {
    int remaining = 0;  // may be negative
    int maximum = 0;
};

// The player's quota of that kind and sub-type, or null.
const ContentQuota* FindPlayerQuota(ContentQuotaType type, int8_t subType);
// The entries of quota under benefit at premium level playerLevel.
ContentEntries EffectiveEntries(const ContentQuota& quota, PremiumBenefitsType benefit, int playerLevel);
// The same from counts, with the tables given (the raid window's and the
// guild occupation's entries too).
ContentEntries PremiumEntries(const CommonData& tables, int remaining, int maximum, PremiumBenefitsType benefit,
                              int playerLevel);
