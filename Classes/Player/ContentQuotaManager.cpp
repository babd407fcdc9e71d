/*
 * Holds the quotas in a list searched front to back; the remaining-uses check and Update both go
 * through that search, so with duplicates the earliest one counts.
 */
#include "Classes/Player/ContentQuotaManager.h"

#include "Server/CommonData/ContentQuotaTables.h"

void ContentQuotaManager::Add(const ContentQuotaProperty& property) {
    // Held by pointer, so a quota handed out by FindContentQuota keeps its address when the vector
    // grows.
    auto quota = std::make_unique<ContentQuota>();
    quota->Init(property);
    quotas_.push_back(std::move(quota));
}

ContentQuota* ContentQuotaManager::FindContentQuota(ContentQuotaType type, int8_t subType) const {
    for (const auto& q : quotas_)
        if (q->GetQuotaType() == type && q->GetSubType() == subType) return q.get();
    return nullptr;
}

bool ContentQuotaManager::IsQuotaRemained(ContentQuotaType type, int8_t subType, int16_t n) const {
    const ContentQuota* q = FindContentQuota(type, subType);
    // A quota that was not received counts as not remaining, even for n = 0.
    return q && q->GetRemaining() >= n;
}

void ContentQuotaManager::Update(const ContentQuotaProperty& property) {
    if (ContentQuota* q = FindContentQuota(ContentQuotaType(property.quotaType()), property.subType()))
        q->Update(property);
}
