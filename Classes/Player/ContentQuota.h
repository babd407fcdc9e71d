// The uses left of one content per kind and sub-type, bound to its row of
// the content quota table for the maximum.
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/SharedRecords.h"

struct ContentQuotaData;

class ContentQuota {
public:
    ContentQuota() = default;
    ContentQuota(const ContentQuota&) = delete;
    ContentQuota& operator=(const ContentQuota&) = delete;

    // Copies the record and binds its table row (kept without one, logged,
    // when the table has none).
    void Init(const ContentQuotaProperty& property);
    // A new record; the bound row stays.
    void Update(const ContentQuotaProperty& property) { prop_ = property; }
    // The row's quota less the uses left; 0 without a row.
    int32_t GetConsumedQuotaCount() const;

    const ContentQuotaProperty& GetProp() const { return prop_; }
    int8_t GetQuotaType() const { return prop_.quotaType(); }
    int8_t GetSubType() const { return prop_.subType(); }
    int16_t GetRemaining() const { return prop_.remaining(); }
    int32_t GetLastUseTime() const { return prop_.lastUseTime(); }
    const ContentQuotaData* GetData() const { return data_; }

private:
    ContentQuotaProperty prop_;
    const ContentQuotaData* data_ = nullptr;
};
