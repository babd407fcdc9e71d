// The player's content quotas in arrival order: the full list after login,
// then changes. Quotas are never removed while the player lives.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Classes/Player/ContentQuota.h"

enum ContentQuotaType : int32_t;

class ContentQuotaManager {
public:
    ContentQuotaManager() = default;
    ContentQuotaManager(const ContentQuotaManager&) = delete;
    ContentQuotaManager& operator=(const ContentQuotaManager&) = delete;

    // Appends a quota; the same kind and sub-type may be held twice.
    void Add(const ContentQuotaProperty& property);
    // The first quota of that kind and sub-type, or null.
    ContentQuota* FindContentQuota(ContentQuotaType type, int8_t subType) const;
    // That quota exists and has at least n uses left.
    bool IsQuotaRemained(ContentQuotaType type, int8_t subType, int16_t n) const;
    // Updates the first quota of the record's kind and sub-type; nothing
    // when there is none.
    void Update(const ContentQuotaProperty& property);

    int GetCount() const { return int(quotas_.size()); }

private:
    std::vector<std::unique_ptr<ContentQuota>> quotas_;
};
