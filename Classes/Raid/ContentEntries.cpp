/*
 * Looks up a player's content quota and converts its raw counts into the entries that player
 * really has. EffectiveEntries gathers the maximum and the tables, then leaves the arithmetic to
 * PremiumEntries.
 */
#include "Classes/Raid/ContentEntries.h"

#include "Classes/Data/GameData.h"
#include "Classes/Player/ContentQuota.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"

namespace {

int benefitOf(const CommonData& tables, PremiumBenefitsType benefit, int level) {
    const PremiumBenefitsData* row = GetPremiumBenefitsData(tables, benefit, PremiumLevel(level));
    return row ? int(row->value) : 0;
}

}  // namespace

const ContentQuota* FindPlayerQuota(ContentQuotaType type, int8_t subType) {
    const User* user = World::Exists() ? World::GetInstance()->GetUser() : nullptr;
    const ContentQuotaManager* quotas = user ? user->GetContentQuotaManager() : nullptr;
    return quotas ? quotas->FindContentQuota(type, subType) : nullptr;
}

ContentEntries PremiumEntries(const CommonData& tables, int remaining, int maximum, PremiumBenefitsType benefit,
                              int playerLevel) {
    // The counts carry the top level's extra entries; take them off, then
    // give back the player's own.
    const int top = benefitOf(tables, benefit, 3);
    // With a top bonus of 3 and an own bonus of 1, counts of 5 of 8 become 2 of 5, then 3 of 6.
    // One raw entry left at level 0 gives -2, so callers compare with <= 0.
    ContentEntries e{remaining - top, maximum - top};
    if (playerLevel > 0) {
        const int own = benefitOf(tables, benefit, playerLevel);
        e.remaining += own;
        e.maximum += own;
    }
    return e;
}

ContentEntries EffectiveEntries(const ContentQuota& quota, PremiumBenefitsType benefit, int playerLevel) {
    const int maximum = quota.GetData() ? quota.GetData()->quota : 0;
    const CommonData* data = GameData::Exists() ? GameData::GetInstance()->GetCommonData() : nullptr;
    // Without tables no bonus can be worked out, so the raw counts go back unchanged.
    if (!data) return ContentEntries{quota.GetRemaining(), maximum};
    return PremiumEntries(*data, quota.GetRemaining(), maximum, benefit, playerLevel);
}
