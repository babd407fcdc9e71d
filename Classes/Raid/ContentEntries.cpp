#include "Classes/Raid/ContentEntries.h"

#include "Classes/Data/GameData.h"
#include "Classes/Player/ContentQuota.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"

namespace {

int benefitOf(PremiumBenefitsType benefit, int level) {
    const CommonData* data = GameData::Exists() ? GameData::GetInstance()->GetCommonData() : nullptr;
    const PremiumBenefitsData* row = data ? GetPremiumBenefitsData(*data, benefit, PremiumLevel(level)) : nullptr;
    return row ? int(row->value) : 0;
}

}  // namespace

const ContentQuota* FindPlayerQuota(ContentQuotaType type, int8_t subType) {
    const User* user = World::Exists() ? World::GetInstance()->GetUser() : nullptr;
    const ContentQuotaManager* quotas = user ? user->GetContentQuotaManager() : nullptr;
    return quotas ? quotas->FindContentQuota(type, subType) : nullptr;
}

ContentEntries EffectiveEntries(const ContentQuota& quota, PremiumBenefitsType benefit, int playerLevel) {
    ContentEntries e;
    e.remaining = quota.GetRemaining();
    e.maximum = quota.GetData() ? quota.GetData()->quota : 0;
    const int base = benefitOf(benefit, 3);
    e.remaining -= base;
    e.maximum -= base;
    if (playerLevel > 0) {
        const int own = benefitOf(benefit, playerLevel);
        e.remaining += own;
        e.maximum += own;
    }
    return e;
}
